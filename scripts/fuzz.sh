#!/usr/bin/env bash
# Builds the fuzz targets with clang (build-fuzz/) and runs each for SECONDS, all at once, one
# process each, on a corpus seeded from samples/, tests/fixtures/ and fuzz/seeds/.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     (default: 20 seconds, every target)
# Prints the executions and findings of each target; exits 1 when any target found a fault.
# A finding is kept as build-fuzz/findings/TARGET/crash-*; rerun it with build-fuzz/fuzz/TARGET FILE.
# FUZZ_DIR names another build folder (a long run beside the short one of the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${FUZZ_DIR:-build-fuzz}
seconds=${1:-20}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_cp932 fuzz_question_set fuzz_personal_record fuzz_settings
  fuzz_member_list fuzz_pass_code fuzz_preferences fuzz_directory_names fuzz_word_list fuzz_image)

werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$out" -DNORREL_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DNORREL_WERROR="$werror" "${launcher[@]}" >/dev/null
cmake --build "$out" -j"${JOBS:-$(nproc)}" --target "${targets[@]}"

# The seeds of each target: the files of its kind.
seeds_of() {
  case "$1" in
    fuzz_cp932) find samples tests/fixtures fuzz/seeds -type f -size -64k ;;
    fuzz_question_set) find samples tests/fixtures -type f -iname '*.mon' ;;
    fuzz_personal_record) find tests/fixtures -type f -regex '.*\.[0-9][0-9][0-9]' ;;
    fuzz_settings) find tests/fixtures -type f -iname '*.ini' ;;
    fuzz_member_list) find fuzz/seeds/member -type f ;;
    fuzz_pass_code) find fuzz/seeds/men_id -type f ;;
    fuzz_preferences) find fuzz/seeds/preferences -type f ;;
    fuzz_directory_names) find fuzz/seeds/names -type f ;;
    fuzz_word_list) find tests/fixtures/wordlists -type f ;;
    fuzz_image) find tests/fixtures/images -type f ;;
  esac
}

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
pids=()
for t in "${targets[@]}"; do
  corpus=$out/corpus/$t findings=$out/findings/$t
  mkdir -p "$corpus" "$findings"
  seeds_of "$t" | while read -r f; do cp -f "$f" "$corpus/seed-$(basename "$f")"; done
  "$out/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" >"$out/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  status=0
  wait "${pids[$i]}" || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$t.log" | tail -1)
  findings=$(find "$out/findings/$t" -type f | wc -l)
  echo "$t: ${runs:-0} executions in ${seconds} s, $findings findings (exit $status)"
  if [ "$status" -ne 0 ] || [ "$findings" -ne 0 ]; then
    failed=1
    grep -m5 -E "ERROR|runtime error|property failed" "$out/$t.log" || true
  fi
done
exit $failed
