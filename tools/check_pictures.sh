#!/usr/bin/env bash
# Draws the README's pictures with the given corvane_screenshots and checks
# that they are pixel for pixel the ones in docs/. CORVANE_LAUNCHER runs a
# program that can't run by itself (Wine for the Windows build), which sees
# the Unix folders under CORVANE_PATH_PREFIX (Wine's drive "Z:").
set -euo pipefail
exe="${1:?usage: $0 path/to/corvane_screenshots source-dir}"
src="${2:?usage: $0 path/to/corvane_screenshots source-dir}"
prefix="${CORVANE_PATH_PREFIX:-}"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# The source folder is the current one: under Wine a path beyond Latin-1 would
# not reach the program's arguments.
(cd "$src" && ${CORVANE_LAUNCHER:+"$CORVANE_LAUNCHER"} "$exe" . "$prefix$out")
python3 "$src/tools/same_pictures.py" "$src/docs" "$out" page1.png page2.png error.png
