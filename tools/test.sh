#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs
# every test: in a build with debug information, in the Release build players
# get, and once more under AddressSanitizer and UndefinedBehaviorSanitizer.
# Each build has its own folder and is given all of its options, so this and
# tools/play.sh can be run in either order.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
jobs="$(nproc)"

run() {   # folder, then the options of that build
  local folder="$1"
  shift
  cmake -S . -B "$folder" -DTARNHOLD_WERROR=ON -DBUILD_TESTING=ON "$@" >/dev/null
  cmake --build "$folder" -j"$jobs"
  (cd "$folder" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$jobs")
}

run build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNHOLD_SANITIZE=OFF
run build-release -DCMAKE_BUILD_TYPE=Release -DTARNHOLD_SANITIZE=OFF
run build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTARNHOLD_SANITIZE=ON
