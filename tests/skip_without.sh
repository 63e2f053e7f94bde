#!/usr/bin/env bash
# Runs a test that needs some tools only when all of them are installed; otherwise says which
# is missing and exits 77, which CTest reports as a skipped test, not a failure.
#   tests/skip_without.sh TOOL... -- COMMAND [ARGUMENT...]
set -euo pipefail
tools=()
while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do
  tools+=("$1")
  shift
done
[ "$#" -gt 1 ] || { echo "usage: skip_without.sh TOOL... -- COMMAND [ARGUMENT...]" >&2; exit 2; }
shift
for tool in "${tools[@]}"; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done
exec "$@"
