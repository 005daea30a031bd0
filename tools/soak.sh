#!/usr/bin/env bash
# Soak test (not part of CI): the real program in a virtual X display for the
# given number of minutes, fed random clicks, drags, typing and editing keys
# inside its window through xdotool. Reports crashes (exit code or signal) and
# the growth of the resident set between the end of the warm-up and the end.
#
#   bash tools/soak.sh MINUTES [PROGRAM]      PROGRAM defaults to build/release/corvane
#
# Environment: SOAK_SEED (random seed, printed so a run can be repeated),
# SOAK_LOG_DIR (default build/soak), SOAK_MAX_GROWTH_KB (default 1024).
# Exit status: 0 when the program survived, answered ESC with exit code 0 and
# grew by less than SOAK_MAX_GROWTH_KB; 1 otherwise; 2 for a usage error.
#
# ESC and Alt+F4 end the program by design, so neither is ever sent (no Alt at
# all) until the final ESC that checks the program still answers.
set -euo pipefail

minutes="${1:-}"
if ! [[ "$minutes" =~ ^[0-9]+([.][0-9]+)?$ ]]; then
  echo "usage: $0 MINUTES [PROGRAM]" >&2
  exit 2
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="${2:-$root/build/release/corvane}"
[ -x "$bin" ] || { echo "soak: no program at $bin (cmake --preset release && cmake --build --preset release)" >&2; exit 2; }
bin="$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")"

if [ -z "${DISPLAY:-}" ] || [ -z "${CORVANE_SOAK_IN_XVFB:-}" ]; then
  export CORVANE_SOAK_IN_XVFB=1
  # -noreset: the server must not reset between two xdotool calls while the
  # program connects.
  exec xvfb-run -a -s "-screen 0 800x600x24 -noreset" bash "$0" "$minutes" "$bin"
fi

log_dir="${SOAK_LOG_DIR:-$root/build/soak}"
mkdir -p "$log_dir"
seed="${SOAK_SEED:-$(( $(date +%s) % 32768 ))}"
max_growth_kb="${SOAK_MAX_GROWTH_KB:-1024}"
RANDOM=$seed

total_s=$(awk -v m="$minutes" 'BEGIN { printf "%d", m * 60 }')
# Warm-up: the same random input, long enough for caches, fonts and the
# allocator to settle before the first RSS sample.
warm_s=$(( total_s / 10 ))
(( warm_s > 60 )) && warm_s=60
(( warm_s < 5 )) && warm_s=5

rss_log="$log_dir/rss.tsv"
prog_log="$log_dir/program.log"
: >"$rss_log"

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0; }

# Starts from its own folder like a user would, so Media/ is found.
(cd "$(dirname "$bin")" && exec "$bin") >"$prog_log" 2>&1 &
pid=$!
trap 'kill -9 "$pid" 2>/dev/null || true' EXIT

# shellcheck source=../tests/window/window_wait.bash
source "$root/tests/window/window_wait.bash"
find_window
if [ -z "$wid" ]; then
  echo "soak: FAIL: no window named Corvane appeared"
  cat "$prog_log"
  exit 1
fi
xdotool windowfocus --sync "$wid" 2>/dev/null || true
sleep 0.5

W=320
H=240
# Typed bytes: what the number fields see in real use plus letters, blanks and
# punctuation a careless user adds.
chars='0123456789012345678901234567890123456789....----++eeEE  ,:/abcxyzQZ'
keys=(BackSpace BackSpace BackSpace Delete Delete Left Right Up Down Home End Tab shift+Tab Return KP_Enter
      shift+Left shift+Right shift+Home shift+End Insert Page_Up Page_Down)

declare -A count=([click]=0 [double]=0 [drag]=0 [text]=0 [key]=0 [hold]=0)

