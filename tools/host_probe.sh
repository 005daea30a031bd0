#!/usr/bin/env bash
# Makes sure the window tests of the Windows build have their helper: the
# window probe runs on the building machine, so it comes from the Linux ci
# build (build/ci). Builds it there when it is missing or stale (nothing to do
# after tools/test.sh has built the ci tree); a probe given elsewhere
# (CORVANE_HOST_PROBE) must exist already.
set -euo pipefail
probe="${1:?usage: $0 path/to/corvane_window_probe}"
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ "$probe" != "$root/build/ci/corvane_window_probe" ]; then
  [ -x "$probe" ] && exit 0
  echo "FAIL: no window probe at $probe (CORVANE_HOST_PROBE): build the target corvane_window_probe of a Linux build there"
  exit 1
fi
cd "$root"
if [ ! -f build/ci/build.ninja ]; then
  echo "Configuring the Linux ci build for the window probe"
  cmake --preset ci >/dev/null
fi
cmake --build --preset ci --target corvane_window_probe
