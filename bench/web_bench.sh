#!/usr/bin/env bash
# Figures of the web build per browser engine: navigation to the first painted dialog
# (cold and from the service worker's cache), the bytes the host sends on a first and a
# second visit, and click on a voice button to its first sample at a private PulseAudio
# null sink (bench/web_bench.py says how each is measured). Each engine runs alone, in
# a PulseAudio server of its own, one after the other; at the end the engines' rows
# of the README's table, with the machine's load while each ran.
#
#   bench/web_bench.sh [BUILD_DIR] [RUNS] [ENGINE...]
#       (defaults build-web, 11, chromium firefox webkit; tools/web-build.sh makes the site)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-web}
runs=${2:-11}
shift $(($# < 2 ? $# : 2))
engines=("$@")
[ ${#engines[@]} -gt 0 ] || engines=(chromium firefox webkit)
rows=()
for engine in "${engines[@]}"; do
  log=$(mktemp)
  status=0
  AFX_WEB_ENGINE=$engine bash tests/fixtures/pulse-server.sh run \
    /usr/bin/python3 bench/web_bench.py "$dir/site" "$runs" | tee "$log" || status=$?
  if [ "$status" = 77 ]; then
    rows+=("| $engine | not installed (tools/install-deps.sh web) |")
  elif [ "$status" != 0 ]; then
    rows+=("| $engine | failed with status $status (its lines above say where) |")
  else
    rows+=("$(grep '^| ' "$log" | tail -n 1)")
  fi
  rm -f "$log"
done
echo
echo "| engine | navigation to the painted dialog, cold | from the worker's cache | hand-written page, HTTP cache | click to sound, recording fetched | click to sound, recording loaded | bytes, first visit | bytes, second visit | machine |"
echo "|---|---|---|---|---|---|---|---|---|"
printf '%s\n' "${rows[@]}"
