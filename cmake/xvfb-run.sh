#!/bin/sh
# Runs a program on an X server of its own (Xvfb, 24 bits, 1024x768 or the
# size `--screen WIDTHxHEIGHT` gives). The server takes a free display number
# itself and says which (-displayfd), so runs that start at the same moment
# never meet on one display, and a fresh cookie lets only this run's
# programs in. The server ends with the program; the program's exit status
# is this script's.
set -eu
screen=1024x768
if [ "${1:-}" = --screen ]; then
  screen=$2
  shift 2
fi
dir=$(mktemp -d "${TMPDIR:-/tmp}/robot-xvfb.XXXXXX")
server=
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# One cookie for any display number (the number is known only once the
# server runs).
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
echo "ffff 0000  0000  0012 4d49542d4d414749432d434f4f4b49452d31 0010 $cookie" |
  xauth -q -f "$dir/auth" nmerge - 2>/dev/null
export XAUTHORITY="$dir/auth"

mkfifo "$dir/ready"
# -noreset: the server would reset when its last client leaves, and a
# program that looks for the display before it connects for good would
# meet the server in its reset and be refused.
Xvfb -displayfd 3 -auth "$dir/auth" -nolisten tcp -noreset -screen 0 "${screen}x24" 3>"$dir/ready" >"$dir/log" 2>&1 &
server=$!
number=
read -r number <"$dir/ready" || true
if [ -z "$number" ]; then
  echo "xvfb-run.sh: Xvfb did not start:" >&2
  cat "$dir/log" >&2
  exit 1
fi
export DISPLAY=":$number"

status=0
"$@" || status=$?
exit "$status"
