#!/usr/bin/env bash
# The suite's window under random use for MINUTES (default 10), by hand, under a private Xvfb:
# random keys through xdotool, program switches through the menu (F10, then 1 to 4), resizes
# and full screen (F11, Alt+Enter), each program staying from seconds to a minute and a half.
# The first minute goes once round every program, each at the screen's size and in and out of
# full screen, so that each one's largest working set is seen; the rest is random, from a seed
# it prints (WINDOW_SOAK_SEED=N repeats the run's choices). Exits 0 when all held:
#   - resident memory flat: after the first minute neither the suite's process (for each
#     program it runs, the first minute that program ran: the launcher replaces the program in
#     the same process) nor the X server uses more than 10 % above its most in that minute;
#   - no X error, and the suite never ended of itself;
#   - no stall: every F10 brings the menu's window and every choice its program's within 20 s
#     (F10 leaves any animation at once);
#   - every program reached.
# WINDOW_SOAK_SAMPLES=FILE keeps the samples: seconds, program, its VmRSS and the X server's
# (kB), one line a second.
#   bench/window_soak.sh [MINUTES] [BUILD_DIR]   (default 10 and build)
set -euo pipefail

minutes=${1:-10}
build=${2:-build}
case "$minutes" in ''|*[!0-9]*|0) echo "usage: bench/window_soak.sh [MINUTES] [BUILD_DIR]" >&2; exit 2 ;; esac
[ -x "$build/bin/menu" ] || { echo "window_soak: no $build/bin/menu (cmake --build $build)" >&2; exit 2; }
seed=${WINDOW_SOAK_SEED:-$(od -An -N2 -tu2 /dev/urandom | tr -d ' ')}
echo "window_soak: seed $seed, $minutes minutes (WINDOW_SOAK_SEED=$seed repeats the choices)"
RANDOM=$seed

work=$(mktemp -d)
suite_pid=
sampler_pid=
source "$(dirname "$0")/../scripts/private_xvfb.sh"

cleanup() {
  [ -n "$sampler_pid" ] && kill "$sampler_pid" 2>/dev/null || true
  [ -n "$suite_pid" ] && kill "$suite_pid" 2>/dev/null || true
  private_xvfb_stop
  rm -rf "$work"
}
trap cleanup EXIT

failures=()
fail_now() {
  echo "FAIL: $*" >&2
  [ -s "$work/suite.err" ] && { echo "--- the suite's stderr" >&2; tail -n 20 "$work/suite.err" >&2; }
  private_xvfb_report >&2
  exit 1
}

private_xvfb_start "$work" || fail_now "Xvfb did not start"
"$build/bin/menu" --speed 8 >"$work/suite.out" 2>"$work/suite.err" &
suite_pid=$!
start_time=$(date +%s)

# Resident memory, once a second: seconds since the start, the program the process runs, its
# VmRSS and the X server's, in kB.
sample() {
  local rss xrss program
  while kill -0 "$suite_pid" 2>/dev/null; do
    program=$(tr '\0' '\n' <"/proc/$suite_pid/cmdline" 2>/dev/null | head -n1) || true
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$suite_pid/status" 2>/dev/null) || true
    xrss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$xvfb_pid/status" 2>/dev/null) || true
    [ -n "$rss" ] && [ -n "$program" ] &&
      echo "$(($(date +%s) - start_time)) ${program##*/} $rss ${xrss:-0}" >>"$work/samples"
    sleep 1
  done
}
sample &
sampler_pid=$!

alive() {
  kill -0 "$suite_pid" 2>/dev/null || {
    local status=0
    wait "$suite_pid" || status=$?
    suite_pid=
    fail_now "the suite ended of itself (status $status)"
  }
}

# window_of TITLE: the suite's visible window of that title within 20 s, focused; else a stall.
window=
current=
window_of() {
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) ||
    { alive; fail_now "stall: no window titled '$1' within 20 s"; }
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  current=$1
}

title_of() {
  case "$1" in menu) echo "Metallurgy Coursework" ;; *) echo "$1 - Metallurgy Coursework" ;; esac
}

reached=" "
programs=(lindor eutectic fexal solidify)
key() { xdotool key --clearmodifiers "$@" 2>>"$work/xdotool.err" || true; }

# A key that left a program (a program's QUIT, a choice typed at the menu) leaves the focus
# nowhere: the next window is found and focused.
refocus() {
  xdotool getwindowname "$window" >/dev/null 2>&1 && return
  window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Metallurgy Coursework$' 2>/dev/null |
           head -n1) || { alive; fail_now "stall: no window of the suite within 20 s"; }
  xdotool windowfocus --sync "$window" 2>/dev/null || true
}

to_menu() {
  key F10
  window_of "$(title_of menu)"
}

start_program() {
  local number=$1 name=${programs[$(($1 - 1))]}
  key "$number"
  window_of "$(title_of "$name")"
  [[ "$reached" == *" $name "* ]] || reached+="$name "
}

# The random keys: answers, choices, the keys that move on, F1's pause and stray keys. Not q
# or Esc, which at the menu would leave the suite.
keys=(0 1 2 3 4 5 6 7 8 9 1 2 3 4 Return Return Return space space a b e h i x z BackSpace
      F1 Up Down Left Right period minus F2 comma slash)
