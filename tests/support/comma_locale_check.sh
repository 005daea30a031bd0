#!/usr/bin/env bash
# Checks tools/comma_locale.sh: from a build folder whose path holds ':' (which
# LOCPATH can't name) the locale is made where --where says and has a decimal
# comma; two runs at once on an empty folder both succeed and leave one working
# locale, again and again.
#   comma_locale_check.sh <source folder> [rounds]
set -uo pipefail
src="${1:?usage: $0 source-folder [rounds]}"
rounds="${2:-3}"
script="$src/tools/comma_locale.sh"
work=$(mktemp -d) || { echo "FAIL: no temporary folder could be made" >&2; exit 1; }
trap 'rm -rf "$work"' EXIT
# The locale that a build folder with ':' keeps in the cache folder stays in ours.
export XDG_CACHE_HOME="$work/cache"
rc=0
has_comma() { [ "$(LOCPATH="$1" LC_ALL=de_DE.UTF-8 locale decimal_point 2>&1)" = "," ]; }

build="$work/a:b/build"
mkdir -p "$build"
if ! bash "$script" "$build" >"$work/colon.log" 2>&1; then
  echo "FAIL: no locale for a build folder under 'a:b':"; cat "$work/colon.log"; rc=1
fi
where=$(bash "$script" --where "$build")
if [[ "$where" == *:* ]] || ! has_comma "$where"; then
  echo "FAIL: the locale for a build folder under 'a:b' is not in '$where' or has no decimal comma"; rc=1
fi

for round in $(seq "$rounds"); do
  build="$work/round$round"
  mkdir -p "$build"
  bash "$script" "$build" >"$work/$round.1.log" 2>&1 & first=$!
  bash "$script" "$build" >"$work/$round.2.log" 2>&1 & second=$!
  for run in 1 2; do
    pid=$first; [ "$run" = 2 ] && pid=$second
    if ! wait "$pid"; then
      echo "FAIL: round $round, run $run of two at once failed:"; cat "$work/$round.$run.log"; rc=1
    fi
  done
  if ! has_comma "$build/locale"; then echo "FAIL: round $round left no working locale"; rc=1; fi
  leftover=$(find "$build/locale" -mindepth 1 -maxdepth 1 ! -name de_DE.UTF-8)
  if [ -n "$leftover" ]; then echo "FAIL: round $round left $leftover"; rc=1; fi
done
[ "$rc" = 0 ] && echo "PASS: the comma locale is made under 'a:b' and by two runs at once ($rounds rounds)"
exit "$rc"
