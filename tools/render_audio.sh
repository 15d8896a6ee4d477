#!/usr/bin/env bash
# Renders every music track and sound effect of the game to WAVE files, so
# they can be listened to: tracks as one pass and the first two seconds of
# the loop, sounds as they play, all through the game's own speaker and
# module player. Prints a table of peaks, where the energy sits and how alike
# the tracks are. With --spectrograms, also draws a spectrogram PNG of each
# file (needs sox).
#
#   tools/render_audio.sh [folder] [--spectrograms]     (default folder: build/audio)
set -euo pipefail
cd "$(dirname "$0")/.."
folder=build/audio
pictures=no
for arg in "$@"; do
  case "$arg" in
    --spectrograms) pictures=yes ;;
    *) folder="$arg" ;;
  esac
done
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build -j6 --target tarnhold-render-audio >/dev/null
mkdir -p "$folder"
build/bin/tarnhold-render-audio "$folder" | tee "$folder/table.txt"
if [ "$pictures" = yes ]; then
  command -v sox >/dev/null || { echo "spectrograms need sox (apt-get install sox)"; exit 1; }
  for f in "$folder"/*.wav; do
    sox "$f" -n remix - spectrogram -x 900 -y 300 -t "$(basename "$f" .wav)" -o "${f%.wav}.png"
  done
fi
echo "written to $folder"