random_size() {
  xdotool windowsize "$window" $((320 + RANDOM % 1600)) $((200 + RANDOM % 880)) 2>/dev/null || true
}

seconds_now() { echo $(($(date +%s) - start_time)); }

window_of "$(title_of menu)"
reached+="menu "
# at_largest: the window at the screen's size, then in and out of full screen.
at_largest() {
  xdotool windowsize "$window" 1920 1080 2>/dev/null || true
  sleep 1
  key F11
  sleep 1
  key F11
  sleep 1
}
at_largest
# The first minute: once round, each program (and the menu after each) at the screen's size,
# in and out of full screen, started on its way.
for number in 1 2 3 4; do
  start_program "$number"
  at_largest
  key F11
  sleep 1
  key space
  sleep 0.5
  key 1 Return b Return 1 Return
  sleep 3
  key F11
  sleep 1
  random_size
  to_menu
  at_largest
done
first_minute_done=$(seconds_now)

end=$((start_time + minutes * 60))
actions=0 switches=0
# Each program stays a while, from seconds to a minute and a half, so that what a long stay
# might pile up (resizes, full screen, answers, animations) has time to show.
stay_until=0
while [ "$(date +%s)" -lt "$end" ]; do
  alive
  refocus
  if [ "$(date +%s)" -ge "$stay_until" ]; then
    to_menu
    start_program $((1 + RANDOM % 4))
    switches=$((switches + 1))
    stay_until=$(($(date +%s) + 5 + RANDOM % 85))
  fi
  roll=$((RANDOM % 100))
  if [ "$roll" -lt 66 ]; then
    key "${keys[$((RANDOM % ${#keys[@]}))]}"
  elif [ "$roll" -lt 76 ]; then
    random_size
  elif [ "$roll" -lt 80 ]; then
    key F11
  elif [ "$roll" -lt 82 ]; then
    key alt+Return
  elif [ "$roll" -lt 86 ]; then
    # A choice from the menu of one of the animated programs, then a long look.
    key space 1 Return
    sleep 2
  elif [ "$roll" -lt 88 ]; then
    key F10
  else
    sleep 0.$((RANDOM % 10))
  fi
  actions=$((actions + 1))
  sleep 0.1
done

# The end: back at the menu, which leaves the suite with q and status 0.
alive
to_menu
key q
for _ in $(seq 100); do kill -0 "$suite_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$suite_pid" 2>/dev/null && fail_now "stall: the menu did not leave with q"
status=0
wait "$suite_pid" || status=$?
suite_pid=
wait "$sampler_pid" 2>/dev/null || true
sampler_pid=
[ "$status" -eq 0 ] || failures+=("the suite left with status $status")
echo "window_soak: $actions actions, $switches program switches; the round of the first" \
  "minute took $first_minute_done s; reached:$reached"

if grep -qi 'x error' "$work/suite.err"; then
  failures+=("X errors: $(grep -i 'x error' "$work/suite.err" | sort | uniq -c | head -n 5 | tr '\n' ';')")
fi
[ -s "$work/suite.err" ] && { echo "--- the suite's stderr:"; head -n 20 "$work/suite.err"; }
# A program reached by random keys at the menu counts as well.
reached+="$(awk '{ print $2 }' "$work/samples" | sort -u | tr '\n' ' ')"
for name in menu "${programs[@]}"; do
  [[ "$reached" == *" $name "* ]] || failures+=("$name was never reached")
done

# Memory: the most of the first minute against the most after it, for the X server and for each
# program, whose minute is the first 60 s it ran: the launcher starts each anew in the process,
# so what a program piles up shows in a later stay rising above its first minute's.
memory=$(awk '
  { seen[$2] = 1
    if (ran[$2]++ < 60) { if ($3 > before[$2]) before[$2] = $3 }
    else if ($3 > after[$2]) after[$2] = $3
    if ($1 < 60) { if ($4 > xbefore) xbefore = $4 } else if ($4 > xafter) xafter = $4 }
  function line(name, b, a,   growth) {
    growth = b > 0 ? 100 * (a - b) / b : 0
    printf "%s %d %d %.1f %s\n", name, b, a, growth, (b > 0 && a > 1.1 * b) ? "GROWS" : "flat"
  }
  END { for (name in seen) if (name in before && name in after) line(name, before[name], after[name])
        line("Xvfb", xbefore, xafter) }' "$work/samples")
echo "window_soak: resident memory in kB, the most in the first minute (a program's: of its own" \
  "running) and after it:"
while read -r name before after growth verdict; do
  printf "  %-9s %8s %8s  %+6s %%  %s\n" "$name" "$before" "$after" "$growth" "$verdict"
  [ "$verdict" = flat ] || failures+=("$name's resident memory grows by $growth %")
done <<<"$memory"

[ -n "${WINDOW_SOAK_SAMPLES:-}" ] && cp "$work/samples" "$WINDOW_SOAK_SAMPLES"
if [ ${#failures[@]} -gt 0 ]; then
  printf 'FAIL: %s\n' "${failures[@]}" >&2
  exit 1
fi
echo "window_soak: all held"
