#!/usr/bin/env bash
# Checks that every source file is formatted as .clang-format says, runs every fuzz target for a
# short budget (clang, sanitizers), then builds the normal and the sanitizer flavour and runs every
# test in both; the Debian package is made and checked from the normal build. The sanitizer build's test summary is the last thing printed.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
echo "== formatting (.clang-format)"
git ls-files '*.cpp' '*.h' | xargs clang-format-14 --dry-run --Werror
echo "== fuzz targets (${FUZZ_SECONDS:-20} s each)"
bash scripts/fuzz.sh "${FUZZ_SECONDS:-20}"
for flavour in normal asan; do
  bash scripts/build.sh "$flavour"
  dir=build; [ "$flavour" = asan ] && dir=build-asan
  echo "== tests ($flavour build)"
  ctest --test-dir "$dir" --output-on-failure -j"${JOBS:-$(nproc)}"
  if [ "$flavour" = normal ]; then
    bash scripts/package.sh
  fi
done
