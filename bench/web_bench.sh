#!/usr/bin/env bash
# Figures of the web build per browser engine: navigation to the first painted dialog
# (cold and from the service worker's cache), the bytes the host sends on a first and a
# second visit, and click on a voice button to its first sample at a private PulseAudio
# null sink (bench/web_bench.py says how each is measured). Each engine runs alone, in
# a PulseAudio server of its own, one after the other; at the end comes the docs/measurements.md
# table of the engines' figures, with the machine's load while each ran.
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
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
for engine in "${engines[@]}"; do
  status=0
  AFX_WEB_ENGINE=$engine bash tests/fixtures/pulse-server.sh run \
    /usr/bin/python3 bench/web_bench.py "$dir/site" "$runs" | tee "$logs/$engine" || status=$?
  if [ "$status" = 77 ]; then
    echo "$engine: not installed (tools/install-deps.sh web)"
  elif [ "$status" != 0 ]; then
    echo "$engine: failed with status $status (the lines above say where)"
  fi
done
echo
/usr/bin/python3 bench/web_bench.py --table "$logs"/*
