#!/usr/bin/env bash
# A test run that finds no test must fail: runs ctest with the given test preset
# and a filter that matches nothing, and expects ctest to say so and end with an
# error. It runs on a copy of the presets file in a folder of its own, with a
# test tree of one test, so the build tree whose tests are running (its
# Testing/ log above all) is never touched.
#   no_tests_fail.sh <ctest> <CMakePresets.json> <preset>
set -uo pipefail
ctest="${1:?usage: $0 ctest presets-file preset}"
presets="${2:?usage: $0 ctest presets-file preset}"
preset="${3:?usage: $0 ctest presets-file preset}"
work=$(mktemp -d) || { echo "FAIL: no temporary folder could be made" >&2; exit 1; }
trap 'rm -rf "$work"' EXIT
cp "$presets" "$work/CMakePresets.json" || exit 1
# The preset's test tree, as ctest finds it through its configure preset's
# binaryDir (every preset here keeps its tree at build/<name>).
tree="$work/build/$preset"
mkdir -p "$tree"
printf 'add_test(only_test "%s" --version)\n' "$ctest" >"$tree/CTestTestfile.cmake"
out=$(cd "$work" && "$ctest" --preset "$preset" -R '^no_such_test$' 2>&1)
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
