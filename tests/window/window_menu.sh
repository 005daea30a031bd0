#!/usr/bin/env bash
# Alt+Space opens the window menu (Move, Minimise, Close) as in every Windows
# program. ESC closes the menu and a second ESC leaves the menu's keyboard mode,
# neither reaching the program; the keys that opened the menu are not left
# held: F4 alone afterwards leaves the program running. A last ESC ends it with 0.
source "$(dirname "$0")/window_lib.bash"
start_program

# The program's windows that show, its main window left out.
popups() { xdotool search --onlyvisible --class 'corvane' 2>/dev/null | grep -vx "$wid" | sort || true; }
# Waits up to 10 s until popups() answers other than $1.
popups_change() {
  local now
  for _ in $(seq 1 50); do
    now=$(popups)
    [ "$now" != "$1" ] && return 0
    kill -0 "$pid" 2>/dev/null || fail "the program ended"
    sleep 0.2
  done
  return 1
}
# Fails when the program ends within $1 seconds (ending takes Wine a moment).
still_running_after() {
  for _ in $(seq 1 $(($1 * 5))); do
    kill -0 "$pid" 2>/dev/null || fail "$2"
    sleep 0.2
  done
}

before=$(popups)
xdotool key --clearmodifiers alt+space
popups_change "$before" || fail "Alt+Space opened no window menu"
menu=$(comm -13 <(echo "$before") <(popups) | head -n1)
[ -n "$menu" ] || fail "Alt+Space closed a window instead of opening one"
eval "$(xdotool getwindowgeometry --shell "$menu")"
[ "$WIDTH" -ge 50 ] && [ "$HEIGHT" -ge 50 ] || fail "the new window is ${WIDTH}x$HEIGHT, no menu"

with_menu=$(popups)
xdotool key --clearmodifiers Escape
popups_change "$with_menu" || fail "ESC left the window menu open"
xdotool key --clearmodifiers Escape
still_running_after 2 "ESC in the window menu's keyboard mode ended the program"
xdotool key --clearmodifiers F4
still_running_after 3 "F4 alone after the window menu ended the program: Alt was left held"
xdotool key --clearmodifiers Escape
expect_exit 0
echo "PASS: Alt+Space opened the window menu, ESC twice closed it, F4 alone did nothing, ESC ended Corvane with 0"
