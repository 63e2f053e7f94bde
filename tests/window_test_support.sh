# Sourced by the shell tests that open real windows: a scratch folder, a private X server, and
# what a failed test tells.
#   $work         the scratch folder, removed when the test ends
#   $window_pid   set it to the program the test started in the background, so that the
#                 program is ended with the test
#   fail MESSAGE  prints the message, the programs' stderr ($work/*.err) and the X server's
#                 state, and ends the test with status 1
#   expect_clipboard MESSAGE
#                 presses Ctrl+C in the window until the clipboard holds $work/expected.txt;
#                 fails with MESSAGE when it never does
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

# The program draws its answers for a moment; the clipboard is read until it holds the text
# of the settled screen (a Ctrl+C that reached the program as a key would keep it from ever
# matching). An X clipboard is served by its owner, so the program must still run.
expect_clipboard() {
  local copied=no
  for _ in $(seq 40); do
    sleep 0.5
    kill -0 "$window_pid" 2>/dev/null || fail "the program ended"
    xdotool key --clearmodifiers ctrl+c
    timeout 5 xclip -o -selection clipboard >"$work/clipboard.txt" 2>/dev/null || continue
    if cmp -s "$work/clipboard.txt" "$work/expected.txt"; then
      copied=yes
      break
    fi
  done
  [ "$copied" = yes ] || {
    diff "$work/expected.txt" "$work/clipboard.txt" >&2 || true
    fail "$1"
  }
}

private_xvfb_start "$work" || fail "Xvfb did not start"
