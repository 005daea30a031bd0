#!/usr/bin/env bash
# Installs the Debian packages a command needs, but only those that are
# missing, so a prepared machine starts at once. Only that install needs root:
# a normal user is asked through sudo, and without sudo the script stops
# naming the command to run as root.
#   deps.sh run     what building and starting the program needs
#   deps.sh test    that and what the tests, the Windows build and the fuzzers add
set -euo pipefail
run_pkgs=(cmake ninja-build g++ pkg-config libsdl2-dev zlib1g-dev libgl-dev libgl1-mesa-dri libx11-dev libstb-dev)
# Where there is no display the program starts under Xvfb; the tests always
# start one of their own.
xvfb_pkgs=(xvfb xauth)
test_pkgs=(libgtest-dev libgmock-dev googletest libbenchmark-dev xdotool x11-utils x11-apps xclip python3
           clang clang-format libclang-rt-14-dev locales
           g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev wine wine64)
case "${1:-}" in
run)
  pkgs=("${run_pkgs[@]}")
  [ -n "${DISPLAY:-}" ] || pkgs+=("${xvfb_pkgs[@]}")
  ;;
test) pkgs=("${run_pkgs[@]}" "${xvfb_pkgs[@]}" "${test_pkgs[@]}") ;;
*)
  echo "usage: $0 run|test" >&2
  exit 2
  ;;
esac

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

install=(apt-get install -y -qq --no-install-recommends "${missing[@]}")
if [ "$(id -u)" = 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "deps: packages are missing and there is no sudo to install them; as root run:" \
    "apt-get update && ${install[*]}" >&2
  exit 1
fi
echo "Installing${as_root:+ through sudo}: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}"
