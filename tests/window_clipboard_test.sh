#!/usr/bin/env bash
# Ctrl+C in lindor's window under a private X server puts the screen's text on the clipboard:
# after a phase analysis typed with xdotool, the clipboard holds what the headless runner
# writes with --transcript for the same keys, and no key of the Ctrl+C reaches the program.
#   tests/window_clipboard_test.sh PATH/TO/lindor PATH/TO/replay
set -euo pipefail

lindor=${1:?usage: window_clipboard_test.sh PATH/TO/lindor PATH/TO/replay}
replay=${2:?usage: window_clipboard_test.sh PATH/TO/lindor PATH/TO/replay}
source "$(dirname "$0")/window_test_support.sh"

# Three points of the copper-nickel diagram, in the runner's key notation.
keys=' b{enter}1{enter}1250{enter}50{enter}1100{enter}20{enter}900{enter}60{enter}'
"$replay" lindor --keys "$keys" --transcript "$work/expected.txt" >/dev/null
grep -qx '900.0 Alpha 40.0Cu-60.0Ni 100.0%' "$work/expected.txt" ||
  fail "the runner's transcript lacks the last point's row"

"$lindor" >"$work/lindor.out" 2>"$work/lindor.err" &
window_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name 'lindor' | head -n1) ||
  fail "no lindor window appeared"
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 1

# The keys as xdotool types them: text between the {enter}s, Return for each {enter}.
rest=$keys
while [ -n "$rest" ]; do
  text=${rest%%\{enter\}*}
  [ -n "$text" ] && xdotool type --delay 30 "$text"
  [ "$text" = "$rest" ] && break
  xdotool key Return
  rest=${rest#*\{enter\}}
done

expect_clipboard "the clipboard does not hold the runner's transcript"

echo "lindor: Ctrl+C copies the screen's text"
