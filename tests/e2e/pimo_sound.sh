#!/usr/bin/env bash
# The real pimo, a real X server and a real sound server: pressing "音声" of line 1
# with table 7 chosen plays recording 408; what reaches the sink is that recording's
# samples, and the handler blocks for about the sound's length. Without a server the
# failure message appears once.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
pimo=$1
res=$2
title='マウスと音声で九九をマスターしよう。'
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

cx() { echo $(( ($1 + $3 / 2) * 11 / 4 )); }
cy() { echo $(( ($2 + $4 / 2) * 23 / 8 )); }
click() { xdotool mousemove --window "$win" "$(cx "$@")" "$(cy "$@")" click 1; }

parec -d test.monitor --format=s16le --channels=2 --rate=11025 --latency-msec=10 >"$work/out.raw" &
rec=$!
recording() { [ -n "$(pactl list short source-outputs 2>/dev/null)" ]; }
wait_until 20 recording || fail "the monitor is not recorded"
AFX_SOUND_TRACE=1 "$pimo" 2>"$work/trace" &
pid=$!
win=$(wait_window --pid "$pid" "^$title\$") || fail "no window"
focus_window "$win" || fail "no focus"
click 227 22 17 8     # table "７"
click 304 65 21 12    # "音声" of line 1: 7 x 1, recording 408
played() { grep -q '^sound' "$work/trace"; }
wait_until "$E2E_TIMEOUT" played || fail "nothing played: $(cat "$work/trace")"
# The whole recording has reached the monitor once its last audible samples are there.
reached() { python3 "$(dirname "$0")/wave_in_raw.py" "$res/sounds/408.wav" "$work/out.raw"; }
wait_until 20 reached || fail "the recording did not reach the sink unchanged"
kill "$rec"; wait "$rec" 2>/dev/null || true
xdotool key Escape
wait_exit "$pid" 10 || fail "pimo did not end"

read -r _ blocked_us size success < <(grep '^sound' "$work/trace" | head -n 1) || fail "nothing played: $(cat "$work/trace")"
[ "$success" = 1 ] || fail "playback reported failure"
figures=$(python3 "$(dirname "$0")/wave_in_raw.py" "$res/sounds/408.wav" "$work/out.raw" "$size" "$blocked_us" 150000) ||
  fail "playback: $figures"
ok "${figures#ok: }"

# Without a sound server: the message appears once, later presses are silent.
PULSE_SERVER=unix:/nonexistent ALSA_CONFIG_PATH=/dev/null AFX_SOUND_TRACE=1 "$pimo" 2>"$work/trace2" &
pid=$!
win=$(wait_window --pid "$pid" "^$title\$") || fail "no window"
focus_window "$win" || fail "no focus"
click 29 33 12 13     # numeral "１"
box=$(wait_window --pid "$pid" '^pimo$') || fail "no message box"
focus_window "$box" || fail "no focus on the message box"
xdotool key Return
wait_gone "$box" || fail "the message box did not close"
focus_window "$win" || fail "no focus"
# A second box would be modal and keep the third click from being handled.
click 58 33 12 13     # numeral "２"
click 29 33 12 13     # numeral "１"
attempts() { [ "$(grep -c '^sound' "$work/trace2")" -ge 3 ]; }
wait_until "$E2E_TIMEOUT" attempts || fail "expected three attempts: $(cat "$work/trace2")"
[ -z "$(find_windows '^pimo$' "$pid")" ] || fail "a second message box appeared"
[ "$(grep -c '^sound' "$work/trace2")" = 3 ] || fail "expected three attempts: $(cat "$work/trace2")"
xdotool key Escape
wait_exit "$pid" 10 || fail "pimo did not end"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
ok "no server, one message for three failures"
passed_line
