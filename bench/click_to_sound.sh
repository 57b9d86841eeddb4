#!/usr/bin/env bash
# Click to first sample: how long after a real mouse click on "音声" the voice's first
# non-silent sample reaches the sound server, through the real pimo, a real X server
# and a real PulseAudio server. Prints every run, then the median, minimum and maximum.
#
#   bench/click_to_sound.sh [-n RUNS] [-p PIMO]
#
# RUNS defaults to 21 (at least 11 are needed for the figure); PIMO to build/bin/pimo
# (make it with tools/build.sh). Runs in a private Xvfb with openbox
# (tests/fixtures/x-session.sh) and a private PulseAudio null sink at 11025 Hz
# (tests/fixtures/pulse-server.sh, which keeps a recorder on the monitor from 2.5 s
# before the first sound so that the idle sink does not run ahead of real time).
#
# Method. pimo starts with table 7 chosen by a click on "７"; the pointer rests on
# "音声" of line 1 (recording 408, 7 x 1). Each run is one `xdotool click 1` there,
# after the previous sound has ended at the monitor and pimo has returned from
# playing it (its AFX_SOUND_TRACE line). A probe (bench/click_probe.cpp) watches both
# ends on one clock, CLOCK_MONOTONIC:
#   - the click: the X server's time stamp of the button release, the event on which
#     the button sends its command. The probe reads it from the XInput 2 raw event,
#     which carries the same stamp as the event pimo gets. Xvfb stamps events with
#     CLOCK_MONOTONIC in milliseconds (its GetTimeInMillis); the probe checks that at
#     every event (each must reach it 0 to 1000 ms after its stamp) and stops if not.
#   - the sound: the moment the probe's recorder of the monitor, reading it one frame
#     at a time, gets the first non-zero frame after at least 200 ms of zeros. The
#     null sink's monitor gives the played samples back exactly, and zeros when
#     nothing plays.
# The figure is the sound's time minus the click's. Both are readings of the same
# clock, taken in causal order (the server stamps the event before pimo can act on
# it, and the recorder holds a sample only after the server has put it on the
# monitor), so the figure cannot be negative; a run whose sound is not preceded by
# its own click is rejected, not counted.
#
# Error bound. The figure is never below the true time from the click to the
# sample's arrival at the monitor. It is above it by the event stamp's truncation to
# the millisecond (under 1 ms; under 2 ms if the server reads the coarse monotonic
# clock) plus the hand-over from the monitor to the probe (the server's threads, a
# socket, the probe's wake-up): well under a millisecond on an idle machine, more
# only when the machine delays those wake-ups. The probe records with a 2 ms
# fragment; the "buffered" column is the recording stream's latency when it read the
# onset (the monitor's latency plus what was captured but not yet read), and small
# values show the probe was not behind. Each event's "X lag" (its receipt by the probe
# after its stamp) checks the clocks: 0 to about 1 ms on a free machine.
#
# What the figure includes: pimo's event dispatch and handler, loading the recording,
# connecting to the server and opening a stream, and the server's mixing. The null
# sink mixes a sample up to its latency (here about 10 ms, what the recorders ask
# for) before a sound card would play it, so on real hardware add the device's output
# latency. Recording 408 itself begins with silence (printed as its lead-in, 50 ms):
# its first non-silent sample comes that much after the sound starts, and the figure
# includes it; the line "without the lead-in" takes it off.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" = --inside ]; then
  # Runs inside the X session and the sound server: $2 the probe, $3 pimo, $4 runs,
  # $5 the work directory.
  probe=$2 pimo=$3 runs=$4 work=$5
  # shellcheck source=SCRIPTDIR/../tests/e2e/lib.sh
  . "$root/tests/e2e/lib.sh"
  title='マウスと音声で九九をマスターしよう。'
  # The centre of a control in the drill, in pixels (tests/harness/dialog_units.py).
  centre() { /usr/bin/python3 "$root/tests/harness/dialog_units.py" "$@"; }
  # shellcheck disable=SC2317  # called by done_run, which wait_until runs
  count() { grep -c "$1" "$2" || true; }
  "$probe" test.monitor >"$work/probe" &
  probe_pid=$!
  pid=
  trap 'kill "$probe_pid" $pid 2>/dev/null || true' EXIT
  # shellcheck disable=SC2317  # run by wait_until
  probe_ready() { grep -q '^ready' "$work/probe" && grep -q '^xready' "$work/probe"; }
  wait_until 20 probe_ready || fail "the probe did not start"
  AFX_SOUND_TRACE=1 "$pimo" 2>"$work/trace" &
  pid=$!
  win=$(wait_window --pid "$pid" "^$title\$") || fail "no window"
  focus_window "$win" || fail "no focus"
  read -r x y < <(centre 227 22 17 8)    # table "７"
  xdotool mousemove --window "$win" "$x" "$y" click 1
  read -r x y < <(centre 304 65 21 12)   # "音声" of line 1
  xdotool mousemove --window "$win" "$x" "$y"
  # One warm-up click (the first sound of the process), then the measured ones.
  for i in $(seq 0 "$runs"); do
    n=$((i + 1))
    # shellcheck disable=SC2317  # run by wait_until
    done_run() {
      [ "$(count '^sound' "$work/trace")" -ge "$n" ] && [ "$(count '^onset' "$work/probe")" -ge "$n" ] &&
        [ "$(count '^quiet' "$work/probe")" -ge "$n" ]
    }
    xdotool click 1
    wait_until 30 done_run || fail "run $i: no sound ($(tail -n 3 "$work/trace" "$work/probe"))"
  done
  xdotool key Escape
  wait_exit "$pid" 10 || fail "pimo did not end"
  exit 0
