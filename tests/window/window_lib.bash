# Shared steps of the window tests (sourced; each test is one *.sh beside it).
# Re-runs the calling test inside a fresh virtual X display, starts the program
# and finds its window: $pid and $wid are set afterwards.
set -euo pipefail

bin="${1:?usage: $0 path/to/corvane}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ -z "${CORVANE_IN_XVFB:-}" ]; then
  export CORVANE_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 800x600x24" bash "$0" "$bin"
fi

# In a sanitizer build the window's system libraries (D-Bus, the GL driver,
# unloaded before exit) report leaks of their own; Corvane's memory is
# leak-checked by the unit tests, so only that check is off here.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

fail() { echo "FAIL: $*"; exit 1; }

# shellcheck source=window_wait.bash
source "$here/window_wait.bash"

start_program() {
  "$bin" &
  pid=$!
  trap 'kill -9 "$pid" 2>/dev/null || true' EXIT
  find_window
  if [ -z "$wid" ]; then
    kill -0 "$pid" 2>/dev/null || fail "the program ended before its window appeared"
    fail "no window named Corvane"
  fi
  sleep 0.3   # a few frames
  kill -0 "$pid" 2>/dev/null || fail "the program ended by itself"
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
}

# Waits up to 5 s for the program to end and checks its exit code.
expect_exit() {
  local want="$1" code
  wait_exit
  trap - EXIT
  if [ -z "$code" ]; then kill -9 "$pid"; fail "the program did not end"; fi
  [ "$code" = "$want" ] || fail "exit code $code, want $want"
}
