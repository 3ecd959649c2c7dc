#!/usr/bin/env bash
# Builds Norrel and starts it on a copy of the bundled sample sets, so the repository's own samples
# stay untouched. The copy is made on the first run and kept, with the members' records, after it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh normal >/dev/null
work=${NORREL_PLAY_DIR:-$HOME/norrel-samples}
if [ ! -d "$work" ]; then
  mkdir -p "$work"
  cp samples/*.mon samples/*.bmp "$work"/
  echo "Copied the sample sets to $work"
fi
exec ./build/app/norrel "$work"
