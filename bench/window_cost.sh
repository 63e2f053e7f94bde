#!/usr/bin/env bash
# Measured by hand, never by the tests, under a private Xvfb of 1920 x 1080 with no window
# manager: build/bin/window_cost_bench (the processor time of solidify's first animation over
# 10 s at 640 x 440, 1040 x 715, the first window and full screen, side by side, ROUNDS times),
# then build/bin/window_bench (key-to-echo latency and delays) in the first window.
#   bench/window_cost.sh [BUILD_DIR] [ROUNDS]   (defaults: build, 3)
set -euo pipefail

build=${1:-build}
rounds=${2:-3}
work=$(mktemp -d)
source "$(dirname "$0")/../scripts/private_xvfb.sh"
trap 'private_xvfb_stop; rm -rf "$work"' EXIT
private_xvfb_start "$work" || { echo "Xvfb did not start" >&2; exit 1; }
"$build/bin/window_cost_bench" "$rounds"
"$build/bin/window_bench"
