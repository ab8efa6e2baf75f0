#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (AddressSanitizer and
# UBSan) in build-fuzz/ and fuzzes each for the given time.
# Usage: scripts/fuzz.sh [seconds per target, default 60] [target...]
# Targets: keyword profile text settings strm3d castwin joystick linkdata
#          ground robotfile walkparam walkcommand (default: all).
# The seeds are fuzz/corpus/<target>/; new inputs go to fuzz/work/<target>/
# and are kept there between runs; crashes, leaks and time-outs go to
# fuzz/crashes/<target>/ (once mended, a crash input joins the seeds). Replay one with
# build-fuzz/fuzz/fuzz_<target> <file>. The targets work in a private folder of
# their own, so every path given to them must be absolute.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
need=()
for p in clang libclang-rt-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(keyword profile text settings strm3d castwin joystick linkdata ground robotfile
                                    walkparam walkcommand)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=None -DROBOT_SANITIZE=ON -DROBOT_FUZZ=ON \
  -DROBOT_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzz_targets

export QT_QPA_PLATFORM=offscreen
# The leak checker runs at the end of each input; fontconfig keeps its caches
# for the whole process.
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
for t in "${targets[@]}"; do
  mkdir -p "fuzz/work/$t" "fuzz/crashes/$t"
  echo "== $t: ${seconds}s"
  build-fuzz/fuzz/fuzz_"$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
    -artifact_prefix="$PWD/fuzz/crashes/$t/" "$PWD/fuzz/work/$t" "$PWD/fuzz/corpus/$t" 2>&1 | grep -E '^(#[0-9]+[[:space:]]+DONE|==[0-9]+==ERROR|SUMMARY|robotfuzz)' || true
done
