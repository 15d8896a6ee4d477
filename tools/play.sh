#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options are passed
# on to the game (for example --display 320x320). The build has a folder of
# its own, so this and tools/test.sh can be run in either order.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build-play -DCMAKE_BUILD_TYPE=Release -DTARNHOLD_WERROR=OFF -DTARNHOLD_SANITIZE=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build build-play -j"$(nproc)" --target tarnhold
exec build-play/bin/tarnhold "$@"
