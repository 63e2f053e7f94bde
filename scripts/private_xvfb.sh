# Sourced by the scripts that show windows under test: a private X server on a free display.
#   private_xvfb_start DIR   starts Xvfb (its files in DIR), sets xvfb_pid and exports DISPLAY;
#                            returns 1 if it has not started within 10 s
#   private_xvfb_stop        ends it

xvfb_pid=

private_xvfb_start() {
  local dir=$1
  # Xvfb picks a free display number itself and writes it to the descriptor it is given.
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$dir/display" ] && break
    sleep 0.1
  done
  [ -s "$dir/display" ] || return 1
  export DISPLAY=":$(head -n1 "$dir/display")"
}

private_xvfb_stop() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
}
