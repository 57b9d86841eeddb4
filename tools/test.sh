#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test through ctest.
# Each long step says what it does and how far along it is; the slow tests (the
# sanitizer build and run, the fuzzing) report their progress here too while ctest
# holds their output back. ctest's summary is the last thing printed.
# Usage: tools/test.sh [extra ctest arguments]
set -euo pipefail
cd "$(dirname "$0")/.."
# Progress lines of the scripts that ctest runs come out on this descriptor.
exec 9>&1
export PIMO_PROGRESS_FD=9
# shellcheck source=SCRIPTDIR/progress.sh
. tools/progress.sh
start=$SECONDS
say "test: 1/3 packages"
tools/install-deps.sh test
# The Windows build and its tests under Wine.
tools/install-deps.sh windows
# The browser build and its tests in headless Chromium.
tools/install-deps.sh web
say "test: 2/3 build of everything: programs, tests, benchmarks"
tools/build.sh
build=${BUILD_DIR:-build}
expected=$(expected_test_seconds "$build" "$@")
count=$(cd "$build" && ctest -N "$@" | sed -n 's/^Total Tests: //p')
if [ -n "$expected" ]; then
  say "test: 3/3 ${count:-all} tests, about $(duration "$expected") by earlier runs"
else
  say "test: 3/3 ${count:-all} tests; a first run spends most of its time in sanitize_build (a second build of everything, with sanitizers)"
fi
say "test: $(duration $((SECONDS - start))) so far"
cd "$build"
ctest --output-on-failure --timeout 300 "$@"
