#!/usr/bin/env bash
# A test run that finds no test must fail: runs the given ctest with a test
# preset and a filter that matches nothing, and expects ctest to say so and
# end with an error.
#   no_tests_fail.sh <ctest> <preset>     (from the source folder)
set -uo pipefail
ctest="${1:?usage: $0 ctest preset}"
preset="${2:?usage: $0 ctest preset}"
out=$("$ctest" --preset "$preset" -R '^no_such_test$' 2>&1)
rc=$?
echo "$out"
if [ "$rc" = 0 ]; then
  echo "FAIL: 'ctest --preset $preset' found no test and still exited 0" >&2
  exit 1
fi
if ! grep -q "No tests were found" <<<"$out"; then
  echo "FAIL: 'ctest --preset $preset' failed (exit code $rc) without saying it found no test" >&2
  exit 1
fi
echo "ctest --preset $preset: no test found, exit code $rc"
