# Sourced by the shell tests that open real windows: a scratch folder, a private X server, and
# what a failed test tells.
#   $work         the scratch folder, removed when the test ends
#   $window_pid   set it to the program the test started in the background, so that the
#                 program is ended with the test
#   fail MESSAGE  prints the message, the programs' stderr ($work/*.err) and the X server's
#                 state, and ends the test with status 1
# DISPLAY names the private server once this file has been sourced.

work=$(mktemp -d)
window_pid=
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/private_xvfb.sh"

window_test_cleanup() {
  [ -n "$window_pid" ] && kill "$window_pid" 2>/dev/null || true
  private_xvfb_stop
  rm -rf "$work"
}
trap window_test_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.err; do
    [ -e "$log" ] && { echo "--- $log" >&2; cat "$log" >&2; }
  done
  private_xvfb_report >&2
  exit 1
}

private_xvfb_start "$work" || fail "Xvfb did not start"
