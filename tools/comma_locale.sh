#!/usr/bin/env bash
# Makes the German locale (a decimal comma) in the given folder, for the tests
# that show numbers read and write the same whatever the user's locale says.
# They find it through LOCPATH, so neither root nor a system locale is needed;
# a folder that holds it already is left as it is.
set -euo pipefail
dir="${1:?usage: $0 folder}"
name=de_DE.UTF-8
has_comma() { [ "$(LOCPATH="$dir" LC_ALL="$name" locale decimal_point 2>&1)" = "," ]; }
has_comma && exit 0
mkdir -p "$dir"
# localedef warns about details of the locale's sources and still writes it
# (exit code 1); whether it did is told by the locale itself.
rc=0
localedef -i de_DE -f UTF-8 "$dir/$name" || rc=$?
if [ "$rc" -gt 1 ] || ! has_comma; then
  echo "comma locale: localedef could not make $name in $dir (exit code $rc); its sources come with Debian's 'locales' package" >&2
  exit 1
fi
echo "comma locale: $name made in $dir"
