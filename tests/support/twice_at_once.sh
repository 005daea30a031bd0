#!/usr/bin/env bash
# Runs a test executable twice at the same time, as two ctest entries or two
# test runs on one machine do; both runs must pass. A file one run makes under
# a fixed name would be read, overwritten or removed by the other.
# CORVANE_LAUNCHER runs the executable where it can't run by itself (Wine).
#   twice_at_once.sh build/ci/platform_tests --gtest_filter='Font.*' --gtest_repeat=20
set -euo pipefail
exe="${1:?usage: $0 test-executable [test arguments...]}"
shift
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
declare -a pids
for i in 1 2; do
  ${CORVANE_LAUNCHER:+"$CORVANE_LAUNCHER"} "$exe" "$@" >"$out/$i.log" 2>&1 &
  pids[i]=$!
done
rc=0
for i in 1 2; do
  if ! wait "${pids[i]}"; then
    echo "FAIL: run $i of two at once failed; its last lines:"
    tail -n 40 "$out/$i.log"
    rc=1
  elif ! grep -q '^\[  PASSED  \] [1-9]' "$out/$i.log"; then
    echo "FAIL: run $i ran no test"
    rc=1
  fi
done
[ "$rc" = 0 ] && echo "PASS: two runs at once of $(basename "$exe") $*"
exit "$rc"
