#!/usr/bin/env bash
# Makes the README's picture again, docs/robot.png. The simulator runs on Qt's
# offscreen platform in a fresh folder: a first start writes its settings
# files, UseWalkComFile is set to 1 in Duror.ini, and robot_firststeps (the
# program driven through the README's first steps) saves what the screen
# shows while the robot walks. With a folder as argument, a picture of every
# step goes there too.
# Usage: scripts/screenshot.sh [STEPS_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target robot robot_firststeps -j "$(nproc)"

steps=""
if [ $# -gt 0 ]; then
  mkdir -p "$1"
  steps=$(cd "$1" && pwd)
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export QT_QPA_PLATFORM=offscreen
# The first start writes Duror.ini, inifiles.ini and STRM3D.INI; castwin.ini comes only with a clean exit,
# which the timeout's kill is not.
timeout 5 "$root/build/rbmain/robot" >/dev/null 2>&1 || true
sed -i 's/^UseWalkComFile\t0/UseWalkComFile\t1/' Duror.ini
mkdir -p "$root/docs"
"$root/build/rbmain/app/robot_firststeps" "$root/docs/robot.png" $steps 2>/dev/null
echo "screenshot: wrote docs/robot.png"
