#!/usr/bin/env bash
# Start-up benchmark: process start to first painted frame, the CPU time (user and
# system) spent by then and the peak RSS, for pimo and for a raw-Qt dialog holding the
# same 197 controls, under Xvfb. The two run in pairs, one right after the other (the
# order alternating), so that a busy machine weighs on both alike; the medians of each
# and the medians of the pairs' ratio (CPU) and difference (RSS) are printed.
#   bench/startup.sh [build-dir] [pairs]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
pairs=${2:-21}
exec bash tests/fixtures/x-session.sh run bash -c '
  set -euo pipefail
  pimo='"$build"'/bin/pimo raw='"$build"'/bench/raw_dialog pairs='"$pairs"'
  # Prints "<wall us> <peak RSS kB> <CPU us>" for one run.
  measure() {
    local start out
    start=$(date +%s%N)
    out=$(AFX_PAINT_PROBE=exit PULSE_SERVER=unix:/nonexistent "$1" 2>&1 >/dev/null | grep "^first-paint ")
    set -- $out
    [ $# -eq 4 ] || { echo "startup.sh: no first-paint line with four fields from $1" >&2; exit 1; }
    echo "$(( ($2 - start) / 1000 )) $3 $4"
  }
  median() { sort -g | awk "{a[NR]=\$1} END {print a[int((NR+1)/2)]}"; }
  measure "$pimo" >/dev/null  # warm the caches
  measure "$raw" >/dev/null
  results=$(for i in $(seq "$pairs"); do
    if [ $((i % 2)) = 1 ]; then p=$(measure "$pimo"); r=$(measure "$raw"); else r=$(measure "$raw"); p=$(measure "$pimo"); fi
    echo "$p $r"
  done)
  col() { echo "$results" | awk "{print \$$1}" | median; }
  for prog in pimo:0 raw_dialog:3; do
    name=${prog%:*} o=${prog#*:}
    printf "%-12s first paint %7.1f ms   CPU %7.1f ms   peak RSS %6.1f MiB\n" "$name" \
      "$(awk "BEGIN{print $(col $((o + 1)))/1000}")" "$(awk "BEGIN{print $(col $((o + 3)))/1000}")" \
      "$(awk "BEGIN{print $(col $((o + 2)))/1024}")"
  done
  cpu_ratio=$(echo "$results" | awk "{print \$3 / \$6}" | median)
  rss_diff=$(echo "$results" | awk "{print (\$2 - \$5) / 1024}" | median)
  printf "pimo against raw_dialog, median of %d pairs: CPU x %.3f, peak RSS %+.2f MiB\n" "$pairs" "$cpu_ratio" "$rss_diff"
'
