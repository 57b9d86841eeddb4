#!/usr/bin/env bash
# What the window manager is told about each window, read back from its properties:
# frames without a sizing border are never resized by dragging, the version dialog has
# neither minimise nor maximise, every window carries the program's icon and the name
# of its desktop entry. Then the window menu: a right-click on a control opens nothing,
# one on the background opens the program's system menu. Then the arrow keys through
# the real drill.
#
#   x-session.sh run bash desktop_frames.sh PIMO PIMOX
set -euo pipefail
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/desktop_lib.sh"
pimo=$1
pimox=$2
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT

actions() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS; }
has_action() { actions "$1" | grep -q "_NET_WM_ACTION_$2\\b"; }
# The Motif hints of window $1: functions and decorations, as numbers.
motif() { xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g' | awk '{ printf "%d %d\n", $2, $3 }'; }
# Checks the frame of window $1 ($2 names it). Never resizable, by the size hints, the
# Motif hints and the window manager's allowed actions; with $3 "yes" it has minimise
# and maximise boxes, else neither, nor the maximum size beyond its own. (Openbox keeps
# a minimise action and button on every window whatever the hints say: that one is
# checked in the hints only.)
check_frame() {
  local win=$1 what=$2 boxes=$3 hints functions decorations
  hints=$(xprop -id "$win" WM_NORMAL_HINTS)
  read -r functions decorations < <(motif "$win")
  grep -q 'minimum size' <<<"$hints" || fail "$what: no minimum size in WM_NORMAL_HINTS: $hints"
  ! has_action "$win" RESIZE || fail "$what: the window manager offers resizing: $(actions "$win")"
  # Motif: functions resize 2, move 4, minimise 8, maximise 16, close 32; decorations
  # resize handles 4, title 8, menu 16, minimise 32, maximise 64.
  [ $((functions & 2)) = 0 ] && [ $((decorations & 4)) = 0 ] || fail "$what: resizable by its Motif hints"
  [ $((functions & 36)) = 36 ] || fail "$what: cannot be moved or closed by its Motif hints"
  if [ "$boxes" = yes ]; then
    [ $((functions & 24)) = 24 ] && [ $((decorations & 96)) = 96 ] \
      || fail "$what: no minimise and maximise in the Motif hints ($functions, $decorations)"
    has_action "$win" MINIMIZE || fail "$what: cannot be minimised: $(actions "$win")"
  else
    [ $((functions & 24)) = 0 ] && [ $((decorations & 96)) = 0 ] \
      || fail "$what: minimise or maximise in the Motif hints ($functions, $decorations)"
    ! has_action "$win" MAXIMIZE_HORZ || fail "$what: offers maximising: $(actions "$win")"
    grep -q 'maximum size' <<<"$hints" || fail "$what: no maximum size in WM_NORMAL_HINTS: $hints"
  fi
  ok "$what: Motif functions $functions, decorations $decorations; $(actions "$win" | sed 's/.*= //')"
}
# The desktop entry of window $1 is $2.desktop, and the window has an icon.
check_identity() {
  local win=$1 name=$2
  xprop -id "$win" WM_CLASS | grep -q "= \"$name\", \"$name\"" || fail "$name: $(xprop -id "$win" WM_CLASS)"
  xprop -id "$win" _KDE_NET_WM_DESKTOP_FILE | grep -q "= \"$name\"" \
    || fail "$name: $(xprop -id "$win" _KDE_NET_WM_DESKTOP_FILE)"
  # _NET_WM_ICON holds width, height and pixels of each image: 48 x 48 among them.
  local icons
  icons=$(xprop -id "$win" -notype _NET_WM_ICON | grep -a 'Icon (' || true)
  case $icons in *'Icon (48 x 48)'*) ;; *) fail "$name: no 48 x 48 window icon: $icons" ;; esac
  ok "$name: window class, desktop file and icon"
}
# The number of mapped windows of process $1 (a menu is a window of its own).
mapped_count() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l; }

PULSE_SERVER=unix:/nonexistent "$pimo" &
drill=$!
pids+=("$drill")
win=$(wait_window_of "$drill") || fail "no drill"
check_frame "$win" drill yes
check_identity "$win" pimo
read -r CX CY CW CH < <(client_rect "$win")
# Dialog units to screen pixels in the drill (base units 11 x 23 at 1280 x 1024).
dx() { echo $((CX + $1 * 11 / 4)); }
dy() { echo $((CY + $1 * 23 / 8)); }

