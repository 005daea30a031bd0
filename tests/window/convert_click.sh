#!/usr/bin/env bash
# The real program converts what the user typed: 1 January 2000, 12 o'clock,
# typed into the first page's fields, and a click on "Convert To Modified Julian
# Date value" show 51544.5 in the result field, pixel for pixel as the program
# draws that text on its headless backend; ESC then ends it with exit code 0.
source "$(dirname "$0")/window_lib.bash"
start_program

# The widgets' boxes ("x y w h") as the program lays them out.
ids=(day1 month1 year1 hour1 convert1 result1)
mapfile -t boxes < <("$probe" layout "${ids[@]}")
declare -A box
for i in "${!ids[@]}"; do box[${ids[i]}]=${boxes[i]}; done

# The pointer rests where the headless picture has it, so no hover differs.
park() { xdotool mousemove --window "$wid" 300 232; }
region() { "$probe" region "$wid" ${box[$1]}; }
click_on() {
  local x y w h
  read -r x y w h <<<"${box[$1]}"
  xdotool mousemove --window "$wid" $((x + w / 2)) $((y + h / 2)) click 1
  park
}

# Waits up to 30 s (a loaded machine is slow) until the box of $1 shows one of
# the digests in $2 (one a line); with $3 = "changed", until it no longer shows $2.
wait_for() {
  local now=""
  for _ in $(seq 1 150); do
    now=$(region "$1")
    if [ "${3:-}" = changed ]; then [ "$now" != "$2" ] && return 0
    else grep -qx "$now" <<<"$2" && return 0; fi
    kill -0 "$pid" 2>/dev/null || fail "the program ended"
    sleep 0.2
  done
  fail "$1 shows $now, want ${3:-}$(tr '\n' ' ' <<<"$2")"
}

# A click focuses the field with its text selected; the typed text replaces
# it. The next click waits until the field shows the whole text, since a
# click that moves the focus drops what was typed and not yet taken.
type_into() {
  park
  local before
  before=$(region "$1")
  click_on "$1"
  wait_for "$1" "$before" changed
  xdotool type --delay 1 "$2"
  wait_for "$1" "$("$probe" expect "$1" "$2" focused)"
}

type_into day1 1
type_into month1 1
type_into year1 2000
type_into hour1 12
click_on convert1
wait_for result1 "$("$probe" expect result1 51544.5)"

xdotool key --clearmodifiers Escape
expect_exit 0
echo "PASS: 1.1.2000 12h typed and converted shows 51544.5; ESC ended it with 0"
