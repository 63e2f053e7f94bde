#!/usr/bin/env bash
# What one window hands on to the next, in real windows under a private X server:
#   1. the menu started with --speed and a window size starts its program with them (and with
#      the place of its window);
#   2. every window has the suite's class, title and icon; full screen and the speed set in
#      one program are there in the menu that F10 brings back (with no window manager under
#      Xvfb, full screen shows only in the options; window_display_tests shows that a window
#      opened with them is full screen).
#   tests/window_carry_test.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: window_carry_test.sh BUILD_DIR}
source "$(dirname "$0")/window_test_support.sh"

# start NAME EXECUTABLE ARGUMENTS...: starts the suite in the background.
start() {
  local name=$1
  shift
  "$@" >"$work/$name.out" 2>"$work/$name.err" &
  window_pid=$!
}

# window_titled TITLE: the id of the visible window of that title, once it is there.
window_titled() {
  timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1 ||
    fail "no window titled '$1' appeared"
}

press() {
  local window
  window=$(window_titled "$1")
  sleep 0.5
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key --clearmodifiers "$2"
}

# The arguments the suite's process runs with now (the launcher replaces the program in the
# same process).
arguments_now() { tr '\0' ' ' <"/proc/$window_pid/cmdline"; }

finish() {
  for _ in $(seq 200); do
    kill -0 "$window_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$window_pid" 2>/dev/null && fail "$1: the suite did not end"
  local status=0
  wait "$window_pid" || status=$?
  window_pid=
  [ "$status" -eq 0 ] || fail "$1: exit status $status"
}

# 1. The menu hands its speed and its window on to the program it starts.
mkdir -p "$work/stubbed"
cp "$build/bin/menu" "$work/stubbed/menu"
cat >"$work/stubbed/lindor" <<STUB
#!/bin/sh
echo "\$*" >"$work/lindor-arguments"
STUB
chmod +x "$work/stubbed/lindor"
start stubbed "$work/stubbed/menu" --speed 2 --window-size 800x550
press "Metallurgy Coursework" 1
finish stubbed
given=$(cat "$work/lindor-arguments" 2>/dev/null) || fail "stubbed: lindor was not started"
[[ "$given" =~ ^--speed\ 2\ --window-size\ 800x550\ --window-position\ [0-9-]+,[0-9-]+$ ]] ||
  fail "stubbed: lindor was started with '$given'"

# 2. The real suite: menu, lindor, full screen in lindor, F10, and the menu is full screen.
start round "$build/bin/menu" --speed 2
menu=$(window_titled "Metallurgy Coursework")
xdotool search --class '^org\.coursework\.Metallurgy$' | grep -qx "$menu" ||
  fail "the menu's window has not the suite's class"
xprop -id "$menu" _NET_WM_ICON | grep -q 'Icon (64 x 64)' ||
  fail "the menu's window has no 64 x 64 icon"
press "Metallurgy Coursework" 1
lindor=$(window_titled "lindor - Metallurgy Coursework")
xdotool search --class '^org\.coursework\.Metallurgy$' | grep -qx "$lindor" ||
  fail "lindor's window has not the suite's class"
[[ "$(arguments_now)" == "lindor --speed 2 "* ]] || fail "lindor runs as '$(arguments_now)'"
press "lindor - Metallurgy Coursework" F11
press "lindor - Metallurgy Coursework" space
press "lindor - Metallurgy Coursework" F10
menu=$(window_titled "Metallurgy Coursework")
sleep 0.5
[[ "$(arguments_now)" == "menu --speed 2 --full-screen "* ]] ||
  fail "the menu came back as '$(arguments_now)'"
press "Metallurgy Coursework" q
finish round
[ ! -s "$work/round.err" ] || fail "round: the suite wrote to stderr"

echo "window state, speed, class, title and icon go from program to program"
