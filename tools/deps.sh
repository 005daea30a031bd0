#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, but
# only those that are missing, so a prepared machine starts at once. Only that
# install needs root: a normal user is asked through sudo, and without sudo the
# script stops naming the command to run as root.
set -euo pipefail
pkgs=(cmake ninja-build g++ pkg-config libsdl2-dev zlib1g-dev libgl-dev libgl1-mesa-dri
      libx11-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-utils x11-apps xclip python3
      clang clang-format libclang-rt-14-dev locales libstb-dev
      g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev googletest wine wine64)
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
