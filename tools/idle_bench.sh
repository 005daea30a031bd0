#!/usr/bin/env bash
# Idle cost (a benchmark, not a test): the real program sitting untouched and a
# bare SDL2 + OpenGL program that presents a 320 x 240 texture 60 times a second
# (bench/bare_presenter/) run side by side in one virtual X display. Prints each
# one's CPU use over the measured span and its peak resident set, then the CPU
# ratio (target: at most 0.10) and the peak RSS difference (target: at most
# 8 MB over the bare presenter). A third program, the bare presenter's loop
# without the presenting, shows the floor: what 60 wake-ups a second with the
# window's events polled cost on this machine, whatever a program draws.
#
#   bash tools/idle_bench.sh [SECONDS]      measured span, default 20
#
# Builds the release preset's programs first. Exit status: 0 when both
# targets are met, 1 when one is missed or a program failed, 2 for a usage error.
set -euo pipefail

seconds="${1:-20}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [SECONDS]" >&2
  exit 2
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/release"
# shellcheck source=../tests/window/window_wait.bash
source "$root/tests/window/window_wait.bash"

if [ -z "${CORVANE_BENCH_IN_XVFB:-}" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release -j4 --target corvane corvane_bare_presenter >/dev/null
  export CORVANE_BENCH_IN_XVFB=1
  xtmp=$(mktemp -d)
  trap 'kill "${xvfb:-}" 2>/dev/null; wait "${xvfb:-}" 2>/dev/null; rm -rf "$xtmp"' EXIT
  start_own_display "$xtmp"
  set +e
  DISPLAY="$display" XDG_RUNTIME_DIR="$xtmp/run" bash "$0" "$seconds"
  rc=$?
  set -e
  exit "$rc"
fi

"$build/corvane" &
prog=$!
"$build/corvane_bare_presenter" &
bare=$!
"$build/corvane_bare_presenter" idle &
floor=$!
# They end before the display does, so none reports a broken connection.
trap 'kill "$prog" "$bare" "$floor" 2>/dev/null; wait "$prog" "$bare" "$floor" 2>/dev/null || true' EXIT

wait_window() {   # name pid
  for _ in $(seq 1 300); do
    xdotool search --name "^$1\$" >/dev/null 2>&1 && return 0
    kill -0 "$2" 2>/dev/null || { echo "idle_bench: $1 ended before its window appeared" >&2; exit 1; }
    sleep 0.1
  done
  echo "idle_bench: no window named $1" >&2
  exit 1
}
wait_window Corvane "$prog"
wait_window "Bare presenter" "$bare"
wait_window "Bare idle loop" "$floor"
# Past the start-up (the driver's shaders, the first frames) before measuring.
sleep 2

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }   # user + system, in clock ticks
hz=$(getconf CLK_TCK)
p0=$(ticks "$prog") b0=$(ticks "$bare") f0=$(ticks "$floor") t0=$(date +%s.%N)
sleep "$seconds"
p1=$(ticks "$prog") b1=$(ticks "$bare") f1=$(ticks "$floor") t1=$(date +%s.%N)
hwm() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }   # peak resident set, kB
prog_kb=$(hwm "$prog") bare_kb=$(hwm "$bare")
for p in "$prog" "$bare" "$floor"; do
  kill -0 "$p" 2>/dev/null || { echo "idle_bench: a program ended early" >&2; exit 1; }
done

awk -v p="$((p1 - p0))" -v b="$((b1 - b0))" -v f="$((f1 - f0))" -v hz="$hz" -v t0="$t0" -v t1="$t1" \
    -v pk="$prog_kb" -v bk="$bare_kb" '
BEGIN {
  span = t1 - t0
  pc = 100 * p / hz / span; bc = 100 * b / hz / span
  printf "measured span          %.1f s (the three side by side, one Xvfb)\n", span
  printf "CPU, Corvane idle      %6.2f %% of a core\n", pc
  printf "CPU, bare presenter    %6.2f %% of a core\n", bc
  printf "CPU, bare idle loop    %6.2f %% of a core (the floor: waking 60 times a second)\n", 100 * f / hz / span
  if (b == 0) { print "the bare presenter used no measurable CPU"; exit 1 }
  ratio = p / b
  printf "CPU ratio              %6.3f   (target <= 0.10)  %s\n", ratio, ratio <= 0.10 ? "met" : "MISSED"
  printf "floor / bare presenter %6.3f\n", f / b
  printf "peak RSS, Corvane      %6.1f MB\n", pk / 1024
  printf "peak RSS, bare         %6.1f MB\n", bk / 1024
  d = (pk - bk) / 1024
  printf "peak RSS difference    %+6.1f MB (target <= +8 MB) %s\n", d, d <= 8 ? "met" : "MISSED"
  exit (ratio <= 0.10 && d <= 8) ? 0 : 1
}'
