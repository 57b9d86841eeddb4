#!/usr/bin/env bash
# Cross-builds pimo.exe and pimox.exe (and the Wine test helpers) for 64-bit Windows
# with MinGW-w64, in a build folder of its own.
#
#   tools/cross-build.sh [BUILD_DIR] [--package]
#
# BUILD_DIR defaults to build-win64. With --package it also makes the ZIP
# (BUILD_DIR/pimo-<version>-win64.zip). Exits 77 when the cross compiler is missing
# (tools/install-deps.sh windows installs it).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build-win64
package=
for arg in "$@"; do
  case $arg in
    --package) package=1 ;;
    *) dir=$arg ;;
  esac
done
if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null || ! command -v x86_64-w64-mingw32-windres >/dev/null; then
  echo "SKIP: the MinGW-w64 cross compiler is not installed (tools/install-deps.sh windows)" >&2
  exit 77
fi
cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" -j "${JOBS:-2}"
if [ -n "$package" ]; then
  (cd "$dir" && cpack -G ZIP >/dev/null)
  ls "$dir"/pimo-*-win64.zip
fi
