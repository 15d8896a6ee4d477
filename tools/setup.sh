#!/usr/bin/env bash
# Installs the Debian packages the build needs, and nothing when all are there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev
  libfreetype-dev libfontconfig-dev fonts-wine fonts-dejavu-core fonts-dejavu-extra
  libpng-dev
  nettle-dev   # the high-score export code's hash
  librsvg2-dev
  googletest libgtest-dev libbenchmark-dev
  libx11-dev libxss-dev xvfb xdotool   # the window tests
  desktop-file-utils appstream dpkg-dev
  python3   # tools/bench.py
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
