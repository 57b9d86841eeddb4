#!/usr/bin/env bash
# Configures and builds ./build (or $BUILD_DIR): every target, or only those named.
# Usage: tools/build.sh [TARGET...] [-DNAME=VALUE...]   (-D arguments go to cmake)
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=SCRIPTDIR/progress.sh
. tools/progress.sh
build=${BUILD_DIR:-build}
targets=()
defines=()
for arg in "$@"; do
  case $arg in
    -D*) defines+=("$arg") ;;
    *) targets+=(--target "$arg") ;;
  esac
done
configure_step build . "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${defines[@]}"
build_step build "$build" "${targets[@]}"
