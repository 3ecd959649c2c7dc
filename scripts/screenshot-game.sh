#!/usr/bin/env bash
# Draws the text game window as loaded, at four moments of a game (question shown, after a wrong
# click, after a time-out, end of game) and after ＯＫ under a virtual X display, so that the real
# Japanese fonts are used, and writes docs/game-load.png, docs/game-question.png,
# docs/game-wrong.png, docs/game-timeout.png, docs/game-end.png and docs/game-closed.png. NORREL_BUILD_DIR chooses the build directory (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${NORREL_BUILD_DIR:-build}
cmake -S . -B "$dir" >/dev/null
cmake --build "$dir" -j"$(nproc)" --target norrel_screenshots >/dev/null
mkdir -p docs
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$dir/tools/norrel_screenshots" game "$PWD/docs"
