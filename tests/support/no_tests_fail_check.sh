#!/usr/bin/env bash
# Checks the check of no_tests_fail.sh: it passes on the project's presets,
# fails on a copy whose preset lacks "noTestsAction", and leaves the build tree
# of the folder it is started from as it was.
#   no_tests_fail_check.sh <ctest> <source folder>
set -uo pipefail
ctest="${1:?usage: $0 ctest source-folder}"
src="${2:?usage: $0 ctest source-folder}"
check="$src/tests/support/no_tests_fail.sh"
work=$(mktemp -d) || { echo "FAIL: no temporary folder could be made" >&2; exit 1; }
trap 'rm -rf "$work"' EXIT
rc=0

# Started from a folder that holds the presets and a ci tree with a log, as
# ctest starts it: the log stays as it is.
mkdir -p "$work/start/build/ci/Testing/Temporary"
cp "$src/CMakePresets.json" "$work/start/"
echo "the log of the running tests" >"$work/start/build/ci/Testing/Temporary/LastTest.log"
printf 'add_test(only_test "%s" --version)\n' "$ctest" >"$work/start/build/ci/CTestTestfile.cmake"
if ! (cd "$work/start" && bash "$check" "$ctest" "$src/CMakePresets.json" ci) >"$work/real.log" 2>&1; then
  echo "FAIL: the check fails on the project's presets:"; cat "$work/real.log"; rc=1
fi
if [ "$(cat "$work/start/build/ci/Testing/Temporary/LastTest.log")" != "the log of the running tests" ]; then
  echo "FAIL: the check changed the log of the tree it was started from"; rc=1
fi
if [ -e "$work/start/build/ci/Testing/Temporary/LastTestsFailed.log" ]; then
  echo "FAIL: the check wrote into the tree it was started from"; rc=1
fi

# Without the setting, ctest passes a run that finds nothing: the check must fail.
for preset in ci asan win64; do
  python3 - "$src/CMakePresets.json" "$work/$preset.json" "$preset" <<'PY'
import json, sys
src, dst, name = sys.argv[1:]
with open(src) as f:
    presets = json.load(f)
for p in presets["testPresets"]:
    if p["name"] == name:
        p.get("execution", {}).pop("noTestsAction", None)
with open(dst, "w") as f:
    json.dump(presets, f)
PY
  if (cd "$work" && bash "$check" "$ctest" "$work/$preset.json" "$preset") >"$work/$preset.log" 2>&1; then
    echo "FAIL: the check passes the preset $preset without noTestsAction:"; cat "$work/$preset.log"; rc=1
  fi
done
[ "$rc" = 0 ] && echo "PASS: no_tests_fail.sh tells the presets apart and leaves the running tree alone"
exit "$rc"
