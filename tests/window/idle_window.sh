#!/usr/bin/env bash
# The real program left alone shows exactly the frame the headless backend
# draws for the same date and time, although it presents only frames that
# change; a window that is unmapped and mapped again gets that frame back; a
# click on the convert button still shows its result at once.
source "$(dirname "$0")/window_lib.bash"

# The program shows the local date and time of its start, to the second: the
# window must show the idle frame of one of the seconds around the start.
t0=$(date +%s)
start_program
t1=$(date +%s)
expected=""
for ((t = t0; t <= t1; t++)); do
  expected+="$("$probe" frame "$(date -d "@$t" '+%Y-%m-%d %H:%M:%S')")"$'\n'
done

# The pointer rests where the headless frame has it, so no hover differs.
xdotool mousemove --window "$wid" 300 232
window_frame() { "$probe" region "$wid" 0 0 320 240; }
shows_idle_frame() { grep -qx "$(window_frame)" <<<"$expected"; }
# Polls up to 30 s (a loaded machine is slow) until the window shows it.
wait_idle_frame() {
  for _ in $(seq 1 150); do
    shows_idle_frame && return 0
    kill -0 "$pid" 2>/dev/null || fail "the program ended by itself"
    sleep 0.2
  done
  fail "$1"
}

wait_idle_frame "the window does not show the headless idle frame"
# Left alone for a while, it still shows that frame.
sleep 3
shows_idle_frame || fail "after idling, the window shows another frame than the headless one"

# The window's contents are lost while it is unmapped; the same frame comes back.
xdotool windowunmap --sync "$wid"
xdotool windowmap --sync "$wid"
wait_idle_frame "after mapping the window again, it does not show the idle frame"

# A click converts and shows the result at once, though nothing was presented
# for seconds.
read -r x y w h < <("$probe" layout convert1)
result_box=$("$probe" layout result1)
# shellcheck disable=SC2086
before=$("$probe" region "$wid" $result_box)
xdotool mousemove --window "$wid" $((x + w / 2)) $((y + h / 2)) click 1
changed=""
for _ in $(seq 1 150); do
  # shellcheck disable=SC2086
  if [ "$("$probe" region "$wid" $result_box)" != "$before" ]; then changed=1; break; fi
  sleep 0.2
done
[ -n "$changed" ] || fail "the result field did not change after the click"

xdotool key --clearmodifiers Escape
expect_exit 0
echo "PASS: idle window equals the headless frame, comes back after a remap, and a click shows its result"
