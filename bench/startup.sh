#!/usr/bin/env bash
# Start-up benchmark: process start to first painted frame and peak RSS, for pimo and
# for a raw-Qt dialog holding the same 197 controls, medians of N runs under Xvfb.
#   bench/startup.sh [build-dir] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
runs=${2:-15}
exec bash tests/fixtures/x-session.sh run bash -c '
  set -euo pipefail
  measure() {
    local start out
    start=$(date +%s%N)
    out=$(AFX_PAINT_PROBE=exit PULSE_SERVER=unix:/nonexistent "$1" 2>&1 >/dev/null | grep first-paint)
    set -- $out
    echo "$(( ($2 - start) / 1000 )) $3"
  }
  median() { sort -n | awk "{a[NR]=\$1} END {print a[int((NR+1)/2)]}"; }
  for prog in '"$build"'/bin/pimo '"$build"'/bench/raw_dialog; do
    measure "$prog" >/dev/null  # warm the caches
    results=$(for _ in $(seq '"$runs"'); do measure "$prog"; done)
    us=$(echo "$results" | cut -d" " -f1 | median)
    kb=$(echo "$results" | cut -d" " -f2 | median)
    printf "%-12s first paint %6.1f ms   peak RSS %6.1f MB\n" "$(basename "$prog")" "$(awk "BEGIN{print $us/1000}")" "$(awk "BEGIN{print $kb/1024}")"
  done
'