act() {
  local r=$(( RANDOM % 100 ))
  if (( r < 40 )); then
    xdotool mousemove --window "$wid" $(( RANDOM % W )) $(( RANDOM % H )) click 1
    count[click]=$(( count[click] + 1 ))
  elif (( r < 45 )); then
    xdotool mousemove --window "$wid" $(( RANDOM % W )) $(( RANDOM % H )) click --repeat 2 --delay 60 1
    count[double]=$(( count[double] + 1 ))
  elif (( r < 52 )); then
    local x=$(( RANDOM % W )) y=$(( RANDOM % H )) x2=$(( RANDOM % W )) y2=$(( RANDOM % H ))
    xdotool mousemove --window "$wid" "$x" "$y" mousedown 1 sleep 0.05 \
      mousemove --window "$wid" $(( (x + x2) / 2 )) $(( (y + y2) / 2 )) sleep 0.05 \
      mousemove --window "$wid" "$x2" "$y2" sleep 0.05 mouseup 1
    count[drag]=$(( count[drag] + 1 ))
  elif (( r < 77 )); then
    local n=$(( RANDOM % 10 + 1 )) s="" i
    for (( i = 0; i < n; i++ )); do s+="${chars:$(( RANDOM % ${#chars} )):1}"; done
    xdotool type --delay 12 -- "$s"
    count[text]=$(( count[text] + 1 ))
  elif (( r < 97 )); then
    xdotool key --delay 12 -- "${keys[$(( RANDOM % ${#keys[@]} ))]}"
    count[key]=$(( count[key] + 1 ))
  else
    # Held long enough for the key repeat to start.
    local k=BackSpace
    (( RANDOM % 2 )) && k=Right
    xdotool keydown "$k" sleep 0.7 keyup "$k"
    count[hold]=$(( count[hold] + 1 ))
  fi
}

crashed() {
  local code=0
  set +e; wait "$pid"; code=$?; set -e
  trap - EXIT
  if (( code > 128 )); then
    echo "soak: FAIL: the program died from signal $(kill -l $(( code - 128 )) 2>/dev/null || echo $(( code - 128 ))) after $1 s"
  else
    echo "soak: FAIL: the program ended with exit code $code after $1 s"
  fi
  echo "soak: seed $seed; last lines of $prog_log:"
  tail -n 20 "$prog_log"
  exit 1
}

start=$SECONDS
rss_start=""
next_sample=0
echo "soak: $minutes min on $bin (pid $pid), seed $seed, warm-up ${warm_s} s; log in $log_dir"
while (( SECONDS - start < total_s )); do
  act 2>/dev/null || true
  kill -0 "$pid" 2>/dev/null || crashed $(( SECONDS - start ))
  elapsed=$(( SECONDS - start ))
  if [ -z "$rss_start" ] && (( elapsed >= warm_s )); then
    rss_start=$(rss_kb)
    echo "soak: RSS after warm-up: $rss_start kB"
  fi
  if (( elapsed >= next_sample )); then
    printf '%d\t%s\n' "$elapsed" "$(rss_kb)" >>"$rss_log"
    next_sample=$(( elapsed + 10 ))
  fi
  sleep 0.0$(( RANDOM % 5 ))
done
sleep 1
kill -0 "$pid" 2>/dev/null || crashed $(( SECONDS - start ))
rss_end=$(rss_kb)
printf '%d\t%s\n' "$(( SECONDS - start ))" "$rss_end" >>"$rss_log"
rss_max=$(awk 'BEGIN { m = 0 } $2 > m { m = $2 } END { print m }' "$rss_log")
[ -n "$rss_start" ] || rss_start=$rss_end
growth=$(( rss_end - rss_start ))
actions=0
for k in "${!count[@]}"; do actions=$(( actions + count[$k] )); done

# The program must still answer: ESC ends it with exit code 0.
xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key Escape
wait_exit
trap - EXIT
[ -n "$code" ] || { kill -9 "$pid" 2>/dev/null || true; code="none (did not end on ESC)"; }

echo "soak: $actions actions in $(( SECONDS - start )) s: ${count[click]} clicks, ${count[double]} double clicks," \
     "${count[drag]} drags, ${count[text]} typed texts, ${count[key]} keys, ${count[hold]} held keys"
echo "soak: RSS start $rss_start kB, end $rss_end kB, growth $growth kB, max $rss_max kB (samples in $rss_log)"
echo "soak: no crash; exit code after ESC: $code"
if [ "$code" != 0 ] || (( growth >= max_growth_kb )); then
  echo "soak: FAIL (seed $seed)"
  exit 1
fi
echo "soak: PASS (seed $seed)"
