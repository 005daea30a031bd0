#!/usr/bin/env bash
# Fails when a production file (calendar/, tavix/, app/, platform/) differs from
# what .clang-format makes of it, and shows where; `clang-format -i <file>`
# mends it. The formatter is Debian's clang-format, so every machine agrees.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -- 'calendar/*.cpp' 'calendar/*.h' 'tavix/*.cpp' 'tavix/*.h' \
                                      'app/*.cpp' 'app/*.h' 'platform/*.cpp' 'platform/*.h')
[ ${#files[@]} -gt 0 ] || { echo "check_format: no production files found (not a git checkout?)"; exit 1; }
clang-format --version
clang-format --dry-run --Werror "${files[@]}"
echo "check_format: ${#files[@]} files formatted"
