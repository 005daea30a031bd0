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
# Creating a prefix goes on in the background after wineboot returns; a
# window opened meanwhile may find no desktop. Let it all finish first.
setsid wineboot -i </dev/null >/dev/null 2>&1
wineserver -w
# Then a server that persists, and the prefix's services started again.
setsid wineserver -p </dev/null >/dev/null 2>&1
setsid wineboot </dev/null >/dev/null 2>&1
echo "wine prefix ready: $WINEPREFIX"
