#!/usr/bin/env bash
# Prepares and starts the Wine prefix the Windows tests run in (WINEPREFIX,
# default build/wineprefix), detached from the caller: Wine's services would
# otherwise inherit the caller's output and keep ctest waiting on it. The
# server stays up until `wineserver -k`, so each test skips Wine's start-up.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export WINEPREFIX="${WINEPREFIX:-$here/../build/wineprefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
mkdir -p "$WINEPREFIX"
# A server of this prefix left from an earlier run would never let the wait
# below end.
wineserver -k 2>/dev/null || true
# Creating a prefix goes on in the background after wineboot returns; a
# window opened meanwhile may find no desktop. Let it all finish first.
setsid wineboot -i </dev/null >/dev/null 2>&1
wineserver -w
# Then a server that persists, and the prefix's services started again.
setsid wineserver -p </dev/null >/dev/null 2>&1
setsid wineboot </dev/null >/dev/null 2>&1
# Without a display wineboot's desktop process gives up after a few seconds; a
# window opened before it has gone would get no desktop from it.
ours() { { tr '\0' '\n' <"/proc/$1/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"; }
for _ in $(seq 1 300); do
  busy=""
  for p in $(pgrep -f 'explorer\.exe' || true); do ours "$p" && busy=1; done
  [ -z "$busy" ] && break
  sleep 0.1
done
echo "wine prefix ready: $WINEPREFIX"
