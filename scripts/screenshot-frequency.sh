#!/usr/bin/env bash
# Draws the per-question window on the prefecture set with invented answers under a virtual X
# display, so that the real Japanese fonts are used, and writes docs/frequency.png.
# NORREL_BUILD_DIR chooses the build directory (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${NORREL_BUILD_DIR:-build}
cmake -S . -B "$dir" >/dev/null
cmake --build "$dir" -j"$(nproc)" --target norrel_screenshots >/dev/null
mkdir -p docs
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$dir/tools/norrel_screenshots" frequency "$PWD/docs"
