#!/usr/bin/env bash
# Builds the two programs for the browser and assembles the static site: BUILD_DIR/site
# holds index.html (the voice drill), pimox.html (the practice sheet), each program's
# .js, .wasm and .res, and the pages' script and style. Publish the folder as it is on
# any static web server (tools/web-serve.sh serves it on the loopback for a try).
#
#   tools/web-build.sh [BUILD_DIR]      (default build-web)
#
# Exits 77 when Emscripten is missing (tools/install-deps.sh web installs it).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-web}
if ! command -v em++ >/dev/null || ! command -v x86_64-w64-mingw32-windres >/dev/null; then
  echo "SKIP: Emscripten or windres is not installed (tools/install-deps.sh web)" >&2
  exit 77
fi
# Emscripten's JavaScript optimizer needs Debian's node modules (acorn), which the node
# on PATH may not search by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/emscripten-wasm32.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" -j "${JOBS:-2}"
echo "site: $dir/site"
