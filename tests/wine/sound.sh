#!/usr/bin/env bash
# pimo.exe under Wine with a PulseAudio null sink: "音声" of line 1 with table 7 plays
# recording 408 through winmm's sndPlaySoundA; what reaches the sink is that
# recording's samples, and the handler blocks for about its length. Without a server
# the failure message appears once for two failures.
#   sound.sh BIN_DIR TEST_BIN_DIR SOUNDS_DIR    (inside tests/fixtures/pulse-server.sh)
set -euo pipefail
. "$(dirname "$0")/lib.sh"
need_exes "$1"
bin=$1
PROBE=$2/WindowProbe.exe
sounds=$3
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
traces() { grep -c '^sound' "$1" 2>/dev/null || true; }

parec -d test.monitor --format=s16le --channels=2 --rate=11025 --latency-msec=10 >"$work/out.raw" &
rec=$!
# Wine's PulseAudio driver asks for a short server buffer; on a busy machine its feeder
# then misses deadlines and the sink plays a gap with a few frames lost (seen in 4 of
# 5 runs at a load of 6 on 2 cores). libpulse's PULSE_LATENCY_MSEC gives the stream a
# longer buffer, as a desktop's sound settings may.
PULSE_LATENCY_MSEC=${PULSE_LATENCY_MSEC:-200} AFX_SOUND_TRACE=1 "$WINE" "$bin/pimo.exe" 2>"$work/trace" &
pid=$!
win=$(wait_window "$DRILL") || fail "no window"
focus_window "$win"
click_control "$DRILL" "$IDC_TABLE7"
wait_text 7 control_text "$DRILL" "$IDC_LEFT1" || fail "table 7 was not chosen"
# The monitor runs behind the sink: the recorder stays until the recording's last
# audible samples have come through it.
reached() { python3 "$(dirname "$0")/../e2e/wave_in_raw.py" "$sounds/408.wav" "$work/out.raw"; }
# Even so, Wine's feeder can drop a few frames when the machine is very busy (a gap
# in the sink, nothing of ours): such a playback is played again, up to three times in
# all, and every attempt is reported. The layer's own path is held sample-exact by the
# Linux test.
attempts=3
reached_in=
for attempt in $(seq "$attempts"); do
  click_control "$DRILL" "$IDC_VOICE1"
  wait_text "$attempt" traces "$work/trace" || fail "nothing played: $(cat "$work/trace")"
  if wait_until 20 reached; then
    reached_in=$attempt
    break
  fi
  [ "$attempt" = "$attempts" ] || echo "note: attempt $attempt lost frames in Wine's sound feeder; playing again" >&2
done
if [ -z "$reached_in" ]; then
  cp "$work/out.raw" "${TMPDIR:-/tmp}/wine-sound-capture.raw" 2>/dev/null || true
  fail "the recording did not reach the sink unchanged in $attempts attempts (capture kept in ${TMPDIR:-/tmp}/wine-sound-capture.raw)"
fi
kill "$rec"
wait "$rec" 2>/dev/null || true
xdotool key Escape
wait_exit "$pid" 60 || fail "pimo did not end"

read -r _ blocked_us size success < <(tr -d "\r" <"$work/trace" | grep "^sound" | sed -n "${reached_in}p") || fail "nothing played: $(cat "$work/trace")"
[ "$success" = 1 ] || fail "playback reported failure: $(cat "$work/trace")"
figures=$(python3 "$(dirname "$0")/../e2e/wave_in_raw.py" "$sounds/408.wav" "$work/out.raw" "$size" "$blocked_us" 1000000) ||
  fail "playback: $figures"
ok "${figures#ok: }"

# Without a sound server: the message appears once, the second failure is silent.
PULSE_SERVER=unix:/nonexistent ALSA_CONFIG_PATH=/dev/null AFX_SOUND_TRACE=1 "$WINE" "$bin/pimo.exe" 2>"$work/trace2" &
pid=$!
win=$(wait_window "$DRILL") || fail "no window"
focus_window "$win"
click_control "$DRILL" "$IDC_NUMERAL1"
box=$(wait_window "$BOX") || fail "no message box"
focus_window "$box"
xdotool key Return
wait_gone "$box" || fail "the message box did not close"
focus_window "$win"
click_control "$DRILL" "$IDC_NUMERAL2"
wait_text 2 traces "$work/trace2" || fail "expected two attempts: $(cat "$work/trace2")"
# A click reaches the drill only when its handler has returned and no box disables it.
click_control "$DRILL" "$IDC_TABLE7"
wait_text 7 control_text "$DRILL" "$IDC_LEFT1" || fail "the drill took no click after the second failure"
[ -z "$(find_windows "$BOX")" ] || fail "a second message box appeared"
xdotool key Escape
wait_exit "$pid" 60 || fail "pimo did not end"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
ok "no server, one message for two failures"
passed_line
