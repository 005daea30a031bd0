#!/usr/bin/env bash
# A copy of the program in a folder named beyond Latin-1 (as a user profile
# C:\Users\Łukasz\... is), started from another folder that holds a different
# font under the same name, draws with the font of its own Media/.
bin_in="${1:?usage: $0 path/to/corvane path/to/corvane_window_probe}"
if [ -z "${CORVANE_MOVED:-}" ]; then
  # The library re-runs this script inside a virtual display with the copy,
  # from the other folder.
  script="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
  source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
  moved=$(mktemp -d)
  trap 'rm -rf "$moved"' EXIT
  home="$moved/Łódź"
  mkdir -p "$home" "$moved/elsewhere/Media"
  cp "$bin_in" "$home/"
  cp -r "$(dirname "$bin_in")/Media" "$home/"
  cp "$source_dir/tests/frame/golden/small_dialog.png" "$moved/elsewhere/Media/smalfont.png"
  cd "$moved/elsewhere"
  CORVANE_MOVED=1 bash "$script" "$home/$(basename "$bin_in")" "${2:-}"
  exit $?
fi
source "$(dirname "$0")/window_lib.bash"
start_program

# The button's caption as the program draws it with Media/smalfont.png.
box=$("$probe" layout convert1)
want=$("$probe" expect convert1 "Convert To Modified Julian Date value")
now=""
for _ in $(seq 1 50); do
  # shellcheck disable=SC2086
  now=$("$probe" region "$wid" $box)
  [ "$now" = "$want" ] && break
  sleep 0.2
done
[ "$now" = "$want" ] || fail "the caption is not drawn with the program's own font (from the working folder?)"

xdotool key --clearmodifiers Escape
expect_exit 0
echo "PASS: started from elsewhere, the program in a folder named beyond Latin-1 drew with its own font"
