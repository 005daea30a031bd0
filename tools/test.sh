#!/usr/bin/env bash
# Builds everything and runs every test (the CI entry point).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake --preset ci
cmake --build --preset ci
ctest --preset ci
