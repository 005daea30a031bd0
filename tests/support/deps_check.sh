#!/usr/bin/env bash
# Checks which packages tools/deps.sh asks for, through stand-ins for
# dpkg-query (packages named in a file count as installed, every other one as
# missing), id (a normal user) and sudo (records what it is asked):
# 'run' asks for what building and starting the program needs and none of the
# test packages, Xvfb only without a display; 'test' asks for that and the
# test packages; without sudo the command to run as root is named.
#   deps_check.sh <source folder>
set -uo pipefail
src="${1:?usage: $0 source-folder}"
deps="$src/tools/deps.sh"
work=$(mktemp -d) || { echo "FAIL: no temporary folder could be made" >&2; exit 1; }
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" "$work/nosudo"
cat >"$work/bin/dpkg-query" <<'SH'
#!/bin/bash
pkg="${!#}"
grep -qxF -- "$pkg" "$DEPS_CHECK_INSTALLED" && printf 'install ok installed'
exit 0
SH
cat >"$work/bin/id" <<'SH'
#!/bin/bash
echo 1000
SH
cat >"$work/bin/sudo" <<'SH'
#!/bin/bash
echo "$*" >>"$DEPS_CHECK_SUDO"
SH
chmod +x "$work/bin/"*
for tool in dpkg-query id; do ln -s "$work/bin/$tool" "$work/nosudo/$tool"; done
ln -s "$(command -v grep)" "$work/nosudo/grep"
export DEPS_CHECK_INSTALLED="$work/installed" DEPS_CHECK_SUDO="$work/sudo.log"
rc=0
fail() { echo "FAIL: $*"; rc=1; }

# What deps.sh asked sudo to install: one package a line.
asked() { sed -n 's/.*apt-get install -y -qq --no-install-recommends //p' "$DEPS_CHECK_SUDO" | tr ' ' '\n' | sort -u; }
deps() {  # deps() <display> <command>
  : >"$DEPS_CHECK_SUDO"
  PATH="$work/bin:$PATH" DISPLAY="$1" bash "$deps" "$2" >"$work/out.log" 2>&1 || fail "deps.sh $2 failed: $(cat "$work/out.log")"
}

: >"$DEPS_CHECK_INSTALLED"
deps :0 run; asked >"$work/run"
deps "" run; asked >"$work/run_no_display"
deps :0 test; asked >"$work/test"
for p in cmake ninja-build g++ pkg-config libsdl2-dev libstb-dev; do
  grep -qxF "$p" "$work/run" || fail "'run' does not ask for $p"
done
for p in libgtest-dev libgmock-dev googletest libbenchmark-dev wine wine64 g++-mingw-w64-x86-64-posix \
         mingw-w64-x86-64-dev clang clang-format libclang-rt-14-dev xdotool xclip locales; do
  grep -qxF "$p" "$work/run_no_display" && fail "'run' asks for the test package $p"
  grep -qxF "$p" "$work/test" || fail "'test' does not ask for $p"
done
grep -qxE 'xvfb|xauth' "$work/run" && fail "'run' with a display asks for Xvfb"
[ "$(comm -13 "$work/run" "$work/run_no_display" | tr '\n' ' ')" = "xauth xvfb " ] ||
  fail "'run' without a display adds $(comm -13 "$work/run" "$work/run_no_display" | tr '\n' ' ')instead of xauth and xvfb"
[ -z "$(comm -23 "$work/run_no_display" "$work/test")" ] || fail "'test' leaves out what 'run' needs"

# With what the program needs installed and every test package missing, 'run'
# asks for nothing.
cp "$work/run_no_display" "$DEPS_CHECK_INSTALLED"
deps "" run
[ -s "$DEPS_CHECK_SUDO" ] && fail "'run' with the program's packages installed asked sudo: $(cat "$DEPS_CHECK_SUDO")"
deps :0 test
[ "$(asked)" = "$(comm -13 "$work/run_no_display" "$work/test")" ] || fail "'test' asks for more than what is missing"

# No sudo: the install line to run as root, and a failure.
: >"$DEPS_CHECK_INSTALLED"
if PATH="$work/nosudo" DISPLAY=:0 /bin/bash "$deps" run >"$work/out.log" 2>&1; then
  fail "deps.sh run without sudo passed with packages missing"
fi
grep -q 'as root run: apt-get update && apt-get install -y -qq --no-install-recommends cmake' "$work/out.log" ||
  fail "without sudo, deps.sh does not name the command to run as root: $(cat "$work/out.log")"
[ "$rc" = 0 ] && echo "PASS: deps.sh asks for the program's packages to run it and the test packages only to test"
exit "$rc"
