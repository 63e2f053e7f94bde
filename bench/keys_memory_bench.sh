#!/usr/bin/env bash
# Measured by hand, never by the tests: the peak memory of replay for a long script of keys
# (lindor's Fe-C analysis answered 125,000 times: 875,005 keys, 2.4 MB), the cost of a key
# beyond the runner's own memory, and how soon a script past the limit is refused.
#   bench/keys_memory_bench.sh [BUILD_DIR]   (default build; needs GNU time, /usr/bin/time)
set -euo pipefail

replay=${1:-build}/bin/replay
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# peak_kib ARGS... : the largest resident size of one run of replay, in KiB.
peak_kib() {
  /usr/bin/time -f '%M' -o "$work/peak" "$replay" "$@" >/dev/null 2>&1 || true
  tail -n 1 "$work/peak"
}

{
  printf ' e{enter}1{enter}'
  for ((i = 0; i < 125000; i += 1000)); do
    printf '800{enter}.2{enter}%.0s' $(seq 1000)
  done
  echo
} >"$work/long.keys"
keys=875005

bare=$(peak_kib lindor)
long=$(peak_kib lindor --keys-file "$work/long.keys")
echo "peak without keys:      $bare KiB"
echo "peak with $keys keys: $long KiB ($(( (long - bare) * 1024 / keys )) bytes a key)"

start=$(date +%s%N)
peak=$(peak_kib lindor --keys-file /dev/zero)
echo "--keys-file /dev/zero refused after $(( ($(date +%s%N) - start) / 1000000 )) ms, peak $peak KiB"
