#!/usr/bin/env bash
# Every file the runner writes is written whole or not at all. Under a file size limit (as on a
# full disk; SIGXFSZ ignored, so that the write itself fails) each output fails with exit
# status 1 and one line of the runner's own, and leaves no shortened file: the path holds
# nothing, or the file that was there before, untouched; no hidden partial file stays behind.
#   tests/replay_full_disk_test.sh PATH/TO/replay
set -euo pipefail

replay=${1:?usage: replay_full_disk_test.sh PATH/TO/replay}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

diagram=" e{enter}1{enter}800{enter}.2{enter}"

# name | size limit in KiB | program and keys | output option (its file is OUT)
cases=(
  "pbm|4|lindor|--pbm OUT"
  "png|4|lindor --keys '$diagram' --zoom 8x8|--png OUT"
  "gif|8|fexal --keys ' 1{enter}'|--gif OUT"
  "labels|1|lindor --keys '$diagram'|--labels OUT"
  "text|0|menu|--text OUT"
  "black-on-white png|4|lindor --keys '$diagram' --zoom 8x8 --black-on-white|--png OUT"
)

# run_replay LIMIT ARGS... : the runner under a size limit ('' for none), stdout to out.txt and
# stderr to err.txt in the current folder (through pipes, which the limit does not bound);
# prints its exit status.
run_replay() {
  local limit=$1 status=0 out err
  shift
  rm -f out.pipe err.pipe && mkfifo out.pipe err.pipe
  cat out.pipe >out.txt & out=$!
  cat err.pipe >err.txt & err=$!
  (
    [ -n "$limit" ] && ulimit -f "$limit"
    trap '' XFSZ
    eval "\"$replay\" $*"
  ) >out.pipe 2>err.pipe || status=$?
  wait "$out" "$err"
  echo "$status"
}

# check_one_failure STATUS PATH : exit 1, the end line, and one line naming PATH.
check_one_failure() {
  local status=$1 path=$2 what=$3
  [ "$status" -eq 1 ] || fail "$what: exit status $status, not 1"
  grep -q '^ended: ' out.txt || fail "$what: no end line"
  [ "$(wc -l <err.txt)" -eq 1 ] || fail "$what: not one line on stderr: $(cat err.txt)"
  grep -q "^replay: cannot write '$path': " err.txt || fail "$what: $(cat err.txt)"
}

for entry in "${cases[@]}"; do
  IFS='|' read -r name limit run output <<<"$entry"
  mkdir -p "$work/$name/reference" "$work/$name/fresh" "$work/$name/old"
  cd "$work/$name"
  [ "$(run_replay '' "$run ${output/OUT/reference/file}")" -eq 0 ] || fail "$name: $(cat err.txt)"
  size=$(wc -c <reference/file)
  [ "$size" -gt $((limit * 1024)) ] || fail "$name: the whole file ($size bytes) is within the limit"

  check_one_failure "$(run_replay "$limit" "$run ${output/OUT/fresh/file}")" fresh/file "$name"
  [ -z "$(ls -A fresh)" ] || fail "$name: a failed write left $(ls -A fresh)"

  echo "the file of an earlier run" >old/file
  check_one_failure "$(run_replay "$limit" "$run ${output/OUT/old/file}")" old/file "$name"
  [ "$(cat old/file)" = "the file of an earlier run" ] || fail "$name: the earlier file changed"
  [ "$(ls -A old)" = file ] || fail "$name: a failed write left $(ls -A old)"
done

# Frames: those written before the limit is reached stay whole, the one that meets it is not left.
cd "$work"
frames="solidify --keys ' 3{enter}' --every 20000 --zoom 4x4"
[ "$(run_replay '' "$frames --frames reference")" -eq 0 ] || fail "frames: $(cat err.txt)"
[ "$(ls reference | wc -l)" -eq 3 ] || fail "frames: expected 3 reference frames"
[ "$(wc -c <reference/frame-00003.png)" -gt 4096 ] || fail "frames: the third frame is small"
check_one_failure "$(run_replay 4 "$frames --frames fresh")" fresh/frame-00003.png frames
[ "$(ls -A fresh | tr '\n' ' ')" = "frame-00001.png frame-00002.png " ] ||
  fail "frames: left $(ls -A fresh)"
cmp -s fresh/frame-00001.png reference/frame-00001.png || fail "frames: first frame differs"
cmp -s fresh/frame-00002.png reference/frame-00002.png || fail "frames: second frame differs"

# A device is written in place, and its failure too is one line, without libpng's own.
for output in "--png /dev/full" "--pbm /dev/full" "--gif /dev/full" "--text /dev/full"; do
  check_one_failure "$(run_replay '' "lindor $output")" /dev/full "$output"
done

# A complete file gets the permissions a new file would, or keeps those of the file it replaces.
mkdir -p "$work/modes" && cd "$work/modes"
(umask 027 && "$replay" lindor --pbm new.pbm >/dev/null)
[ "$(stat -c %a new.pbm)" = 640 ] || fail "a new file has mode $(stat -c %a new.pbm)"
echo old >kept.pbm && chmod 604 kept.pbm
"$replay" lindor --pbm kept.pbm >/dev/null
[ "$(stat -c %a kept.pbm)" = 604 ] || fail "a replaced file has mode $(stat -c %a kept.pbm)"
cmp -s new.pbm kept.pbm || fail "the replaced file is not the new picture"
[ "$(ls -A | tr '\n' ' ')" = "kept.pbm new.pbm " ] || fail "left $(ls -A)"

# A file with a second name is written in place, so that both names give the new picture.
echo old >linked.pbm && ln linked.pbm other-name.pbm
"$replay" lindor --pbm linked.pbm >/dev/null
cmp -s new.pbm other-name.pbm || fail "the file's other name still holds the old picture"
echo "PASS"
