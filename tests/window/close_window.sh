#!/usr/bin/env bash
# Closing the window (the window manager's close request) ends the program with 0.
source "$(dirname "$0")/window_lib.bash"
start_program
python3 "$here/wm_close.py" "$wid"
expect_exit 0
echo "PASS: closing the window ended Corvane with exit code 0"
