# Sourced by the scripts that show windows under test: a private X server on a free display.
#   private_xvfb_start DIR   starts Xvfb (its files in DIR), sets xvfb_pid and exports DISPLAY;
#                            returns 1 if it has not started within 10 s
#   private_xvfb_report      prints what a failed test needs to tell a dead or unreachable server
#                            from a test's own fault: the display, whether the server lives, the
#                            sockets in /tmp/.X11-unix and the server's log
#   private_xvfb_stop        ends it

xvfb_pid=
xvfb_dir=

private_xvfb_start() {
  xvfb_dir=$1
  # Xvfb picks a free display number itself and writes it to the descriptor it is given; the
  # number is claimed by binding the display's abstract socket, so servers started side by side
  # by parallel tests never share one.
  # -noreset: by default an X server resets itself whenever its last client leaves, and drops
  # every connection still being set up at that moment. A program that closes its window and
  # then starts the next one (lindor's F10, the menu's choices) leaves the server without a
  # client for an instant, and xdotool or the next program connecting then failed at random
  # with "Can't open display". The private server serves one test and is never reset.
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset \
    3>"$xvfb_dir/display" 2>"$xvfb_dir/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$xvfb_dir/display" ] && break
    sleep 0.1
  done
  [ -s "$xvfb_dir/display" ] || return 1
  export DISPLAY=":$(head -n1 "$xvfb_dir/display")"
}

private_xvfb_report() {
  local state=ended
  [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null && state="running as process $xvfb_pid"
  echo "--- X server on display ${DISPLAY:-(none)}: $state"
  echo "--- ls -la /tmp/.X11-unix"
  ls -la /tmp/.X11-unix 2>&1 || true
  if [ -n "$xvfb_dir" ] && [ -e "$xvfb_dir/xvfb.log" ]; then
    echo "--- $xvfb_dir/xvfb.log"
    cat "$xvfb_dir/xvfb.log"
  fi
}

private_xvfb_stop() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
}
