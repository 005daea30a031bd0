#!/usr/bin/env bash
# Builds everything and runs every test (the CI entry point): the format of
# the production code, the whole suite,
# each test executable once more whole and shuffled, the whole suite again
# under AddressSanitizer + UndefinedBehaviorSanitizer (any report fails it),
# the Windows build with its tests under Wine, then each fuzzer for a fixed
# number of executions from a fixed seed.
# CORVANE_FUZZ_SECONDS=n fuzzes for n seconds from a random seed instead; 0 skips them.
#
# Each stage's output shows as it comes and is kept in build/logs/<stage>.log.
# A failing step ends the run with the stage's name, the command and the tail
# of the stage's log.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build/logs
start=$SECONDS
stage="" stage_start=$SECONDS log=/dev/null

failed() {
  local rc="$1" cmd="$2"
  trap - ERR
  if [ -s "$log" ]; then
    echo "-- the last lines of $log:"
    tail -n 40 "$log"
    # A test's own failure lines stand far above the end of ctest's report.
    if grep -qE ': Failure$|^FAIL|ERROR: |error: ' "$log"; then
      echo "-- the failures in it:"
      grep -E -A6 ': Failure$|^FAIL|ERROR: |error: ' "$log" | tail -n 40
    fi
  fi
  echo "== FAILED: stage \"$stage\": $cmd (exit code $rc)${log:+; its whole output is in $log}"
  exit "$rc"
}
# Anything failing outside run() is named as well.
set -E
trap 'failed $? "$BASH_COMMAND"' ERR

begin() {
  stage="$1" stage_start=$SECONDS
  log="build/logs/$2.log"
  : >"$log"
  echo "== $stage"
}
# Runs one command of the stage; its output goes to the screen and the log.
run() {
  local rc=0
  echo "+ $*" >>"$log"
  if ! "$@" 2>&1 | tee -a "$log"; then rc=${PIPESTATUS[0]}; fi
  [ "$rc" = 0 ] || failed "$rc" "$*"
}
done_stage() { echo "== $stage: $(( SECONDS - stage_start )) s (all so far $(( SECONDS - start )) s)"; }

begin "packages" packages
run bash tools/deps.sh test
done_stage

begin "format" format
run bash tools/check_format.sh
done_stage

begin "ci build and tests" ci
run cmake --preset ci
run cmake --build --preset ci
run ctest --preset ci
done_stage

# ctest runs every test in a process of its own; here each suite runs whole in
# one process, in a shuffled order, so state one test leaves behind for the
# next shows up. CORVANE_TEST_SEED=n repeats an order.
seed="${CORVANE_TEST_SEED:-$(( RANDOM % 99999 + 1 ))}"
begin "shuffled suites (seed $seed: CORVANE_TEST_SEED=$seed repeats the order)" shuffled
comma_locale=$(bash tools/comma_locale.sh --where "$PWD/build/ci")
for suite in build/ci/*_tests; do
  run env -C build/ci CORVANE_SOURCE_DIR="$PWD" CORVANE_COMMA_LOCALE="$comma_locale" GTEST_SHUFFLE=1 GTEST_RANDOM_SEED="$seed" \
    "./$(basename "$suite")" --gtest_brief=1
done
done_stage

# Sanitizer reports stop the test that trips them (UBSan is built not to
# recover); leaks count as well.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
begin "asan build and tests" asan
run cmake --preset asan
run cmake --build --preset asan
run ctest --preset asan
done_stage

# The Windows program: cross-built with mingw-w64, then every test executable
# and the window tests under Wine, in a prefix of its own that is started
# before ctest and stopped afterwards.
begin "windows build and tests" windows
run cmake --preset win64
run cmake --build --preset win64
export WINEPREFIX="$PWD/build/wineprefix"
trap 'wineserver -k 2>/dev/null || true' EXIT
run bash tools/wine_prefix.sh
run ctest --preset win64
done_stage

fuzz_seconds="${CORVANE_FUZZ_SECONDS:-}"
if [ "$fuzz_seconds" != 0 ]; then
  begin "fuzzers" fuzz
  if [ -z "$fuzz_seconds" ]; then run bash tools/fuzz.sh --counted; else run bash tools/fuzz.sh "$fuzz_seconds"; fi
  done_stage
fi
echo "== all tests passed: $(( SECONDS - start )) s"
