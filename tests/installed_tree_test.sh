#!/usr/bin/env bash
# The suite installed with `cmake --install` into a prefix, as a packager lays it out: the two
# commands on PATH link into the suite's own directory, the desktop entry names the command and
# the icon by name, nothing is installed as a library; then the whole tree is moved and the
# desktop entry's command, found on the moved tree's PATH, goes round the suite in a window.
#   tests/installed_tree_test.sh CMAKE BUILD_DIR
set -euo pipefail

cmake=${1:?usage: installed_tree_test.sh CMAKE BUILD_DIR}
build=${2:?usage: installed_tree_test.sh CMAKE BUILD_DIR}
work=$(mktemp -d)
here=$(dirname "$0")
source "$here/../scripts/private_xvfb.sh"
source "$here/suite_round_trip.sh"
id=org.coursework.Metallurgy

cleanup() {
  round_trip_stop
  private_xvfb_stop
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$cmake" --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "cmake --install failed"; }
prefix=$work/prefix

for command in coursework:menu coursework-replay:replay; do
  link=$(readlink "$prefix/bin/${command%%:*}") || fail "bin/${command%%:*} is no link"
  [ "$link" = "../libexec/coursework/${command#*:}" ] || fail "bin/${command%%:*} links to $link"
done
# The menu, the programs of the suite's list (the first word of each program's line) and the runner.
mapfile -t programs < <(awk '/^[a-z]/ { print $1 }' "$here/../suite/programs.txt")
for program in menu "${programs[@]}" replay; do
  [ -x "$prefix/libexec/coursework/$program" ] || fail "libexec/coursework/$program is missing"
done
for file in share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/64x64/apps/$id.png \
            share/icons/hicolor/128x128/apps/$id.png share/icons/hicolor/256x256/apps/$id.png \
            share/icons/hicolor/scalable/apps/$id.svg \
            share/man/man1/coursework.1.gz share/man/man1/coursework-replay.1.gz \
            share/doc/coursework/copyright share/doc/coursework/changelog.gz; do
  [ -f "$prefix/$file" ] || fail "$file is missing"
done
# Only the two commands are on PATH, and no library goes where other packages' libraries go.
[ "$(ls "$prefix/bin")" = "$(printf 'coursework\ncoursework-replay')" ] ||
  fail "bin holds more than the two commands: $(ls "$prefix/bin")"
[ ! -e "$prefix/lib" ] || fail "something was installed into lib: $(find "$prefix/lib")"

desktop=$prefix/share/applications/$id.desktop
grep -qx "Exec=coursework" "$desktop" || fail "the desktop entry does not start coursework by name"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name its icon"
! grep -q "=/" "$desktop" || fail "the desktop entry names a path: $(grep "=/" "$desktop")"

mv "$prefix" "$work/moved"
moved=$work/moved
version=$("$build/bin/replay" --version)
version=${version##* }
[ "$(PATH="$moved/bin" coursework-replay --version)" = "coursework-replay (metallurgy coursework suite) $version" ] ||
  fail "coursework-replay --version: $(PATH="$moved/bin" coursework-replay --version 2>&1)"
[ "$(cd "$work" && PATH="$moved/bin" coursework-replay menu --keys 1)" = \
  "ended: start lindor; units: 0; paced: 0" ] || fail "coursework-replay does not run the menu"
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY PATH="$moved/bin" coursework --version)" = \
  "coursework (metallurgy coursework suite) $version" ] || fail "coursework --version"
# The commands say the names they were started by, and the menu without a display points to the
# runner by its command.
said=$(cd "$work" && PATH="$moved/bin" coursework-replay lindor --bogus 2>&1) &&
  fail "coursework-replay took --bogus"
[ "$said" = "coursework-replay: unknown option '--bogus'" ] || fail "coursework-replay --bogus: $said"
said=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=no-such-video-driver PATH="$moved/bin" \
       coursework 2>&1) && fail "coursework opened a window without a display"
case $said in
  "coursework: no display to open a window on ("*"); use coursework-replay menu --png FILE instead") ;;
  *) fail "coursework without a display: $said" ;;
esac
# The manual page and --help list every option of the runner.
manual_options=$(zcat "$moved/share/man/man1/coursework-replay.1.gz" | sed 's/\\-/-/g' | grep '^\.B')
runner_help=$(PATH="$moved/bin" coursework-replay --help)
for option in --keys --keys-file --pbm --png --gif --zoom --black-on-white --speed --labels \
              --text --transcript --data --frames --every --max-units --settings --help --version; do
  grep -qE -- "(^| )$option( |$)" <<<"$manual_options" || fail "coursework-replay(1) lacks $option"
  grep -qE -- " $option( |,|$)" <<<"$runner_help" || fail "coursework-replay --help lacks $option"
done

private_xvfb_start "$work" || fail "Xvfb did not start"
exec_line=$(sed -n 's/^Exec=//p' "$moved/share/applications/$id.desktop")
# shellcheck disable=SC2086
suite_round_trip "$work" moved-tree "$moved/bin" $exec_line || fail "the moved tree's suite"

echo "installed tree: two commands on PATH, programs beside the menu, and it runs after a move"
