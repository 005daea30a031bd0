#!/usr/bin/env bash
# Copy and paste through the X clipboard, as another program sees it: Ctrl+C
# on the first page's date fields and on the result field after a conversion
# puts their texts on the clipboard; that value, put back on the clipboard by
# xclip with a unit behind it, pasted into the second page's value field with
# Ctrl+V and converted, gives the same date again. ESC then ends the program.
source "$(dirname "$0")/window_lib.bash"
start_program
# The widgets' boxes ("x y w h") as the program lays them out.
ids=(tab day1 month1 year1 hour1 convert1 result1 value convert2 day2 month2 year2 hour2)
mapfile -t boxes < <("$probe" layout "${ids[@]}")
declare -A box
for i in "${!ids[@]}"; do box[${ids[i]}]=${boxes[i]}; done

# Every step waits for what it does to show, so no fixed pause decides the
# order of clicks and keys on a loaded machine.
region() { "$probe" region "$wid" ${box[$1]}; }
# Waits up to 30 s until the box of $1 looks other than $2.
wait_changed() {
  for _ in $(seq 1 150); do
    [ "$(region "$1")" != "$2" ] && return 0
    kill -0 "$pid" 2>/dev/null || fail "the program ended"
    sleep 0.2
  done
  return 1
}
# Clicks the point (x, y) and waits until the box of $3 changes (a text field
# shows its text selected once it has the focus). The pointer stays there:
# moved on at once, it could take the release elsewhere.
click_until_changed() {
  local before
  before=$(region "$3")
  xdotool mousemove --window "$wid" "$1" "$2" click 1
  wait_changed "$3" "$before" || fail "$3 did not change after a click at $1,$2"
}
click_field() {
  local x y w h
  read -r x y w h <<<"${box[$1]}"
  click_until_changed $((x + w / 2)) $((y + h / 2)) "$1"
}
clip_put() { printf '%s' "$1" | xclip -selection clipboard >/dev/null 2>&1; }
clip_get() { timeout 10 xclip -o -selection clipboard 2>/dev/null || true; }
# Selects a field by a click and copies it with Ctrl+C; $copied is what the
# clipboard holds then.
copy_field() {
  clip_put "(nothing copied)"
  click_field "$1"
  # Held until the copy shows, as a person holds them for a moment.
  xdotool keydown ctrl keydown c
  local got=""
  for _ in $(seq 1 150); do
    got=$(clip_get)
    [ -n "$got" ] && [ "$got" != "(nothing copied)" ] && break
    sleep 0.2
  done
  xdotool keyup c keyup ctrl
  [ "$got" != "(nothing copied)" ] || fail "Ctrl+C put nothing of $1 on the clipboard"
  copied="$got"
}

copy_field day1; day=$copied
copy_field month1; month=$copied
copy_field year1; year=$copied
copy_field hour1; hour=$copied
[[ "$day$month$year$hour" =~ ^[0-9]+$ ]] || fail "copied date '$day' '$month' '$year' '$hour'"

read -r x y w h <<<"${box[convert1]}"
click_until_changed $((x + w / 2)) $((y + h / 2)) result1
copy_field result1; mjd=$copied
[[ "$mjd" =~ ^[0-9]+(\.[0-9]+)?$ ]] || fail "copied result '$mjd'"

# The second page's tab (behind the first one's text), then its empty value
# field, into which xclip's text is pasted.
read -r x y w h <<<"${box[tab]}"
click_until_changed $((x + 125)) $((y + h / 2)) value
clip_put "$mjd MJD"
click_field value
# Held until the field shows the number alone, caret behind it (its blinking
# caret would make any other change a poor sign).
want=$("$probe" expect value "$mjd" focused)
xdotool keydown ctrl keydown v
pasted=""
for _ in $(seq 1 150); do
  grep -qx "$(region value)" <<<"$want" && { pasted=1; break; }
  sleep 0.2
done
xdotool keyup v keyup ctrl
[ -n "$pasted" ] || fail "the value field does not show $mjd after Ctrl+V"
read -r x y w h <<<"${box[convert2]}"
click_until_changed $((x + w / 2)) $((y + h / 2)) day2

for f in day month year hour; do
  copy_field "${f}2"
  [ "$((10#$copied))" = "$((10#${!f}))" ] || fail "$f after the round trip: '$copied', want '${!f}'"
done

xdotool key --clearmodifiers Escape
expect_exit 0
echo "PASS: $day.$month.$year $hour h copied as $mjd, pasted back through xclip and converted to the same date"
