#!/usr/bin/env bash
# Sets the machine up, builds everything and runs every test.
# Usage: scripts/test.sh [--asan]   (--asan: AddressSanitizer + UBSan build in build-asan/)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

build=build
flags=(-DCMAKE_BUILD_TYPE=Release)
if [ "${1:-}" = "--asan" ]; then
  build=build-asan
  flags=(-DCMAKE_BUILD_TYPE=None -DROBOT_SANITIZE=ON -DROBOT_BENCH=OFF)
fi

jobs=$(nproc)
# Tests that need an X display get one of their own (cmake/xvfb-run.sh);
# nothing reaches the desktop this may run on.
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY
cmake -S . -B "$build" -G Ninja "${flags[@]}"
cmake --build "$build" -j "$jobs"
cd "$build"
ctest --output-on-failure -j "$jobs" --timeout 300
