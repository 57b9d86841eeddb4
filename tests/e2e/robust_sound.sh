#!/usr/bin/env bash
# Faults around the real pimo, under a real X server and a private sound server:
# - "九九練習問題" pressed 20 times starts 20 sheets and leaves no zombie behind;
# - no sound server, a stopped (SIGSTOP) server, a server killed in the middle of a
#   recording: every call ends within a bound, the message box appears once per run,
#   and the drill keeps working afterwards (more calls, a clean exit with code 0).
# Prints the longest time a call blocked in each case.
# Usage (inside pulse-server.sh and x-session.sh): robust_sound.sh <pimo>
set -euo pipefail
. "$(dirname "$0")/lib.sh"
pimo=$1
title='マウスと音声で九九をマスターしよう。'
# The longest a call may block: the layer waits at most 1 s to set a stream up (on the
# server, then on the device), then the sound (at most 1.6 s) and 0.5 s to drain it;
# with some slack for a loaded machine.
bound_us=6000000
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; [ -z "${AFX_TEST_PULSE_PID:-}" ] || kill -CONT "$AFX_TEST_PULSE_PID" 2>/dev/null || true; rm -rf "$work"' EXIT

cx() { echo $(( ($1 + $3 / 2) * 11 / 4 )); }
cy() { echo $(( ($2 + $4 / 2) * 23 / 8 )); }
click() { xdotool mousemove --window "$win" "$(cx "$@")" "$(cy "$@")" click 1; }
numeral1() { click 29 33 12 13; }
numeral2() { click 58 33 12 13; }
table2() { click 52 22 17 8; }
voice1() { click 304 65 21 12; }    # "音声" of line 1
voice9() { click 304 217 21 12; }   # "音声" of line 9
traces() { grep -c '^sound' "$1" 2>/dev/null || true; }
# Waits up to $3 seconds until trace file $1 holds $2 lines.
wait_traces() {
  for _ in $(seq $(( ${3:-10} * 20 ))); do
    [ "$(traces "$1")" -ge "$2" ] && return 0
    sleep 0.05
  done
  fail "expected $2 sound calls, got: $(cat "$1")"
}
boxes() { find_windows '^pimo$' "$pid" | wc -l; }
# Every call of trace file $1 ended within the bound: the check of case $2, which
# reports the longest call in ms.
check_bounds() {
  local longest
  longest=$(awk -v bound="$bound_us" -v what="$2" '
    /^sound/ { if ($2 > max) max = $2; if ($2 > bound) bad = bad " " $2 }
    END { if (bad != "") { print "FAIL: " what ": calls blocked" bad " us" > "/dev/stderr"; exit 1 }
          printf "longest call %.0f ms\n", max / 1000 }' "$1") || exit 1
  ok "$2: $longest"
}
# Answers the one message box of the run; fails if none comes or a second one stays.
answer_box() {
  local box
  box=$(wait_window --pid "$pid" '^pimo$') || fail "$1: no message box"
  focus_window "$box" || fail "$1: no focus on the message box"
  xdotool key Return
  wait_gone "$box" || fail "$1: the message box did not close"
}
start_pimo() {
  AFX_SOUND_TRACE=1 "$@" "$pimo" 2>"$trace" &
  pid=$!
  win=$(wait_window --pid "$pid" "^$title\$") || fail "no window"
  focus_window "$win" || fail "no focus"
}
end_pimo() {
  focus_window "$win" || fail "$1: no focus"
  xdotool key Escape
  wait_exit "$pid" 15 || fail "$1: pimo did not end"
  [ "$EXIT_CODE" = 0 ] || fail "$1: exit code $EXIT_CODE"
}

# --- 20 presses of "九九練習問題" ------------------------------------------------------
mkdir -p "$work/app"
cp "$pimo" "$work/app/pimo"
cat >"$work/app/pimox" <<SH
#!/bin/sh
echo "\$\$" >>"$work/starts"
exec sleep 60
SH
chmod +x "$work/app/pimox"
PATH=/usr/bin:/bin "$work/app/pimo" &
pid=$!
win=$(wait_window --pid "$pid" "^$title\$") || fail "no window"
focus_window "$win" || fail "no focus"
xdotool key shift+Tab   # from "終了", the first tab stop, back to the launch button
for _ in $(seq 20); do xdotool key space; done
starts() { [ "$(wc -l <"$work/starts" 2>/dev/null || echo 0)" -ge 20 ]; }
wait_until "$E2E_TIMEOUT" starts || fail "expected 20 starts, got $(wc -l <"$work/starts")"
# Each start waits for its intermediate child, so pimo has no child left at any time
# a sheet is running; and once the sheets end, none of them becomes pimo's zombie.
no_children() { [ "$(ps -eo ppid= | awk -v p="$pid" '$1 == p' | wc -l)" = 0 ]; }
wait_until 20 no_children || fail "pimo keeps children: $(ps -eo pid,ppid,stat,comm | awk -v p="$pid" '$2 == p')"
while read -r spid; do
  state=$(ps -o stat= -p "$spid" | cut -c1)
  [ -n "$state" ] || fail "sheet $spid is not running"
  [ "$state" != Z ] || fail "sheet $spid is a zombie"
done <"$work/starts"
while read -r spid; do kill "$spid"; done <"$work/starts"
no_children || fail "children after the sheets ended: $(ps -eo pid,ppid,stat,comm | awk -v p="$pid" '$2 == p')"
# Keys are handled in order: once Escape has ended pimo, every press was handled.
xdotool key Escape
wait_exit "$pid" 10 || fail "pimo did not end"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
[ "$(wc -l <"$work/starts")" -eq 20 ] || fail "expected 20 starts, got $(wc -l <"$work/starts")"
ok "20 presses, 20 sheets, no zombies"

# --- No sound server --------------------------------------------------------------------
trace=$work/none
start_pimo env PULSE_SERVER=unix:/nonexistent ALSA_CONFIG_PATH=/dev/null
numeral1
answer_box "no server"
numeral2
numeral1
wait_traces "$trace" 3
[ "$(boxes)" = 0 ] || fail "no server: a second message box"
table2
voice1
wait_traces "$trace" 4
[ "$(boxes)" = 0 ] || fail "no server: a second message box"
awk '/^sound/ && $4 != 0 { exit 1 }' "$trace" || fail "no server: a call reported success: $(cat "$trace")"
end_pimo "no server"
check_bounds "$trace" "no server"

# --- A stopped server ---------------------------------------------------------------------
trace=$work/stopped
kill -STOP "$AFX_TEST_PULSE_PID"
start_pimo env
numeral1
answer_box "stopped server"
numeral2
wait_traces "$trace" 2 15
[ "$(boxes)" = 0 ] || fail "stopped server: a second message box"
awk '/^sound/ && $4 != 0 { exit 1 }' "$trace" || fail "stopped server: a call reported success: $(cat "$trace")"
# The server goes on: the drill plays again.
kill -CONT "$AFX_TEST_PULSE_PID"
wait_until 20 pactl info >/dev/null || fail "the server did not go on"
table2
voice1
wait_traces "$trace" 3 15
tail -n 1 "$trace" | awk '$4 != 1 { exit 1 }' || fail "stopped server: no playback once it went on: $(cat "$trace")"
[ "$(boxes)" = 0 ] || fail "stopped server: a message box after it went on"
end_pimo "stopped server"
check_bounds "$trace" "stopped server"

# --- The server killed during a recording -------------------------------------------------
trace=$work/killed
# The kill must land while the recording plays (under 2 s): the server's own event
# stream says when the drill's stream appears, and the kill follows it at once. (Asking
# the server again and again, a process each time, answered too late on a busy machine,
# and the recording had already played to its end.)
mkfifo "$work/events"
pactl subscribe >"$work/events" 2>/dev/null &
exec {events}<"$work/events"
# The subscription holds once it reports a change of its own making.
pactl set-sink-volume test 99% && pactl set-sink-volume test 100%
next_event() {  # next_event PATTERN SECONDS: reads the server's events until one matches
  local line end=$((SECONDS + $2))
  while [ "$SECONDS" -lt "$end" ] && IFS= read -r -t "$((end - SECONDS))" -u "$events" line; do
    case $line in *"$1"*) return 0 ;; esac
  done
  return 1
}
next_event "on sink #" 20 || fail "killed server: no events from the server"
start_pimo env
click 297 22 17 8    # table "９"
voice9               # 9 x 9, the longest kind of recording
next_event "'new' on sink-input" 20 || fail "killed server: the recording did not start"
kill -KILL "$AFX_TEST_PULSE_PID"
exec {events}<&-
wait_traces "$trace" 1 10
head -n 1 "$trace" | awk '$4 != 0 { exit 1 }' || fail "killed server: the cut recording reported success: $(cat "$trace")"
answer_box "killed server"
numeral1
numeral2
wait_traces "$trace" 3 15
[ "$(boxes)" = 0 ] || fail "killed server: a second message box"
end_pimo "killed server"
check_bounds "$trace" "killed server"
passed_line
