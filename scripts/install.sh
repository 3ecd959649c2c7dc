#!/usr/bin/env bash
# Installs the Debian package that scripts/package.sh made, as root or through sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
debs=(build/norrel_*.deb)
if [ ! -f "${debs[0]}" ]; then
  echo "No package in build/: run bash scripts/package.sh first." >&2
  exit 1
fi
source scripts/as-root.sh
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y "./${debs[0]}"
