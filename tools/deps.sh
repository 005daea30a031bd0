#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, but
# only those that are missing, so a prepared machine starts at once.
set -euo pipefail
pkgs=(cmake ninja-build g++ pkg-config libsdl2-dev zlib1g-dev libgl-dev libgl1-mesa-dri
      libx11-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-utils x11-apps xclip python3
      clang clang-format libclang-rt-14-dev locales libstb-dev
      g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev googletest wine wine64)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A locale with a decimal comma, so the tests can show that numbers read and
# write the same whatever the user's locale says.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
