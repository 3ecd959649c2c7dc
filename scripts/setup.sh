#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Norrel need.
# Installs only what is missing, so a second run does nothing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
  qt6-multimedia-dev
  libsodium-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev clang-format-14
  fonts-ipafont-mincho fonts-ipafont-gothic fonts-noto-cjk
  xvfb xauth x11-apps imagemagick poppler-utils python3 python3-markdown
  librsvg2-bin desktop-file-utils appstream shared-mime-info groff-base
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
source "$(dirname "$0")/as-root.sh"

"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
