#!/usr/bin/env bash
# Measured by hand, never by the tests, under a private Xvfb:
#  - the processor time lindor uses while it waits at its title screen for 10 s;
#  - with build/bin/window_bench: the time from a key to the frame on the X screen that shows
#    its echo, and the error of runs of delays against their ideal length.
#   bench/window_bench.sh [BUILD_DIR]   (default build)
set -euo pipefail

build=${1:-build}
work=$(mktemp -d)
lindor_pid=
source "$(dirname "$0")/../scripts/private_xvfb.sh"

cleanup() {
  [ -n "$lindor_pid" ] && kill "$lindor_pid" 2>/dev/null || true
  private_xvfb_stop
  rm -rf "$work"
}
trap cleanup EXIT

private_xvfb_start "$work" || { echo "Xvfb did not start" >&2; exit 1; }

# utime + stime of a process, in clock ticks (the name in field 2 may hold blanks).
cpu_ticks() {
  local stat
  stat=$(<"/proc/$1/stat")
  stat=${stat##*) }
  read -r -a fields <<<"$stat"
  echo $((fields[11] + fields[12]))
}

# Its time on a processor in nanoseconds, finer than the ticks, summed over its threads.
cpu_nanoseconds() {
  local total=0 task run _
  for task in /proc/"$1"/task/*; do
    read -r run _ <"$task/schedstat"
    total=$((total + run))
  done
  echo "$total"
}

"$build/bin/lindor" 2>"$work/lindor.err" &
lindor_pid=$!
timeout 20 xdotool search --sync --onlyvisible --name '^lindor - Metallurgy Coursework$' >/dev/null
sleep 2  # let the title screen finish drawing
seconds=10
before=$(cpu_ticks "$lindor_pid")
before_ns=$(cpu_nanoseconds "$lindor_pid")
sleep "$seconds"
after=$(cpu_ticks "$lindor_pid")
after_ns=$(cpu_nanoseconds "$lindor_pid")
ticks_per_second=$(getconf CLK_TCK)
awk -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$seconds" \
  -v ns=$((after_ns - before_ns)) \
  'BEGIN { printf "title screen: %d ticks (%.3f ms on a processor) in %d s = %.4f %% of one core\n",
           t, ns / 1e6, s, 100 * ns / 1e9 / s }'
kill "$lindor_pid"
wait "$lindor_pid" 2>/dev/null || true
lindor_pid=

"$build/bin/window_bench"
