#!/usr/bin/env bash
# Clicks in lindor's window under a private X server answer as the runner's {point X,Y} does:
# from the title screen through the diagram menu and the view menu to two points of the
# copper-nickel diagram, each click at a pixel of the picture mapped through the window's
# layout of it, and Ctrl+C then copies what the runner's transcript holds for the same points.
#   tests/window_pointer_test.sh PATH/TO/lindor PATH/TO/replay
set -euo pipefail

lindor=${1:?usage: window_pointer_test.sh PATH/TO/lindor PATH/TO/replay}
replay=${2:?usage: window_pointer_test.sh PATH/TO/lindor PATH/TO/replay}
source "$(dirname "$0")/window_test_support.sh"

# Pixels of the picture: anywhere on the title screen, "(b)  Cu-Ni", "1.  Phase Analysis" and
# two points of the diagram.
pixels=(320,100 116,60 44,28 150,50 200,30)
keys=
for pixel in "${pixels[@]}"; do keys+="{point $pixel}"; done
"$replay" lindor --keys "$keys" --transcript "$work/expected.txt" >/dev/null
grep -qx '1200.0 Alpha 64.0Cu-36.0Ni 100.0%' "$work/expected.txt" ||
  fail "the runner's transcript lacks the first point's row"

"$lindor" --window-size 1000x700 >"$work/lindor.out" 2>"$work/lindor.err" &
window_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name 'lindor' | head -n1) ||
  fail "no lindor window appeared"
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 1

# The window's layout of the picture (frame/backend/picture_layout.cpp): the largest rectangle
# of its proportions, centred; a picture pixel's middle in the window's coordinates.
eval "$(xdotool getwindowgeometry --shell "$window")"
place() {
  awk -v W="$WIDTH" -v H="$HEIGHT" -v px="$1" -v py="$2" 'BEGIN {
    perHeight = 640 / (200 * 2.2)
    if (H * perHeight < W) { h = H; w = int(H * perHeight + 0.5) } else { w = W; h = int(W / perHeight + 0.5) }
    x = int((W - w) / 2); y = int((H - h) / 2)
    printf "%d %d\n", int(x + (px + 0.5) * w / 640), int(y + (py + 0.5) * h / 200)
  }'
}

for pixel in "${pixels[@]}"; do
  read -r x y < <(place "${pixel%,*}" "${pixel#*,}")
  xdotool mousemove --window "$window" "$x" "$y"
  sleep 0.3
  xdotool click 1
  # The program answers and comes to its next wait before the next click.
  sleep 1
done

# Over the diagram the title bar reads the values under the pointer.
read -r x y < <(place 150 50)
xdotool mousemove --window "$window" "$x" "$y"
readout=no
for _ in $(seq 20); do
  sleep 0.3
  case "$(xdotool getwindowname "$window")" in
    "1200 °C, 36.0 % Ni - lindor - Metallurgy Coursework") readout=yes; break ;;
  esac
done
[ "$readout" = yes ] || fail "the title bar reads '$(xdotool getwindowname "$window")'"

expect_clipboard "the clipboard does not hold the runner's transcript of the same clicks"

echo "lindor: clicks in the window answer as the runner's points"
