#!/usr/bin/env bash
# Without Media/smalfont.png beside it the program still runs, drawing with its
# built-in font, and ESC ends it with exit code 0.
bin_in="${1:?usage: $0 path/to/corvane path/to/corvane_window_probe}"
if [ -z "${CORVANE_ALONE:-}" ]; then
  # A copy of the program with no Media/ folder beside it; the library then
  # re-runs this script inside a virtual display with that copy.
  alone=$(mktemp -d)
  name=$(basename "$bin_in")
  cp "$bin_in" "$alone/$name"
  trap 'rm -rf "$alone"' EXIT
  CORVANE_ALONE=1 bash "$0" "$alone/$name" "${2:-}"
  exit $?
fi
source "$(dirname "$0")/window_lib.bash"
[ ! -e "$(dirname "$bin")/Media/smalfont.png" ] || fail "the font file is there"
start_program

inked=$(lit_pixels)
[ "$inked" -gt 10000 ] || fail "the window is nearly black ($inked lit pixels)"

xdotool key --clearmodifiers Escape
expect_exit 0
echo "PASS: without its font file the program ran and drew; ESC ended it with 0"
