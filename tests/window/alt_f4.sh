#!/usr/bin/env bash
# F4 alone leaves the program running; the left Alt key with F4 ends it with 0.
source "$(dirname "$0")/window_lib.bash"
start_program
xdotool key --clearmodifiers F4
sleep 0.3
kill -0 "$pid" 2>/dev/null || fail "F4 alone ended the program"
xdotool key --clearmodifiers alt+F4
expect_exit 0
echo "PASS: left Alt+F4 ended Corvane with exit code 0"
