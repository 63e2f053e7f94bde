#!/usr/bin/env bash
# Measured by hand, never by the tests: the suite's page in a visible Chromium window under a
# private Xvfb (sizes, first screen, processor time at a prompt and in an animation, key to
# canvas, delay error). Build first with scripts/web build and scripts/test (playwright-core).
#   bench/web_bench.sh [BUILD_DIR]   (default build, for its replay)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
work=$(mktemp -d)
source scripts/private_xvfb.sh

cleanup() {
  private_xvfb_stop
  rm -rf "$work"
}
trap cleanup EXIT

private_xvfb_start "$work" || { echo "Xvfb did not start" >&2; exit 1; }
NODE_PATH="$PWD/build-web/test-tools/node_modules" COURSEWORK_WEB_BUILD=${COURSEWORK_WEB_BUILD:-build-web} \
  COURSEWORK_REPLAY="$build/bin/replay" node bench/web_bench.js
