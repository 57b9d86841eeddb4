#!/usr/bin/env bash
# Figures of the web build per browser engine: navigation to the first painted dialog
# (cold and from the service worker's cache), the bytes the host sends on a first and a
# second visit, and click on a voice button to its first sample at a private PulseAudio
# null sink (bench/web_bench.py says how each is measured).
#
#   bench/web_bench.sh [BUILD_DIR] [RUNS]     (defaults build-web, 11; tools/web-build.sh makes it)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-web}
exec bash tests/fixtures/pulse-server.sh run /usr/bin/python3 bench/web_bench.py "$dir/site" "${2:-11}"
