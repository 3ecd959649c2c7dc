#!/usr/bin/env bash
# Builds Norrel and starts it on a fresh copy of the bundled sample sets, so the repository's own
# samples stay untouched. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh normal >/dev/null
work=${NORREL_PLAY_DIR:-$HOME/norrel-samples}
if [ ! -d "$work" ]; then
  mkdir -p "$work"
  cp samples/*.mon samples/*.bmp "$work"/
  echo "Copied the sample sets to $work"
fi
exec ./build/app/norrel check "$work" "$@"
