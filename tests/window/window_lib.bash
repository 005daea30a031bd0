# Shared steps of the window tests (sourced; each test is one *.sh beside it).
# Re-runs the calling test inside a fresh virtual X display, starts the program
# and finds its window: $pid and $wid are set afterwards. $probe is the tests'
# native helper (probe.cpp): every look at the window is one quick call of it.
set -euo pipefail

bin="${1:?usage: $0 path/to/corvane path/to/corvane_window_probe}"
probe="${2:?usage: $0 path/to/corvane path/to/corvane_window_probe}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=window_wait.bash
source "$here/window_wait.bash"
if [ ! -x "$probe" ]; then
  echo "FAIL: no window probe at $probe; build it with"
  echo "  cmake --preset ci && cmake --build --preset ci --target corvane_window_probe"
  exit 1
fi
if [ -z "${CORVANE_IN_XVFB:-}" ]; then
  # Each test in a fresh display of its own.
  export CORVANE_IN_XVFB=1
  xtmp=$(mktemp -d)
  trap 'kill "${xvfb:-}" 2>/dev/null; wait "${xvfb:-}" 2>/dev/null; rm -rf "$xtmp"' EXIT
  start_own_display "$xtmp"
  set +e
  DISPLAY="$display" XDG_RUNTIME_DIR="$xtmp/run" bash "$0" "$bin" "$probe"
  rc=$?
  set -e
  exit "$rc"
fi

# In a sanitizer build the window's system libraries (D-Bus, the GL driver,
# unloaded before exit) report leaks of their own; Corvane's memory is
# leak-checked by the unit tests, so only that check is off here.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

fail() { echo "FAIL: $*"; exit 1; }

# CORVANE_LAUNCHER runs the program where it can't run by itself (Wine for the
# Windows build).
start_program() {
  local attempt
  for attempt in 1 2 3; do
    # The prefix as tools/wine_run.sh takes it.
    if [ -n "${CORVANE_LAUNCHER:-}" ] &&
       ! wait_wine_desktop_gone "${WINEPREFIX:-$(dirname "$CORVANE_LAUNCHER")/../build/wineprefix}"; then
      fail "a Wine desktop process of the prefix still runs (pid, display: $wine_desktops); the program would take it for its own"
    fi
    ${CORVANE_LAUNCHER:+"$CORVANE_LAUNCHER"} "$bin" &
    pid=$!
    trap 'kill -9 "$pid" 2>/dev/null || true' EXIT
    find_window
    [ -n "$wid" ] && break
    # Under Wine the desktop process of the test before may still be going
    # away with its display, and the program then gets no window from it.
    # Only that case is tried again, after the desktop had time to go.
    [ -n "${CORVANE_LAUNCHER:-}" ] && ! kill -0 "$pid" 2>/dev/null || break
    wait "$pid" 2>/dev/null || true
    sleep 3
  done
  if [ -z "$wid" ]; then
    kill -0 "$pid" 2>/dev/null || fail "the program ended before its window appeared"
    fail "no window named Corvane"
  fi
  wait_drawn
  kill -0 "$pid" 2>/dev/null || fail "the program ended by itself"
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
}

# Number of pixels that aren't black in the window's 320 x 240 client area.
lit_pixels() { "$probe" lit "$wid"; }

# Waits (up to 30 s, for a loaded machine) until the first frame is on screen:
# the window exists before anything is drawn into it.
wait_drawn() {
  for _ in $(seq 1 150); do
    [ "$(lit_pixels)" -gt 10000 ] && return 0
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.2
  done
}

# Waits up to 15 s for the program to end and checks its exit code.
expect_exit() {
  local want="$1" code
  wait_exit
  trap - EXIT
  if [ -z "$code" ]; then kill -9 "$pid"; fail "the program did not end"; fi
  [ "$code" = "$want" ] || fail "exit code $code, want $want"
}
