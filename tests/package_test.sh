#!/usr/bin/env bash
# The suite's Debian package on this machine: `apt-get install ./coursework_*.deb`, the suite
# started from its command in a window under a private X server (the menu, lindor, F10, the
# menu, q), the runner's --version, then `apt-get remove`, after which nothing of the package
# is left. Needs root; refuses to run where the package is installed already, so that it never
# removes a copy someone uses (exits 77, a skip, then).
#   tests/package_test.sh PATH/TO/coursework_VERSION_ARCH.deb
set -euo pipefail

deb=${1:?usage: package_test.sh PATH/TO/coursework_VERSION_ARCH.deb}
here=$(cd "$(dirname "$0")" && pwd)
case "$deb" in /*) ;; *) deb=$PWD/$deb ;; esac
if [ "$(id -u)" -ne 0 ]; then
  echo "package test skipped: installing a package needs root"
  exit 77
fi
if dpkg-query -W -f='${Status}' coursework 2>/dev/null | grep -q 'install ok installed'; then
  echo "package test skipped: the coursework package is installed on this machine already"
  exit 77
fi
work=$(mktemp -d)
installed=
source "$here/../scripts/private_xvfb.sh"
source "$here/suite_round_trip.sh"
source "$here/../scripts/setup.sh"  # coursework_apt_get: apt-get that waits for the package lock

cleanup() {
  round_trip_stop
  private_xvfb_stop
  [ -n "$installed" ] && coursework_apt_get remove -y -qq coursework >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

coursework_apt_get install -y -qq --no-install-recommends "$deb" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "apt-get install failed"; }
installed=yes
dpkg -L coursework >"$work/files"

version=$(dpkg-query -W -f='${Version}' coursework)
[ "$(cd "$work" && coursework-replay --version)" = "coursework-replay (metallurgy coursework suite) $version" ] ||
  fail "coursework-replay --version: $(coursework-replay --version 2>&1)"
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY coursework --version)" = \
  "coursework (metallurgy coursework suite) $version" ] || fail "coursework --version"
man -w coursework >/dev/null 2>&1 || [ -f /usr/share/man/man1/coursework.1.gz ] ||
  fail "no manual page for coursework"
said=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=no-such-video-driver coursework 2>&1) &&
  fail "coursework opened a window without a display"
case $said in
  "coursework: no display to open a window on ("*"); use coursework-replay menu --png FILE instead") ;;
  *) fail "coursework without a display: $said" ;;
esac

private_xvfb_start "$work" || fail "Xvfb did not start"
suite_round_trip "$work" installed-package "/usr/bin:/bin" coursework || fail "the installed suite"
private_xvfb_stop

coursework_apt_get remove -y -qq coursework >"$work/remove.log" 2>&1 ||
  { cat "$work/remove.log" >&2; fail "apt-get remove failed"; }
installed=
status=$(dpkg-query -W -f='${db:Status-Abbrev}' coursework 2>/dev/null || true)
case "$status" in ''|un*|pn*) ;; *) fail "after removal dpkg still knows the package: $status" ;; esac
# Every file and link of the package is gone, and so is every directory that was its own.
while IFS= read -r path; do
  if [ -d "$path" ] && [ ! -L "$path" ]; then
    owners=$(dpkg-query -S "$path" 2>/dev/null || true)
    [ -n "$owners" ] || [ -n "$(ls -A "$path")" ] || fail "left behind: the empty directory $path"
  elif [ -e "$path" ] || [ -L "$path" ]; then
    fail "left behind: $path"
  fi
done <"$work/files"
for directory in /usr/libexec/coursework /usr/share/doc/coursework; do
  [ ! -e "$directory" ] || fail "left behind: $directory"
done

echo "package: installs, goes round the suite from its command, and is removed without a trace"
