#!/usr/bin/env bash
# Sets the machine up, builds the simulator and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)"
if [ ! -x build/rbmain/robot ]; then
  echo "The simulator program is not built yet; only the libraries and their tests exist." >&2
  exit 1
fi
exec build/rbmain/robot "$@"
