#!/usr/bin/env bash
# Installs what building, running and testing pimo and pimox needs on Debian 12.
# Usage: tools/install-deps.sh [run|test]   (default: test, which is a superset)
set -euo pipefail
what=${1:-test}

run_pkgs=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev libxcb1-dev
  binutils-mingw-w64-x86-64
  libpulse-dev libasound2-dev
  fonts-ipafont-mincho fonts-ipafont-gothic fontconfig
)
test_pkgs=(
  xvfb openbox xdotool wmctrl x11-utils imagemagick
  pulseaudio pulseaudio-utils
  sox
  python3 locales
  clang libclang-rt-14-dev
  dbus at-spi2-core python3-gi gir1.2-atspi-2.0
  desktop-file-utils appstream dpkg-dev file
  weston qt6-wayland
)

pkgs=("${run_pkgs[@]}")
[ "$what" = test ] && pkgs+=("${test_pkgs[@]}")

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
