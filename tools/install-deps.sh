#!/usr/bin/env bash
# Installs what building, running and testing pimo and pimox needs on Debian 12.
# Usage: tools/install-deps.sh [run|test|windows]   (default: test, a superset of run)
# "windows" adds only what the Windows build and its tests under Wine need (the
# MinGW-w64 cross compiler, wine64 and the locale sources; about 1.3 GB): tools/test.sh
# asks for it besides "test".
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

windows_pkgs=(
  gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  wine64 libwine locales
)

case $what in
  run) pkgs=("${run_pkgs[@]}") ;;
  test) pkgs=("${run_pkgs[@]}" "${test_pkgs[@]}") ;;
  windows) pkgs=("${windows_pkgs[@]}") ;;
  *) echo "usage: $0 [run|test|windows]" >&2; exit 2 ;;
esac

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
fi
