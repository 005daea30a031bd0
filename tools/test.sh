#!/usr/bin/env bash
# Builds everything and runs every test (the CI entry point): the whole suite,
# each test executable once more whole and shuffled, the whole suite again
# under AddressSanitizer + UndefinedBehaviorSanitizer (any report fails it),
# the Windows build with its tests under Wine, then each fuzzer for a fixed
# number of executions from a fixed seed.
# CORVANE_FUZZ_SECONDS=n fuzzes for n seconds from a random seed instead; 0 skips them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
start=$SECONDS
cmake --preset ci
cmake --build --preset ci
ctest --preset ci
echo "== ci build and tests: $(( SECONDS - start )) s"

# ctest runs every test in a process of its own; here each suite runs whole in
# one process, in a shuffled order, so state one test leaves behind for the
# next shows up. CORVANE_TEST_SEED=n repeats an order.
seed="${CORVANE_TEST_SEED:-$(( RANDOM % 99999 + 1 ))}"
echo "== shuffled suites, seed $seed"
for suite in build/ci/*_tests; do
  log="build/ci/shuffled-$(basename "$suite").log"
  if ! (cd build/ci && CORVANE_SOURCE_DIR="$OLDPWD" GTEST_SHUFFLE=1 GTEST_RANDOM_SEED="$seed" \
        "./$(basename "$suite")" --gtest_brief=1) >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "$(basename "$suite") failed shuffled: CORVANE_TEST_SEED=$seed repeats the order"
    exit 1
  fi
done
echo "== shuffled suites: $(( SECONDS - start )) s"

# Sanitizer reports stop the test that trips them (UBSan is built not to
# recover); leaks count as well.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cmake --preset asan
cmake --build --preset asan
ctest --preset asan
echo "== asan build and tests: $(( SECONDS - start )) s"

# The Windows program: cross-built with mingw-w64, then every test executable
# and the window tests under Wine, in a prefix of its own that is started
# before ctest and stopped afterwards.
cmake --preset win64
cmake --build --preset win64
export WINEPREFIX="$PWD/build/wineprefix"
trap 'wineserver -k 2>/dev/null || true' EXIT
bash tools/wine_prefix.sh
ctest --preset win64
echo "== windows build and tests: $(( SECONDS - start )) s"

fuzz_seconds="${CORVANE_FUZZ_SECONDS:-}"
if [ "$fuzz_seconds" != 0 ]; then
  if [ -z "$fuzz_seconds" ]; then bash tools/fuzz.sh --counted; else bash tools/fuzz.sh "$fuzz_seconds"; fi
  echo "== fuzzers: $(( SECONDS - start )) s"
fi
