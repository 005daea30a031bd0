#!/usr/bin/env bash
# Builds Corvane and starts it. Without a display it runs under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh run
cmake --preset release
cmake --build --preset release --target corvane
if [ -z "${DISPLAY:-}" ]; then
  echo "No display found: starting Corvane under Xvfb (a virtual display)."
  exec xvfb-run -a -s "-screen 0 800x600x24 -noreset" ./build/release/corvane
fi
exec ./build/release/corvane
