#!/usr/bin/env bash
# Builds the normal and the sanitizer flavour and runs every test in both.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
for flavour in normal asan; do
  bash scripts/build.sh "$flavour"
  dir=build; [ "$flavour" = asan ] && dir=build-asan
  echo "== tests ($flavour build)"
  ctest --test-dir "$dir" --output-on-failure -j"${JOBS:-$(nproc)}"
done
# The Debian package, from the normal build.
bash scripts/package.sh
