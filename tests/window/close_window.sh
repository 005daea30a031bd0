#!/usr/bin/env bash
# Closing the window (the window manager's close request) ends the program with 0.
source "$(dirname "$0")/window_lib.bash"
start_program
"$probe" close "$wid"
expect_exit 0
echo "PASS: closing the window ended Corvane with exit code 0"
