#!/usr/bin/env bash
# Measures a huge paste and a huge input-method commit (a million emoji, kana or digits)
# into an answer field of the voice drill and of the practice sheet, in process and
# offscreen: the time until the program is back in its event loop, its CPU time, and
# what the field then holds and how it is judged. Once with the fonts the programs
# install and once with Debian's colour emoji font beside them (fonts-noto-color-emoji;
# skipped when it is missing): the fonts come from the test configurations that the
# build writes into BUILD_DIR/fonts.
#
#   bench/huge_input.sh [-b BUILD_DIR]
#
# Builds the benchmark programs (targets bench_huge_input_drill, bench_huge_input_sheet)
# first; they are not among the tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
while getopts b: opt; do
  case $opt in
    b) build=$OPTARG ;;
    *) sed -n '2,13p' "$0" >&2; exit 2 ;;
  esac
done
build=$(cd "$build" && pwd)
cmake --build "$build" -j2 --target bench_huge_input_drill bench_huge_input_sheet >/dev/null
runtime=$(mktemp -d "${TMPDIR:-/tmp}/huge-input.XXXXXX")
trap 'rm -rf "$runtime"' EXIT
for fonts in fonts color-emoji; do
  if [ "$fonts" = color-emoji ] && [ ! -e "$build/fonts/color-emoji/NotoColorEmoji.ttf" ]; then
    echo "== with the colour emoji font: skipped, fonts-noto-color-emoji is not installed"
    continue
  fi
  for program in drill sheet; do
    echo "== $program, fonts: $build/fonts/$fonts.conf"
    FONTCONFIG_FILE=$build/fonts/$fonts.conf QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$runtime \
      "$build/tests/bench_huge_input_$program"
  done
done
