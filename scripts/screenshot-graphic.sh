#!/usr/bin/env bash
# Draws the graphic game window (a question with numbered markers, a timed-out question with its
# answer drawn) and the image view of a text question under a virtual X display, so that the real
# Japanese fonts are used, and writes docs/graphic-question.png, docs/graphic-timeout.png and
# docs/figure-view.png. NORREL_BUILD_DIR chooses the build directory (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${NORREL_BUILD_DIR:-build}
cmake -S . -B "$dir" >/dev/null
cmake --build "$dir" -j3 --target norrel_screenshots >/dev/null
mkdir -p docs
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$dir/tools/norrel_screenshots" graphic "$PWD/docs"
