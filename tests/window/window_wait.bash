# Waiting for the program's window and for its end (sourced by window_lib.bash,
# tools/soak.sh and tools/idle_bench.sh). Both expect the program's process id
# in $pid. And a virtual X display of one's own to run it in.

# Starts Xvfb with its files in the folder $1: sets $xvfb (its process id) and
# $display (":N"), and makes $1/run a runtime folder for Mesa and SDL. Exits
# with a message when the server does not come up. Our own server rather than
# xvfb-run -a: that one picks a display number by looking for lock files, which
# runs started side by side can race for. With -displayfd the server takes a
# free number itself and writes it down once it accepts connections. -noreset:
# without it the server resets each time its last client leaves (a finished
# xdotool call), and refuses the connections that arrive meanwhile, the
# program's own among them.
start_own_display() {
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$1/display" 2>"$1/log" &
  xvfb=$!
  for _ in $(seq 1 300); do
    [ -s "$1/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  if ! [ -s "$1/display" ]; then
    echo "FAIL: the virtual display did not start"; cat "$1/log"; exit 1
  fi
  display=":$(head -n1 "$1/display")"
  mkdir -m 700 "$1/run"
}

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

# Waits up to 30 s until no Wine desktop process (explorer.exe) of the prefix
# $1 runs: a program started meanwhile would take it as its desktop, and one
# started for another display (a test before whose display is going away, or
# a live one) gives the program no window or no clipboard on its own display.
# Returns 1 when one still runs; $wine_desktops then says which ("pid display").
wait_wine_desktop_gone() {
  local prefix p v
  prefix=$(realpath -m "$1")
  for _ in $(seq 1 300); do
    wine_desktops=""
    for p in $(pgrep -f 'explorer\.exe' || true); do
      v=$({ tr '\0' '\n' <"/proc/$p/environ"; } 2>/dev/null | sed -n 's/^WINEPREFIX=//p')
      [ -n "$v" ] && [ "$(realpath -m "$v")" = "$prefix" ] &&
        wine_desktops+="$p $({ tr '\0' '\n' <"/proc/$p/environ"; } 2>/dev/null | sed -n 's/^DISPLAY=//p'); "
    done
    [ -z "$wine_desktops" ] && return 0
    sleep 0.1
  done
  return 1
}
