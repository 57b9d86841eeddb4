#!/usr/bin/env bash
# pimox.exe under Wine: each keystroke marks its answer at once, a table's clear button
# empties that table only, and the system menu's own item opens the version dialog,
# which returns to the sheet as it was.
#   sheet.sh BIN_DIR TEST_BIN_DIR
set -euo pipefail
. "$(dirname "$0")/lib.sh"
need_exes "$1"
bin=$1
PROBE=$2/WindowProbe.exe
field() { control_text "$SHEET" "$1"; }

"$WINE" "$bin/pimox.exe" &
pid=$!
win=$(wait_window "$SHEET") || fail "no sheet"
focus_window "$win"
wait_text 2 focused_control "$SHEET" || fail "終了 is not focused"

# 2 x 1 and 3 x 1, each an answer field and its mark.
xdotool key Tab
wait_text "$IDC_ANSWER2_1" focused_control "$SHEET" || fail "Tab did not reach 2 x 1"
xdotool type 3
wait_text × field "$IDC_MARK2_1" || fail "a wrong answer is not marked ×"
xdotool key BackSpace
wait_text "" field "$IDC_ANSWER2_1" || fail "BackSpace left the field"
xdotool type 2
wait_text ○ field "$IDC_MARK2_1" || fail "the right answer is not marked ○"
click_control "$SHEET" "$IDC_ANSWER3_1"
xdotool type 3
wait_text ○ field "$IDC_MARK3_1" || fail "3 x 1 = 3 is not marked ○"
ok "each keystroke marks its answer at once"

# The platform's system menu, opened with Alt+Space; its last item is the sheet's.
focus_window "$win"
xdotool key alt+space
wait_until "$E2E_TIMEOUT" menu_open || fail "Alt+Space opened no system menu"
xdotool key Up Return
about=$(wait_window "$ABOUT") || fail "no version dialog from the system menu"
[ "$(probe "$ABOUT" | awk -F'\t' '$1 == 1 { print $10 }')" = OK ] || fail "the version dialog has no OK"
focus_window "$about"
xdotool key Return
wait_gone "$about" || fail "Enter did not close the version dialog"
# The sheet is active again, with the focus where it was.
wait_text "$IDC_ANSWER3_1" focused_control "$SHEET" || fail "the sheet did not get the focus back"
[ "$(field "$IDC_ANSWER2_1")/$(field "$IDC_MARK2_1")/$(field "$IDC_MARK3_1")" = "2/○/○" ] || fail "the sheet changed across the version dialog"
ok "the system menu's item opens the version dialog, which leaves the sheet as it was"

# クリア2 empties table 2 only.
click_control "$SHEET" "$IDC_CLEAR_TABLE2"
wait_text "" field "$IDC_MARK2_1" || fail "クリア2 left the mark of 2 x 1"
[ "$(field "$IDC_ANSWER2_1")" = "" ] || fail "クリア2 left the answer of 2 x 1"
[ "$(field "$IDC_ANSWER3_1")/$(field "$IDC_MARK3_1")" = "3/○" ] || fail "クリア2 cleared table 3"
ok "a table's clear button empties that table only"

focus_window "$win"
xdotool key Escape
wait_exit "$pid" 60 || fail "pimox did not end"
passed_line
