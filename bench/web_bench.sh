#!/usr/bin/env bash
# Figures of the web build in headless Chromium: transfer sizes, navigation to the
# first painted dialog against a hand-written page of the same controls, and click
# on "音声" to its first sample at a private PulseAudio null sink (bench/web_bench.py
# says how each is measured).
#
#   bench/web_bench.sh [BUILD_DIR] [RUNS]     (defaults build-web, 11; tools/web-build.sh makes it)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-web}
exec bash tests/fixtures/pulse-server.sh run /usr/bin/python3 bench/web_bench.py "$dir/site" "${2:-11}"
