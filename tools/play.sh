#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options are passed
# on to the game (for example --display 320x320).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target tarnhold
exec build/bin/tarnhold "$@"
