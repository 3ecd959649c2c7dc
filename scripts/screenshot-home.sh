#!/usr/bin/env bash
# Pictures of the home window for docs/:
#   docs/home-start.png  the program itself just started on a copy of the sample sets
#   docs/home.png        a set selected, with a history of games and a graph tip in the help line
#   docs/member.png      the member window opened from the home window
#   docs/frequency.png   the per-question window on a set with invented answers
# Everything is drawn on a virtual X display, so that the real Japanese fonts are used.
# NORREL_BUILD_DIR chooses the build directory (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${NORREL_BUILD_DIR:-build}
cmake -S . -B "$dir" >/dev/null
cmake --build "$dir" -j"${JOBS:-$(nproc)}" --target norrel >/dev/null
bash scripts/screenshot.sh home frequency
docs="$PWD/docs"

# The real program: settings and member files made beforehand, so that no first-start message
# box covers the window. The home window stands at the top left; its size is 640 x 445 pixels.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp samples/*.mon samples/*.bmp "$work"/
printf '0,0,9600,6675\r\n0,0,8055,4875\r\n0,0,9600,7220\r\n"標準明朝","標準明朝","標準明朝","標準明朝"\r\n' |
  iconv -f UTF-8 -t CP932 >"$work/norel.ini"
: >"$work/member"
program=$(realpath "$dir/app/norrel")
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "
  '$program' '$work' & pid=\$!
  sleep 3
  import -window root -crop 640x445+0+0 '$docs/home-start.png'
  kill \$pid"
