#!/usr/bin/env bash
# The suite's menu in real windows under a private X server, typed at with xdotool:
#   1. each program of the suite's list (suite/programs.txt) is started by its key, 1 for the
#      first, by name from the menu's own directory;
#   2. with no programs beside it, a key names a missing program and the menu stays (until q),
#      and a program found on PATH is started from there;
#   (the installed suite goes round in tests/installed_tree_test.sh)
#   tests/window_menu_test.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: window_menu_test.sh BUILD_DIR}
source "$(dirname "$0")/window_test_support.sh"
# The programs of the suite's list, in the menu's order: the first word of each program's line.
mapfile -t programs < <(awk '/^[a-z]/ { print $1 }' "$(dirname "$0")/../suite/programs.txt")

# start NAME EXECUTABLE PATH: starts the executable from $work/elsewhere with that PATH.
start() {
  local name=$1 executable=$2 path=$3
  (cd "$work/elsewhere" && PATH="$path" exec "$executable") >"$work/$name.out" 2>"$work/$name.err" &
  window_pid=$!
}

# press WINDOW-NAME KEY: waits for the window of that name, then types the key into it.
press() {
  local title=$1 key=$2 window
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" | head -n1) ||
    fail "no $title window appeared"
  sleep 0.5
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key --clearmodifiers "$key"
}

# finish NAME: waits for the suite's process to end and checks that it ended with status 0.
finish() {
  local name=$1 status=0
  for _ in $(seq 200); do
    kill -0 "$window_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$window_pid" 2>/dev/null && fail "$name: the process did not end"
  wait "$window_pid" || status=$?
  window_pid=
  [ "$status" -eq 0 ] || fail "$name: exit status $status"
}

mkdir -p "$work/beside" "$work/alone" "$work/empty" "$work/elsewhere"
cp "$build/bin/menu" "$work/beside/menu"
cp "$build/bin/menu" "$work/alone/menu"
for program in "${programs[@]}"; do
  cat >"$work/beside/$program" <<STUB
#!/bin/sh
echo "$program \$0" >"$work/started"
STUB
  chmod +x "$work/beside/$program"
done

# 1. By name, from the directory of the menu's executable (PATH holds nothing).
for index in "${!programs[@]}"; do
  key=$((index + 1)) program=${programs[index]}
  rm -f "$work/started"
  start "beside-$program" "$work/beside/menu" "$work/empty"
  press "Metallurgy Coursework" "$key"
  finish "beside-$program"
  [ "$(cat "$work/started" 2>/dev/null)" = "$program $work/beside/$program" ] ||
    fail "key $key did not start $program beside the menu: $(cat "$work/started" 2>/dev/null)"
done

# 2. Nothing beside it and nothing on PATH: the menu stays after 2 and after 1, q leaves.
rm -f "$work/started"
start missing "$work/alone/menu" "$work/empty"
press "Metallurgy Coursework" 2
press "Metallurgy Coursework" 1
sleep 1
kill -0 "$window_pid" 2>/dev/null || fail "missing: the menu ended when a program was missing"
press "Metallurgy Coursework" q
finish missing
[ ! -e "$work/started" ] || fail "missing: a program was started"
[ ! -s "$work/missing.err" ] || fail "missing: the menu wrote to stderr"

# ... and with the programs on PATH, the one chosen is started from there.
start on-path "$work/alone/menu" "$work/beside"
press "Metallurgy Coursework" "${#programs[@]}"
finish on-path
last=${programs[-1]}
[ "$(cat "$work/started" 2>/dev/null)" = "$last $work/beside/$last" ] ||
  fail "on-path: $last was not started from PATH"

echo "menu: starts each program and says when one is missing"
