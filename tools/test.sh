#!/usr/bin/env bash
# Builds everything and runs every test (the CI entry point): the whole suite,
# the whole suite again under AddressSanitizer + UndefinedBehaviorSanitizer
# (any report fails it), then each fuzzer for a bounded time.
# CORVANE_FUZZ_SECONDS sets the fuzzers' time (default 60; 0 skips them).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
start=$SECONDS
cmake --preset ci
cmake --build --preset ci
ctest --preset ci
echo "== ci build and tests: $(( SECONDS - start )) s"

# Sanitizer reports stop the test that trips them (UBSan is built not to
# recover); leaks count as well.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cmake --preset asan
cmake --build --preset asan
ctest --preset asan
echo "== asan build and tests: $(( SECONDS - start )) s"

fuzz_seconds="${CORVANE_FUZZ_SECONDS:-60}"
if [ "$fuzz_seconds" != 0 ]; then
  bash tools/fuzz.sh "$fuzz_seconds"
  echo "== fuzzers: $(( SECONDS - start )) s"
fi
