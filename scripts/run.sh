#!/usr/bin/env bash
# Sets the machine up, builds the simulator and starts it. Arguments go to
# the program. With no display (no DISPLAY or WAYLAND_DISPLAY) the program
# runs on Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
# Only the program and the libraries it loads; the tests are scripts/test.sh's.
cmake --build build --target robot -j "$(nproc)"
if [ ! -x build/rbmain/robot ]; then
  echo "The simulator program is not built yet; only the libraries and their tests exist." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  export QT_QPA_PLATFORM=offscreen
  echo "No display found: the simulator runs on the offscreen platform, without visible windows." >&2
fi
# The settings files ("Duror.ini", "inifiles.ini") live in the working folder.
mkdir -p run
cd run
exec ../build/rbmain/robot "$@"
