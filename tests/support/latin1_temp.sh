#!/usr/bin/env bash
# Runs a Windows test executable under Wine with the system's temporary folder
# named in Latin-1 beyond ASCII, as a Windows user's is whose name has an
# umlaut (TMP=C:\Users\J\xF6rg\AppData\Local\Temp): every folder the tests make
# in it must be reached by the path the platform spells. The folder ("j\xF6rg")
# is made in a folder of this run's own, removed when the run passed and named
# when it failed, as the tests do with theirs.
#
# Wine takes TMP and TEMP from the prefix's registry, not from the caller's
# environment, so cmd sets them before it starts the executable, as a batch
# file of the user's would. The executable is started from its own folder by
# its bare name, so no quoting of cmd's is involved; test arguments must hold
# none of cmd's special characters (& | < > ^ ").
#   CORVANE_LAUNCHER=tools/wine_run.sh latin1_temp.sh build/win64/dialogs_tests.exe [test arguments...]
set -euo pipefail
exe="${1:?usage: $0 test-executable [test arguments...]}"
shift
launcher="${CORVANE_LAUNCHER:?CORVANE_LAUNCHER names the Wine launcher (tools/wine_run.sh)}"
out=$(mktemp -d)
# The Unix name in UTF-8, which Wine (in a UTF-8 locale: tools/wine_env.bash)
# reads as U+00F6, Latin-1 0xF6.
tmp="$out/j"$'\xc3\xb6'"rg"
mkdir "$tmp"
# The Unix root is Wine's drive Z:.
win="Z:${tmp//\//\\}"
log="$out/run.log"
rc=0
(cd "$(dirname "$exe")" && "$launcher" cmd /c "set TMP=$win&& set TEMP=$win&& $(basename "$exe") $*") >"$log" 2>&1 || rc=$?
cat "$log"
if [ "$rc" = 0 ] && ! grep -q '^\[  PASSED  \] [1-9]' "$log"; then
  echo "FAIL: no test ran"
  rc=1
fi
if [ "$rc" = 0 ]; then
  rm -rf "$out"
  echo "PASS: $(basename "$exe") $* with TMP and TEMP at $win"
else
  echo "FAIL: $(basename "$exe") with TMP and TEMP at $win (exit code $rc); the folder is kept: $out"
fi
exit "$rc"