# Arrow keys: the focus starts on "終了", the first control of the first group; Right
# moves to the radio button "２" and clicks it (table 2 is set up), Right again to "３",
# Left back to "２"; Left from "２" wraps round the group to its last control.
line1() { import -window root -crop "$((11 * 13 / 4))x$((23 * 12 / 8))+$(dx 19)+$(dy 64)" +repage "$work/$1.png"; }
focus_window "$win"
line1 start
xdotool key Right
wait_for "table 2 after Right" 10 'line1 two; ! same_picture "$work/start.png" "$work/two.png"' \
  || fail "Right from \"終了\" did not choose table 2"
xdotool key Right
wait_for "table 3 after Right" 10 'line1 three; ! same_picture "$work/two.png" "$work/three.png"' \
  || fail "Right from \"２\" did not choose table 3"
xdotool key Left
wait_for "table 2 after Left" 10 'line1 back; same_picture "$work/two.png" "$work/back.png"' \
  || fail "Left from \"３\" did not go back to table 2"
ok "arrow keys move within the group and click the radio buttons they reach"
# Right-clicks: on "解答" nothing opens; on the background the system menu does.
focus_window "$win"
before=$(mapped_count "$drill")
xdotool mousemove "$(dx $((91 + 14)))" "$(dy $((240 + 7)))" click 3
xdotool mousemove "$(dx 200)" "$(dy 258)" click 3
wait_for "the system menu on the background" 10 '[ "$(mapped_count "$drill")" -gt "$before" ]' \
  || fail "a right-click on the background opened no menu"
xdotool key Escape
wait_for "the menu to close" 10 '[ "$(mapped_count "$drill")" -eq "$before" ]' || fail "the menu stayed open"
# Only now the click on the control alone: had it opened a menu, the one above would
# have been a second.
xdotool mousemove "$(dx $((91 + 14)))" "$(dy $((240 + 7)))" click 3
xdotool mousemove "$(dx 200)" "$(dy 258)" click 1
sleep 0.5  # a menu that should not come has nothing to be waited for
[ "$(mapped_count "$drill")" -eq "$before" ] || fail "a right-click on a button opened a menu"
ok "right-click: nothing on a control, the system menu on the background"

# "移動", chosen with the keyboard: the window manager's interactive move follows the
# pointer until a click.
read -r x0 y0 _ _ < <(client_rect "$win")
xdotool mousemove "$(dx 200)" "$(dy 258)" click 3
wait_for "the system menu" 10 '[ "$(mapped_count "$drill")" -gt "$before" ]' || fail "no system menu for the move"
xdotool key Down Down Return
nudge() { xdotool mousemove_relative 4 3; read -r x1 y1 _ _ < <(client_rect "$win"); [ "$x1" != "$x0" ]; }
wait_for "the window to follow the pointer" 10 nudge || fail "\"移動\" started no move"
xdotool click 1
read -r x1 y1 _ _ < <(client_rect "$win")
sleep 0.3
xdotool mousemove_relative 40 40
sleep 0.3
read -r x2 y2 _ _ < <(client_rect "$win")
[ "$x2,$y2" = "$x1,$y1" ] || fail "the move did not end with the click"
ok "移動 moves the window with the pointer, a click ends it"

xdotool key Escape
wait_exit "$drill" 20 || fail "Escape did not end the drill"

"$pimox" &
sheet_pid=$!
pids+=("$sheet_pid")
sheet=$(wait_window_of "$sheet_pid") || fail "no sheet"
check_frame "$sheet" sheet yes
check_identity "$sheet" pimox
read -r CX CY CW CH < <(client_rect "$sheet")
focus_window "$sheet"
xdotool mousemove $((CX + 390 * 10 / 4)) $((CY + 200 * 21 / 8)) click 3
wait_for "the sheet's system menu" 10 '[ "$(mapped_count "$sheet_pid")" -gt 1 ]' || fail "no system menu on the sheet"
xdotool key Up Return
about=$(wait_window_of "$sheet_pid" "$sheet") || fail "no version dialog"
check_frame "$about" "version dialog" no
check_identity "$about" pimox
focus_window "$about"
xdotool key Return
wait_for "the version dialog to close" 10 '! xprop -id "$about" WM_STATE 2>/dev/null | grep -q Normal' \
  || fail "the version dialog stayed"
focus_window "$sheet"
xdotool key Escape
wait_exit "$sheet_pid" 20 || fail "Escape did not end the sheet"
ok "sheet: its system menu opens the version dialog, Enter closes that, Escape ends the sheet"
passed_line
