#!/usr/bin/env bash
# The real program converts on a click: clicking "Convert To Modified Julian Date
# value" writes the result field and leaves the date fields as they were; ESC
# then ends the program with exit code 0.
source "$(dirname "$0")/window_lib.bash"
start_program

region() { python3 "$here/xwd_region.py" "$1" "$2" "$3" "$4" "$5" | cut -d' ' -f1; }
shot() {
  xdotool mousemove --window "$wid" 300 232
  sleep 0.4
  xwd -silent -id "$wid" -out "$1"
}
tmp=$(mktemp -d)
trap 'kill -9 "$pid" 2>/dev/null || true; rm -rf "$tmp"' EXIT

# Boxes of the first page's layout: the button, the result field, the day field.
shot "$tmp/before.xwd"
result_before=$(region "$tmp/before.xwd" 155 166 128 19)
xdotool mousemove --window "$wid" 160 155 click 1
# The new result shows within a few frames; a loaded machine may need seconds.
changed=""
for _ in $(seq 1 30); do
  shot "$tmp/after.xwd"
  if [ "$(region "$tmp/after.xwd" 155 166 128 19)" != "$result_before" ]; then changed=1; break; fi
done
[ -n "$changed" ] || fail "the result field did not change after the click"
[ "$(region "$tmp/before.xwd" 54 105 45 19)" = "$(region "$tmp/after.xwd" 54 105 45 19)" ] ||
  fail "the day field changed"

xdotool key --clearmodifiers Escape
expect_exit 0
echo "PASS: a click on the convert button filled the result field; ESC ended it with 0"
