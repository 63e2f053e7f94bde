# Sourced by the tests of an installed suite: one round through it in real windows.
#   suite_round_trip WORK NAME PATH COMMAND...
#     starts COMMAND from WORK/elsewhere with that PATH under the X server on $DISPLAY, then:
#     the menu, 1 (lindor), a key past lindor's title screen, F10 (the menu again), q; checks
#     that the suite ends with status 0 and writes nothing to stderr, and that its windows
#     have the class the desktop entry names. Needs xdotool.
# A window is known by its title: the program's name, or the suite's titled form
# ("Metallurgy Coursework", "lindor - Metallurgy Coursework").

round_trip_pid=

round_trip_stop() {
  [ -n "$round_trip_pid" ] && kill "$round_trip_pid" 2>/dev/null || true
  round_trip_pid=
}

# round_trip_press WORK TITLE-PATTERN KEY
round_trip_press() {
  local work=$1 title=$2 key=$3 window
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "$title" | head -n1) ||
    { echo "FAIL: no window titled $title appeared" >&2; cat "$work"/round-trip.err >&2; return 1; }
  sleep 0.5
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key --clearmodifiers "$key"
}

# round_trip_has_class WORK: a window of the suite's class is there.
round_trip_has_class() {
  xdotool search --class '^org\.coursework\.Metallurgy$' >/dev/null ||
    { echo "FAIL: no window has the class org.coursework.Metallurgy" >&2; return 1; }
}

suite_round_trip() {
  local work=$1 name=$2 path=$3 status=0
  shift 3
  local menu='^(menu|Metallurgy Coursework)$' lindor='^lindor( - Metallurgy Coursework)?$'
  mkdir -p "$work/elsewhere"
  (cd "$work/elsewhere" && PATH="$path" exec "$@") >"$work/round-trip.out" 2>"$work/round-trip.err" &
  round_trip_pid=$!
  round_trip_press "$work" "$menu" 1 &&
    round_trip_press "$work" "$lindor" space &&
    round_trip_has_class "$work" &&
    round_trip_press "$work" "$lindor" F10 &&
    round_trip_press "$work" "$menu" q || { round_trip_stop; return 1; }
  for _ in $(seq 200); do
    kill -0 "$round_trip_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$round_trip_pid" 2>/dev/null; then
    echo "FAIL: $name: the suite did not end after q" >&2
    round_trip_stop
    return 1
  fi
  wait "$round_trip_pid" || status=$?
  round_trip_pid=
  [ "$status" -eq 0 ] || { echo "FAIL: $name: exit status $status" >&2; return 1; }
  [ ! -s "$work/round-trip.err" ] ||
    { echo "FAIL: $name: the suite wrote to stderr:" >&2; cat "$work/round-trip.err" >&2; return 1; }
}
