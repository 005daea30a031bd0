# Waiting for the program's window and for its end (sourced by window_lib.bash
# and tools/soak.sh). Both expect the program's process id in $pid.

# Sets $wid to the window named Corvane; "" when none appeared within 30 s or
# the program ended first. The time is generous because the tests run side
# by side on small machines, where starting the GL driver alone can take seconds.
find_window() {
  wid=""
  for _ in $(seq 1 300); do
    wid=$(xdotool search --name '^Corvane$' 2>/dev/null | head -n1 || true)
    [ -n "$wid" ] && return 0
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
}

# Waits up to 15 s for the program to end; sets $code to its exit code, "" when
# it still runs.
wait_exit() {
  code=""
  for _ in $(seq 1 150); do
    if ! kill -0 "$pid" 2>/dev/null; then
      set +e; wait "$pid"; code=$?; set -e
      return 0
    fi
    sleep 0.1
  done
}
