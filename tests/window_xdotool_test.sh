#!/usr/bin/env bash
# Starts lindor under a private X server, types at it with xdotool and checks the way out:
# with a `menu` on PATH that program is started; without one lindor says so in one line on
# stderr and ends with status 0.
#   tests/window_xdotool_test.sh PATH/TO/lindor
set -euo pipefail

lindor=${1:?usage: window_xdotool_test.sh PATH/TO/lindor}
source "$(dirname "$0")/window_test_support.sh"

# The launcher looks for the next program beside its executable before PATH, so lindor runs
# from a directory of its own where no `menu` lies.
mkdir -p "$work/bin" "$work/stubs" "$work/empty"
cp "$lindor" "$work/bin/lindor"
cat >"$work/stubs/menu" <<STUB
#!/bin/sh
echo "menu started" >"$work/menu-started"
STUB
chmod +x "$work/stubs/menu"

# run_lindor NAME PATH: starts lindor with that PATH, waits for its window, checks that the
# title screen waits for a key, presses one, then F10 (the way out from any wait) if lindor
# went on into its menus, and leaves lindor's exit status in $status.
run_lindor() {
  local name=$1 path=$2 window
  PATH="$path" "$work/bin/lindor" >"$work/$name.out" 2>"$work/$name.err" &
  window_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^lindor - Metallurgy Coursework$' | head -n1) ||
    fail "$name: no lindor window appeared"
  sleep 1
  kill -0 "$window_pid" 2>/dev/null || fail "$name: lindor ended before a key was typed"
  [ ! -e "$work/menu-started" ] || fail "$name: menu started before a key was typed"
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key --clearmodifiers space
  sleep 1
  if kill -0 "$window_pid" 2>/dev/null; then
    xdotool key --clearmodifiers F10
  fi
  for _ in $(seq 200); do
    kill -0 "$window_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$window_pid" 2>/dev/null && fail "$name: lindor did not leave for the menu"
  status=0
  wait "$window_pid" || status=$?
  window_pid=
}

run_lindor with-menu "$work/stubs:$PATH"
[ -e "$work/menu-started" ] || fail "with-menu: menu was not started"
[ "$status" -eq 0 ] || fail "with-menu: exit status $status"

rm -f "$work/menu-started"
run_lindor without-menu "$work/empty"
[ "$status" -eq 0 ] || fail "without-menu: exit status $status"
[ ! -e "$work/menu-started" ] || fail "without-menu: a menu was started"
said=$(grep -c '^lindor: ' "$work/without-menu.err" || true)
[ "$said" -eq 1 ] || fail "without-menu: $said lines from lindor on stderr, not one"
grep -qx 'lindor: cannot start menu: No such file or directory' "$work/without-menu.err" ||
  fail "without-menu: the message is not the one expected"

echo "lindor: title screen and both ways out behave"
