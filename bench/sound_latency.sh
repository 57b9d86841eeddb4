#!/usr/bin/env bash
# Measures the timing of synchronous sounds through the real outputs: time beyond the
# sound's length, call to first sample and last sample to return, median of N runs.
#
#   bench/sound_latency.sh [-n RUNS] [-o system|pulse|alsa] [-l LENGTH_MS] [-r]
#
# By default it runs against a private PulseAudio null sink (tests/fixtures/pulse-server.sh);
# -r uses the server already running instead, recording its default sink's monitor.
# Builds its small timing program from the sources into a temporary directory.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=21 output=system length=1000 running=
while getopts n:o:l:r opt; do
  case $opt in
    n) runs=$OPTARG ;;
    o) output=$OPTARG ;;
    l) length=$OPTARG ;;
    r) running=1 ;;
    *) sed -n '2,9p' "$0" >&2; exit 2 ;;
  esac
done

work=$(mktemp -d "${TMPDIR:-/tmp}/afx-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2046  # pkg-config's flags are meant to split into words
g++ -std=c++20 -O2 -I"$root/platform/core" -I"$root/platform/audio" \
  "$root/bench/sound_play_timing.cpp" \
  "$root/platform/core/WaveImage.cpp" \
  "$root/platform/audio/PulseSoundOutput.cpp" "$root/platform/audio/AlsaSoundOutput.cpp" \
  "$root/platform/audio/SystemSoundOutput.cpp" \
  -o "$work/sound_play_timing" $(pkg-config --cflags --libs libpulse libpulse-simple alsa) -pthread

if [ -n "$running" ]; then
  "$work/sound_play_timing" "$runs" "$output" "$length" @DEFAULT_MONITOR@
else
  bash "$root/tests/fixtures/pulse-server.sh" run "$work/sound_play_timing" "$runs" "$output" "$length" test.monitor
fi
