#!/usr/bin/env bash
# Installs what building, running and testing pimo and pimox needs on Debian 12.
# Usage: tools/install-deps.sh [run|test|windows|web]   (default: test, a superset of run)
# "windows" adds only what the Windows build and its tests under Wine need (the
# MinGW-w64 cross compiler, wine64 and the locale sources; about 1.3 GB): tools/test.sh
# asks for it besides "test". "web" adds what the browser build and its tests need
# (Emscripten, windres for the resources, the three browser engines: Chromium with its
# WebDriver, Firefox, WebKitGTK's WebDriver and MiniBrowser, with Xvfb to show it;
# Selenium for Python, PulseAudio for the sound test):
# tools/test.sh asks for it too.
# Exit codes: 0 everything is there; 3 packages are missing and this is not root (they
# are listed, with the command that installs them); apt-get's own code when it fails.
set -euo pipefail
what=${1:-test}

run_pkgs=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev libxcb1-dev
  qt6-wayland
  binutils-mingw-w64-x86-64
  libpulse-dev libasound2-dev
  fonts-ipafont-mincho fonts-ipafont-gothic fontconfig
)
test_pkgs=(
  xvfb openbox xdotool wmctrl x11-utils x11-xserver-utils imagemagick
  pulseaudio pulseaudio-utils
  sox
  python3 locales
  clang libclang-rt-14-dev
  dbus at-spi2-core python3-gi gir1.2-atspi-2.0
  orca speech-dispatcher
  desktop-file-utils appstream dpkg-dev file lintian
  shellcheck
  weston
  fonts-noto-color-emoji
)

windows_pkgs=(
  gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  wine64 libwine locales
)

web_pkgs=(
  cmake make emscripten binutils-mingw-w64-x86-64
  chromium chromium-driver python3-selenium
  firefox-esr
  webkit2gtk-driver
  xvfb openbox x11-utils
  python3-fonttools python3-brotli
  fonts-ipafont-mincho fonts-ipafont-gothic
  pulseaudio pulseaudio-utils
)

case $what in
  run) pkgs=("${run_pkgs[@]}") ;;
  test) pkgs=("${run_pkgs[@]}" "${test_pkgs[@]}") ;;
  windows) pkgs=("${windows_pkgs[@]}") ;;
  web) pkgs=("${web_pkgs[@]}") ;;
  *) echo "usage: $0 [run|test|windows|web]" >&2; exit 2 ;;
esac

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#pkgs[@]} packages for '$what' are installed"
  exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: missing packages: ${missing[*]}; installing them needs root: run 'sudo $0 $what' (or the same as root), then run the command again" >&2
  exit 3
fi
echo "install-deps: installing ${#missing[@]} missing packages: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Other installs may hold the package lock for a while: wait for it.
apt-get -o DPkg::Lock::Timeout=600 update -qq
apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
