#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (AddressSanitizer and
# UBSan) in build-fuzz/ and fuzzes each for the given time, or folds what
# earlier runs found into the checked-in corpora.
# Usage: scripts/fuzz.sh [seconds per target, default 60] [target...]
#        scripts/fuzz.sh --merge [target...]
# Targets: keyword profile text settings strm3d castwin joystick linkdata
#          ground robotfile walkparam walkcommand (default: all).
# The seeds are fuzz/corpus/<target>/; new inputs go to fuzz/work/<target>/
# and are kept there between runs. A run goes on past a failed input: crashes,
# leaks and time-outs go to fuzz/crashes/<target>/ (once mended, a crash input
# joins the corpus). --merge adds to fuzz/corpus/<target>/ those inputs of
# fuzz/work/<target>/ that reach code the corpus does not, so the corpus stays
# small and every build replays what fuzzing found. Replay one input with
# build-fuzz/fuzz/fuzz_<target> <file>. The targets work in a private folder
# of their own, so every path given to them must be absolute.
# FUZZ_JOBS sets the build's parallel jobs (default: all cores).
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

merge=0
if [ "${1:-}" = "--merge" ]; then
  merge=1
  shift
  seconds=0
else
  seconds=${1:-60}
  shift || true
fi
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(keyword profile text settings strm3d castwin joystick linkdata ground robotfile
                                    walkparam walkcommand)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=None -DROBOT_SANITIZE=ON -DROBOT_FUZZ=ON \
  -DROBOT_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "${FUZZ_JOBS:-$(nproc)}" --target fuzz_targets

export QT_QPA_PLATFORM=offscreen
# The leak checker runs at the end of each input; fontconfig keeps its caches
# for the whole process.
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
for t in "${targets[@]}"; do
  mkdir -p "fuzz/work/$t" "fuzz/crashes/$t"
  if [ "$merge" = 1 ]; then
    before=$(find "fuzz/corpus/$t" -type f | wc -l)
    "$PWD/build-fuzz/fuzz/fuzz_$t" -merge=1 -timeout=20 -rss_limit_mb=4096 "$PWD/fuzz/corpus/$t" "$PWD/fuzz/work/$t" \
      >/dev/null 2>&1
    echo "== $t: $before inputs, now $(find "fuzz/corpus/$t" -type f | wc -l)"
    continue
  fi
  echo "== $t: ${seconds}s"
  # One worker process; a failed input is kept and the run goes on.
  "$PWD/build-fuzz/fuzz/fuzz_$t" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
    -artifact_prefix="$PWD/fuzz/crashes/$t/" "$PWD/fuzz/work/$t" "$PWD/fuzz/corpus/$t" 2>&1 |
    grep -E '^(INFO: exiting|==[0-9]+==ERROR|SUMMARY|robotfuzz|#[0-9]+: cov)' | tail -n 12 || true
  echo "   failed inputs kept: $(find "fuzz/crashes/$t" -type f | wc -l)"
done
