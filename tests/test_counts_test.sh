#!/usr/bin/env bash
# scripts/test's totals count each test of a real ctest run once, as what it was: a small
# project of tests that pass, fail, are skipped and are disabled, run by this machine's ctest,
# counted by count_ctest.
#   tests/test_counts_test.sh CMAKE CTEST
set -euo pipefail
cmake=${1:?usage: test_counts_test.sh CMAKE CTEST}
ctest=${2:?usage: test_counts_test.sh CMAKE CTEST}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../scripts/test_counts.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "test counts: $*" >&2
  exit 1
}

# project NAME TESTS...: a project whose tests are each "pass", "fail", "skip" or "disabled".
project() {
  local name=$1 number=0 kind
  shift
  mkdir -p "$work/$name"
  {
    echo "cmake_minimum_required(VERSION 3.20)"
    echo "project($name NONE)"
    echo "enable_testing()"
    for kind in "$@"; do
      number=$((number + 1))
      case $kind in
        pass) echo "add_test(NAME t$number COMMAND true)" ;;
        fail) echo "add_test(NAME t$number COMMAND false)" ;;
        skip) echo "add_test(NAME t$number COMMAND sh -c \"exit 77\")"
              echo "set_tests_properties(t$number PROPERTIES SKIP_RETURN_CODE 77)" ;;
        disabled) echo "add_test(NAME t$number COMMAND true)"
                  echo "set_tests_properties(t$number PROPERTIES DISABLED TRUE)" ;;
      esac
    done
  } >"$work/$name/CMakeLists.txt"
  "$cmake" -S "$work/$name" -B "$work/$name/build" >/dev/null
}

# name: the tests; then the totals: passed failed skipped
cases=(
  "passing:pass pass pass:3 0 0"
  "failing:pass fail fail:1 2 0"
  "skipping:pass skip pass:2 0 1"
  "disabled:pass disabled pass:2 0 1"
  "mixed:pass fail skip disabled disabled pass:2 1 3"
)
for case in "${cases[@]}"; do
  IFS=: read -r name tests expected <<<"$case"
  # shellcheck disable=SC2086
  project "$name" $tests
  status=0
  "$ctest" --test-dir "$work/$name/build" >"$work/$name.log" 2>&1 || status=$?
  passed=0 failed=0 skipped=0
  count_ctest "$work/$name.log" "$status"
  [ "$passed $failed $skipped" = "$expected" ] ||
    fail "$name: counted $passed passed, $failed failed, $skipped skipped, not $expected; ctest said: $(tail -n 8 "$work/$name.log")"
done

# A run that ended without its summary (ctest could not run) is one failure.
echo "No tests were found!!!" >"$work/none.log"
passed=0 failed=0 skipped=0
count_ctest "$work/none.log" 8
[ "$passed $failed $skipped" = "0 1 0" ] || fail "a run without its summary: $passed $failed $skipped"
echo "test counts: every ctest outcome counted once"
