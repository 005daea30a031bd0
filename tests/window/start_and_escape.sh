#!/usr/bin/env bash
# The real program in a virtual display: a window captioned Corvane with a
# 320 x 240 client area; ESC ends it with exit code 0.
source "$(dirname "$0")/window_lib.bash"
start_program
info=$(xwininfo -id "$wid")
width=$(awk '/^ *Width:/ {print $2}' <<<"$info")
height=$(awk '/^ *Height:/ {print $2}' <<<"$info")
[ "$width" = 320 ] && [ "$height" = 240 ] || fail "client area ${width}x${height}, want 320x240"
name=$(xdotool getwindowname "$wid")
[ "$name" = Corvane ] || fail "caption '$name'"
xdotool key --clearmodifiers Escape
expect_exit 0
echo "PASS: 320x240 window 'Corvane'; ESC ended it with exit code 0"
