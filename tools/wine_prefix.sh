#!/usr/bin/env bash
# Prepares and starts the Wine prefix the Windows tests run in (WINEPREFIX,
# default build/wineprefix), detached from the caller: Wine's services would
# otherwise inherit the caller's output and keep ctest waiting on it. The
# server stays up until `wineserver -k`, so each test skips Wine's start-up.
#
# Wine's own output goes to a log under the build folder
# (build/logs/wine-<prefix folder name>.log). A step that fails is tried once
# more, saying so; a step that fails twice ends the script with the step's
# name and the tail of the log.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=wine_env.bash
source "$here/wine_env.bash"
build="$(cd "$here/.." && pwd)/build"
# The prefix's desktop process must not stay on the caller's display: the
# window tests' programs, each on a display of its own, would take it for
# theirs and have no clipboard there.
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$build/logs"
log="$build/logs/wine-$(basename "$WINEPREFIX").log"
: >"$log"

give_up() {
  echo "wine prefix: $1" >&2
  if [ -s "$log" ]; then
    echo "-- the last lines of $log:" >&2
    tail -n 30 "$log" >&2
  fi
  exit 1
}

# Runs one step with its output in the log, in a session of its own (a
# program of it left running holds nothing of the caller's); once more if it
# fails, with "restart" after stopping the prefix's server and what the first
# try left running.
step() {
  local name="$1" restart="$2" attempt rc
  shift 2
  for attempt in 1 2; do
    echo "== $name (try $attempt): $*" >>"$log"
    set +e
    setsid "$@" </dev/null >>"$log" 2>&1
    rc=$?
    set -e
    [ "$rc" = 0 ] && return 0
    echo "== $name failed with exit code $rc" >>"$log"
    [ "$attempt" = 1 ] && echo "wine prefix: $name failed (exit code $rc); trying it once more" >&2
    if [ "$restart" = restart ]; then
      wineserver -k >>"$log" 2>&1 || true
      wineserver -w >>"$log" 2>&1 || true
    fi
  done
  give_up "$name failed twice (exit code $rc) in $WINEPREFIX"
}

mkdir -p "$WINEPREFIX" 2>>"$log" || give_up "can't make the prefix folder $WINEPREFIX"
[ -w "$WINEPREFIX" ] || give_up "the prefix folder $WINEPREFIX is not writable"
# A server of this prefix left from an earlier run would never let the wait
# below end; it is gone before Wine starts again, or the new start would meet
# it going away.
wineserver -k >>"$log" 2>&1 || true
wineserver -w >>"$log" 2>&1 || true
# Creating a prefix goes on in the background after wineboot returns; a
# window opened meanwhile may find no desktop. Let it all finish first.
step "creating the prefix (wineboot -i)" restart sh -c 'wineboot -i && wineserver -w'
# Then a server that persists, and the prefix's services started again.
step "starting a lasting server (wineserver -p)" restart wineserver -p
# Tried again with the lasting server kept.
step "starting the prefix's services (wineboot)" keep wineboot
# Without a display wineboot's desktop process gives up after a few seconds; a
# window opened before it has gone would get no desktop from it.
# shellcheck source=../tests/window/window_wait.bash
source "$here/../tests/window/window_wait.bash"
wait_wine_desktop_gone "$WINEPREFIX" ||
  echo "wine prefix: its desktop process still runs after 30 s (pid, display: $wine_desktops)" >&2
echo "wine prefix ready: $WINEPREFIX (Wine's output in $log)"
