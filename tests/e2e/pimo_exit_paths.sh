#!/usr/bin/env bash
# The real pimo under a real X server and window manager: every way of closing it ends
# the process with exit code 0.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
pimo=$1
title='マウスと音声で九九をマスターしよう。'

for how in escape quit-button enter space close-box; do
  "$pimo" &
  pid=$!
  win=$(wait_window --pid "$pid" "^$title\$") || fail "$how: no window"
  focus_window "$win" || fail "$how: no focus"
  case $how in
    escape) xdotool key Escape ;;
    # "終了" has the focus when the dialog opens: Enter and Space press it.
    enter) xdotool key Return ;;
    space) xdotool key space ;;
    quit-button)
      eval "$(xdotool getwindowgeometry --shell "$win")"
      # "終了": 319,240 30x14 dialog units; the drill's base units are 11 x 23 pixels.
      xdotool mousemove --window "$win" $((319 * 11 / 4 + 20)) $((240 * 23 / 8 + 15)) click 1 ;;
    # The window manager's close request, as its close box sends it.
    close-box) wmctrl -i -c "$win" ;;
  esac
  wait_exit "$pid" 10 || fail "$how: pimo did not end"; code=$EXIT_CODE
  [ "$code" = 0 ] || fail "$how: exit code $code"
  ok "$how ends pimo with 0"
done
passed_line
