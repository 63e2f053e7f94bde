#!/usr/bin/env bash
# Measured by hand, never by the tests: build/bin/window_speed_bench under a private Xvfb
# (solidify's first animation at speed 1 and 4, F1 and F10 at speed 4; about a minute).
#   bench/window_speed.sh [BUILD_DIR]   (default build)
set -euo pipefail

build=${1:-build}
work=$(mktemp -d)
source "$(dirname "$0")/../scripts/private_xvfb.sh"
trap 'private_xvfb_stop; rm -rf "$work"' EXIT
private_xvfb_start "$work" || { echo "Xvfb did not start" >&2; exit 1; }
"$build/bin/window_speed_bench"
