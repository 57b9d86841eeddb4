#!/usr/bin/env bash
# Measures the practice sheet's keystroke-to-mark latency: key press sent to an answer
# field until the mark beside it is written, in process and offscreen, median (and
# 95th percentile) over all keystrokes of ROUNDS passes over the 72 problems.
#
#   bench/pimox_keystroke.sh [-b BUILD_DIR] [-n ROUNDS]
#
# Builds the benchmark program (target bench_pimox_keystroke) in the build directory
# first; it is not one of the tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build rounds=20
while getopts b:n: opt; do
  case $opt in
    b) build=$OPTARG ;;
    n) rounds=$OPTARG ;;
    *) sed -n '2,9p' "$0" >&2; exit 2 ;;
  esac
done
cmake --build "$build" -j2 --target bench_pimox_keystroke >/dev/null
runtime=$(mktemp -d "${TMPDIR:-/tmp}/pimox-bench.XXXXXX")
trap 'rm -rf "$runtime"' EXIT
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$runtime "$build/tests/bench_pimox_keystroke" "$rounds"
