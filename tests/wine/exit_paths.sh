#!/usr/bin/env bash
# pimo.exe and pimox.exe under Wine: every way of closing them ends the process with 0,
# Enter and Space press the focused button, Enter in a field of the sheet is its OK.
#   exit_paths.sh BIN_DIR TEST_BIN_DIR
set -euo pipefail
. "$(dirname "$0")/lib.sh"
need_exes "$1"
bin=$1
PROBE=$2/WindowProbe.exe

close_with() {
  local title=$1 how=$2 win=$3
  case $how in
    escape) xdotool key Escape ;;
    enter) xdotool key Return ;;
    space) xdotool key space ;;
    alt-f4) xdotool key alt+F4 ;;
    quit-button) click_control "$title" 2 ;;
    # The window manager's close request, as its close box sends it.
    close-box) wmctrl -i -c "$win" ;;
  esac
}

for how in escape quit-button enter space close-box alt-f4; do
  PULSE_SERVER=unix:/nonexistent "$WINE" "$bin/pimo.exe" &
  pid=$!
  win=$(wait_window "$DRILL") || fail "$how: no drill window"
  focus_window "$win"
  # The dialog manager gave the first tab stop, "終了", the focus.
  wait_text 1 control_focused "$DRILL" 2 || fail "$how: 終了 is not focused"
  close_with "$DRILL" "$how" "$win"
  wait_exit "$pid" 60 || fail "$how: pimo did not end"
  [ "$EXIT_CODE" = 0 ] || fail "$how: pimo's exit code $EXIT_CODE"
  ok "$how ends pimo with 0"
done

for how in escape quit-button enter-in-field close-box alt-f4; do
  "$WINE" "$bin/pimox.exe" --ignored argument &
  pid=$!
  win=$(wait_window "$SHEET") || fail "$how: no sheet"
  focus_window "$win"
  wait_text 1 control_focused "$SHEET" 2 || fail "$how: 終了 is not focused"
  if [ "$how" = enter-in-field ]; then
    xdotool key Tab
    wait_text 1 control_focused "$SHEET" "$IDC_ANSWER2_1" || fail "Tab did not reach 2 x 1"
    xdotool key Return
  else
    close_with "$SHEET" "$how" "$win"
  fi
  wait_exit "$pid" 60 || fail "$how: pimox did not end"
  [ "$EXIT_CODE" = 0 ] || fail "$how: pimox's exit code $EXIT_CODE"
  ok "$how ends pimox with 0"
done
passed_line
