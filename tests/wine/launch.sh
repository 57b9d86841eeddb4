#!/usr/bin/env bash
# pimo.exe under Wine: "九九練習問題" starts the pimox.exe beside it through WinExec;
# a pimox.exe in the current folder is never started, neither when one is beside pimo
# nor when none is.
#   launch.sh BIN_DIR TEST_BIN_DIR
set -euo pipefail
. "$(dirname "$0")/lib.sh"
need_exes "$1"
bin=$(cd "$1" && pwd)
tbin=$(cd "$2" && pwd)
PROBE=$tbin/WindowProbe.exe
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/app" "$work/cwd"
cp "$bin/pimo.exe" "$bin/pimox.exe" "$work/app/"
# The program of that name in the current folder only leaves a mark when started.
cp "$tbin/StartMarker.exe" "$work/cwd/pimox.exe"
planted="$work/cwd/pimox.exe.started"

cd "$work/cwd"
PULSE_SERVER=unix:/nonexistent "$WINE" "$work/app/pimo.exe" 2>"$work/stderr" &
pid=$!
win=$(wait_window "$DRILL") || fail "no drill: $(cat "$work/stderr")"
focus_window "$win"
click_control "$DRILL" "$IDC_PRACTICE_SHEET"
sheet=$(wait_window "$SHEET") || fail "九九練習問題 started no sheet"
[ ! -e "$planted" ] || fail "the pimox.exe of the current folder was started"
sheet_pid=$(xdotool getwindowpid "$sheet")
focus_window "$sheet"
xdotool key Escape
wait_gone "$sheet" || fail "the sheet did not close"
kill -0 "$pid" || fail "the drill ended with the sheet"
ok "九九練習問題 starts the pimox.exe beside pimo, the drill goes on"

# None beside it: the press starts nothing. Then a stand-in beside it, whose mark shows
# that this later press was carried out, while the current folder's is still unmarked.
rm "$work/app/pimox.exe"
focus_window "$win"
click_control "$DRILL" "$IDC_PRACTICE_SHEET"
cp "$tbin/StartMarker.exe" "$work/app/pimox.exe"
click_control "$DRILL" "$IDC_PRACTICE_SHEET"
wait_until "$E2E_TIMEOUT" test -e "$work/app/pimox.exe.started" || fail "the stand-in beside pimo was not started"
[ ! -e "$planted" ] || fail "the pimox.exe of the current folder was started"
ok "with none beside pimo the current folder's pimox.exe is not started"

focus_window "$win"
xdotool key Escape
wait_exit "$pid" 60 || fail "pimo did not end"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
passed_line
