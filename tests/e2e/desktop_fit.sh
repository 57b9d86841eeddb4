#!/usr/bin/env bash
# Both programs on one screen size at several scale factors, through the real window
# under a real window manager: the whole window, title bar included, lies on the
# screen, and the controls in its far corners take real clicks.
#
#   AFX_X_SCREEN=WxHx24 x-session.sh run bash desktop_fit.sh PIMO PIMOX "SCALES" [SHOTS_DIR]
#
# SCALES is a list such as "1 1.5 2". At 1280x1024 and scale 1 the windows keep the
# template layout exactly (drill 1018 x 791, sheet 1025 x 790). With SHOTS_DIR, a
# screenshot of each case is kept there.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/desktop_lib.sh"
pimo=$1
pimox=$2
scales=$3
shots=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
read -r sw sh < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')

# The client rectangle of window $1 once the dialog is painted and its size has held
# for three reads 0.2 s apart: a dialog that does not fit is laid out once more at its
# first paint, when the window manager's frame is known, and clicks aimed at the
# layout before that would miss.
settled_rect() {
  local win=$1 rect='' last='' same=0 deadline=$((SECONDS + 20))
  while [ $SECONDS -lt $deadline ]; do
    rect=$(client_rect "$win")
    if [ "$rect" = "$last" ] && [ "$(x_colours "$win")" -gt 2 ]; then
      same=$((same + 1))
      [ $same -ge 2 ] && { echo "$rect"; return 0; }
    else
      same=0
    fi
    last=$rect
    sleep 0.2
  done
  echo "settled_rect: window $win not painted or still changing size after 20 s (last: $rect)" >&2
  dump_windows >&2
  return 1
}

# Checks window $1 of a dialog of $2 x $3 dialog units against the screen, and sets
# CX CY CW CH (client rectangle) for the clicks.
check_window() {
  local win=$1 what=$4 rect
  rect=$(settled_rect "$win") || fail "$what: the window did not settle"
  read -r CX CY CW CH <<<"$rect"
  read -r fl fr ft fb < <(frame_extents "$win")
  local left=$((CX - fl)) top=$((CY - ft)) right=$((CX + CW + fr)) bottom=$((CY + CH + fb))
  [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le "$sw" ] && [ "$bottom" -le "$sh" ] \
    || fail "$what: frame ($left,$top)-($right,$bottom) is not inside the ${sw}x${sh} screen"
  echo "  $what: client ${CW}x${CH} at ($CX,$CY), frame ($left,$top)-($right,$bottom)"
}
# Screen position of dialog units (x, y) in the client rectangle of a $2 x $3 dialog.
at() { echo $((CX + ($1 * CW + $3 / 2) / $3)) $((CY + ($2 * CH + $4 / 2) / $4)); }
# A picture of a rectangle in dialog units of the client area.
shot() {  # name x y w h dialog-width dialog-height
  local x y x2 y2
  read -r x y < <(at "$2" "$3" "$6" "$7")
  read -r x2 y2 < <(at $(($2 + $4)) $(($3 + $5)) "$6" "$7")
  import -window root -crop "$((x2 - x))x$((y2 - y))+$x+$y" +repage "$work/$1.png"
}

for scale in $scales; do
  case_name="${sw}x${sh}@${scale}"
  echo "case $case_name"
  export QT_SCALE_FACTOR=$scale

  # The drill: choose table 9 in the top row, then "終了" at the bottom right.
  PULSE_SERVER=unix:/nonexistent "$pimo" &
  pid=$!
  win=$(wait_window_of "$pid") || fail "$case_name: no drill window"
  check_window "$win" 370 275 drill
  if [ "$sw" = 1280 ] && [ "$sh" = 1024 ] && [ "$scale" = 1 ]; then
    [ "${CW}x${CH}" = 1018x791 ] || fail "$case_name: the drill is ${CW}x${CH}, not 1018x791"
  fi
  [ -n "$shots" ] && import -window root "$shots/pimo-$case_name.png"
  shot before 19 64 13 12 370 275
  read -r x y < <(at $((297 + 8)) $((22 + 4)) 370 275)
  xdotool mousemove "$x" "$y" click 1
  wait_for "the multiplicand shows the table" 10 \
    'shot after 19 64 13 12 370 275; ! same_picture "$work/before.png" "$work/after.png"' \
    || fail "$case_name: the radio button of table 9 did not take the click"
  read -r x y < <(at $((319 + 15)) $((240 + 7)) 370 275)
  xdotool mousemove "$x" "$y" click 1
  wait_exit "$pid" 20 || fail "$case_name: \"終了\" did not end the drill"
  [ "$EXIT_CODE" = 0 ] || fail "$case_name: the drill ended with $EXIT_CODE"

  # The sheet: type the answer of 9 x 9 at the bottom, then "終了" at the bottom right.
  "$pimox" &
  pid=$!
  win=$(wait_window_of "$pid") || fail "$case_name: no sheet window"
  check_window "$win" 410 301 sheet
  if [ "$sw" = 1280 ] && [ "$sh" = 1024 ] && [ "$scale" = 1 ]; then
    [ "${CW}x${CH}" = 1025x790 ] || fail "$case_name: the sheet is ${CW}x${CH}, not 1025x790"
  fi
  shot before 344 275 15 12 410 301
  read -r x y < <(at $((326 + 8)) $((275 + 6)) 410 301)
  xdotool mousemove "$x" "$y" click 1 type 81
  wait_for "the mark of 9 x 9 is set" 10 \
    'shot after 344 275 15 12 410 301; ! same_picture "$work/before.png" "$work/after.png"' \
    || fail "$case_name: the answer of 9 x 9 took no typing"
  [ -n "$shots" ] && import -window root "$shots/pimox-$case_name.png"
  read -r x y < <(at $((367 + 15)) $((275 + 5)) 410 301)
  xdotool mousemove "$x" "$y" click 1
  wait_exit "$pid" 20 || fail "$case_name: \"終了\" did not end the sheet"
  ok "$case_name: both windows on the screen, their corner controls take clicks"
done
passed_line
