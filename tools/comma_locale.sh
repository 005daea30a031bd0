#!/usr/bin/env bash
# Makes the German locale (a decimal comma) for a build tree's tests, which
# show that numbers read and write the same whatever the user's locale says.
# They find it through LOCPATH, so neither root nor a system locale is needed.
#   comma_locale.sh <build folder>           makes it, unless it is there already
#   comma_locale.sh --where <build folder>   prints the folder that holds it
# The folder is <build folder>/locale. LOCPATH is a ':'-separated list, so where
# that path holds a ':' the locale is kept in the user's cache folder instead,
# in a folder of that build tree's own.
set -euo pipefail
usage="usage: $0 [--where] build-folder"
where_only=0
if [ "${1:-}" = --where ]; then where_only=1; shift; fi
build="${1:?$usage}"
case "$build" in /*) ;; *) build="$PWD/$build" ;; esac
name=de_DE.UTF-8

locale_folder() {
  if [[ "$build" != *:* ]]; then
    echo "$build/locale"
    return
  fi
  local cache="${XDG_CACHE_HOME:-${HOME:+$HOME/.cache}}"
  if [ -z "$cache" ] || [[ "$cache" == *:* ]]; then
    echo "comma locale: the build folder's path holds ':', which LOCPATH can't name, and the cache" \
      "folder to keep the locale in instead (XDG_CACHE_HOME, else HOME/.cache) is '$cache':" \
      "set XDG_CACHE_HOME to a folder whose path has no ':'" >&2
    return 1
  fi
  echo "$cache/corvane/locale-$(printf '%s' "$build" | md5sum | cut -c1-16)"
}
dir=$(locale_folder)
if [ "$where_only" = 1 ]; then
  echo "$dir"
  exit 0
fi

decimal_point() { LOCPATH="$1" LC_ALL="$name" locale decimal_point 2>&1; }
has_comma() { [ "$(decimal_point "$1")" = "," ]; }
has_comma "$dir" && exit 0

fail() {
  echo "comma locale: $name could not be made in $dir: $*" >&2
  exit 1
}
command -v localedef >/dev/null || fail "there is no localedef (Debian's 'libc-bin')"
sources="${I18NPATH:-/usr/share/i18n}/locales"
[ -e "$sources/de_DE" ] || fail "its sources ($sources/de_DE) are missing; they come with Debian's 'locales' package"
mkdir -p "$dir"

# Made beside its place and moved there in one step, so another run making it
# at the same time never sees half a locale, nor this one the other's.
tmp=$(mktemp -d "$dir/.making.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
# localedef warns about details of the locale's sources and still writes it
# (exit code 1); whether it did is told by the locale itself.
rc=0
localedef -i de_DE -f UTF-8 "$tmp/$name" >"$tmp/localedef.log" 2>&1 || rc=$?
if [ "$rc" -gt 1 ] || ! has_comma "$tmp"; then
  cat "$tmp/localedef.log" >&2
  [ "$rc" -gt 1 ] && fail "localedef failed (exit code $rc)"
  fail "the locale localedef made has the decimal point '$(decimal_point "$tmp")', not ','"
fi
# A locale left half made by an older run is put aside; another run's that
# works is kept.
if [ -e "$dir/$name" ] && ! has_comma "$dir"; then
  mv -T "$dir/$name" "$tmp/old" 2>"$tmp/mv.log" || true
fi
mv -T "$tmp/$name" "$dir/$name" 2>>"$tmp/mv.log" || true
if ! has_comma "$dir"; then
  cat "$tmp/mv.log" >&2
  fail "the locale made in $tmp could not be moved into place"
fi
if [ "$dir" = "$build/locale" ]; then
  echo "comma locale: $name made in $dir"
else
  echo "comma locale: $name made in $dir (the build folder's path holds ':', which LOCPATH can't name)"
fi