fi

runs=21
pimo=$root/build/bin/pimo
while getopts n:p: opt; do
  case $opt in
    n) runs=$OPTARG ;;
    p) pimo=$OPTARG ;;
    *) sed -n '6,9p' "$0" >&2; exit 2 ;;
  esac
done
[ -x "$pimo" ] || { echo "no $pimo: build it with tools/build.sh, or give one with -p" >&2; exit 2; }
pimo=$(realpath "$pimo")

work=$(mktemp -d "${TMPDIR:-/tmp}/afx-click.XXXXXX")
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2046  # pkg-config's flags are meant to split into words
g++ -std=c++20 -O2 "$root/bench/click_probe.cpp" -o "$work/click_probe" \
  $(pkg-config --cflags --libs xcb libpulse-simple) -pthread

bash "$root/tests/fixtures/pulse-server.sh" run \
  bash "$root/tests/fixtures/x-session.sh" run \
  bash "$0" --inside "$work/click_probe" "$pimo" "$runs" "$work"

python3 - "$work/probe" "$work/trace" "$root/voice_drill/res/sounds/408.wav" "$runs" <<'PY'
import statistics, struct, sys
probe, trace, wav, runs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
events = [l.split() for l in open(probe)]
played = [l.split() for l in open(trace) if l.startswith('sound')]
assert all(p[3] == '1' for p in played), "a playback failed"
# Recording 408's lead-in: zero frames before its first non-zero one.
data = open(wav, 'rb').read()
pos = 12
while pos < len(data):
    cid, n = data[pos:pos + 4], struct.unpack('<I', data[pos + 4:pos + 8])[0]
    if cid == b'data':
        samples = data[pos + 8:pos + 8 + n]
        break
    pos += 8 + n + (n & 1)
lead_ms = next(i for i in range(0, len(samples), 4) if samples[i:i + 4] != b'\0\0\0\0') / 4 / 11025 * 1000
# Each onset belongs to the last button release before it, which must come after the
# previous onset (one click, one sound).
figures, previous = [], None
for k, e in enumerate(events):
    if e[0] != 'onset':
        continue
    onset, buffered = int(e[1]), int(e[2])
    releases = [int(r[1]) for r in events[:k] if r[0] == 'release' and int(r[1]) <= onset]
    assert releases and (previous is None or releases[-1] > previous), f"sound at {onset} us without its own click"
    presses = [int(p[1]) for p in events[:k] if p[0] == 'press' and int(p[1]) <= releases[-1]]
    lag = max(int(r[2]) for r in events[:k] if r[0] == 'release' and int(r[1]) == releases[-1])
    figures.append(((onset - releases[-1]) / 1000, (releases[-1] - presses[-1]) / 1000, buffered / 1000, lag / 1000))
    previous = onset
assert len(figures) == runs + 1, f"{len(figures)} sounds for {runs + 1} clicks"
print(f"{'run':>4} {'click to first sample (ms)':>27} {'press to release (ms)':>22} {'buffered (ms)':>14} "
      f"{'X lag (ms)':>11}")
for i, (f, pr, b, lag) in enumerate(figures):
    print(f"{'warm' if i == 0 else i:>4} {f:27.1f} {pr:22.1f} {b:14.1f} {lag:11.1f}")
measured = [f[0] for f in figures[1:]]
assert min(measured) >= 0, "negative figure"
med = statistics.median(measured)
print(f"click (button release) to first non-silent sample at the monitor, {len(measured)} runs: "
      f"median {med:.1f} ms, min {min(measured):.1f} ms, max {max(measured):.1f} ms "
      f"(first click of the process: {figures[0][0]:.1f} ms)")
print(f"without recording 408's lead-in of {lead_ms:.1f} ms: median {med - lead_ms:.1f} ms")
if len(measured) < 11:
    print("fewer than 11 runs: too few for a figure")
PY
