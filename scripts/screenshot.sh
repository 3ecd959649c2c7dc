#!/usr/bin/env bash
# Draws windows for the pictures in docs/ under a virtual X display, so that the real Japanese
# fonts are used: each PICTURE is one of norrel_screenshots' pictures (game, editor, graphic,
# graphic-editor, frequency, home; tools/screenshots/main.cpp lists the files each writes).
# NORREL_BUILD_DIR chooses the build directory (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -eq 0 ]; then
  echo "usage: $0 PICTURE..." >&2
  exit 2
fi
dir=${NORREL_BUILD_DIR:-build}
cmake -S . -B "$dir" >/dev/null
cmake --build "$dir" -j"${JOBS:-$(nproc)}" --target norrel_screenshots >/dev/null
mkdir -p docs
for picture in "$@"; do
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$dir/tools/norrel_screenshots" "$picture" "$PWD/docs"
done
