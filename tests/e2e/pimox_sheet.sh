#!/usr/bin/env bash
# The real pimox, started by the real pimo's "九九練習問題", under a real X server and
# window manager: typing marks a field at once, the version dialog opens from the
# system menu and returns to the sheet as it was, and each way of closing ends pimox.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
pimo=$1
pimox=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/app"
cp "$pimo" "$pimox" "$work/app/"

# Dialog units to pixels in the sheet (base units 10 x 21).
px() { echo $(( $1 * 10 / 4 )); }
py() { echo $(( $1 * 21 / 8 )); }
# A picture of the mark field of 2 x 1 (59,3 15x12 dialog units).
mark_shot() {
  import -window "$sheet" -crop "$(px 15)x$(py 12)+$(px 59)+$(py 3)" +repage "$work/$1.png"
}
same() { [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)" = 0 ]; }

PULSE_SERVER=unix:/nonexistent "$work/app/pimo" &
drill=$!
win=$(wait_window --pid "$drill" '^マウスと音声で九九をマスターしよう。$') || fail "no drill"
focus_window "$win" || fail "no focus on the drill"
xdotool key shift+Tab space
sheet=$(wait_window '^九九練習問題$') || fail "the drill's button started no sheet"
sheet_pid=$(x_cardinal "$sheet" _NET_WM_PID)
focus_window "$sheet" || fail "no focus on the sheet"
mark_shot empty
# Waits until the mark field's picture differs from each of the named pictures.
mark_differs() {
  mark_shot now || return 1
  local other
  for other in "$@"; do ! same now "$other" || return 1; done
}
# "終了" has the focus; Tab reaches the answer of 2 x 1.
xdotool key Tab
xdotool type 3
wait_until 20 mark_differs empty || fail "typing a wrong answer left the mark empty"
mark_shot wrong
xdotool key BackSpace
xdotool type 2
wait_until 20 mark_differs empty wrong || fail "the right answer shows the same mark as a wrong one"
mark_shot right
ok "a keystroke marks the field at once"

# The system menu's last item opens the version dialog; OK returns to the sheet. The
# window manager keeps Alt+Space for itself, so the menu is opened with a right-click
# on the sheet's background.
xdotool mousemove --window "$sheet" "$(px 390)" "$(py 200)" click 3
wait_popup "$sheet_pid" >/dev/null || fail "no system menu"
xdotool key Up Return
about=$(wait_window --pid "$sheet_pid" '^バージョン情報 pimox$') || fail "no version dialog"
focus_window "$about" || fail "no focus on the version dialog"
xdotool key Return
wait_gone "$about" || fail "version dialog did not close"
focus_window "$sheet" || fail "no focus on the sheet"
mark_shot after
same right after || fail "the mark changed across the version dialog"
ok "the version dialog opens from the system menu and leaves the sheet as it was"

# Enter in an answer field ends the sheet; the drill keeps running.
xdotool key Return
gone() { ! kill -0 "$1" 2>/dev/null; }
wait_until 20 gone "$sheet_pid" || fail "Enter did not end the sheet"
kill -0 "$drill" || fail "the drill ended with the sheet"
ok "Enter ends the sheet, the drill goes on"

# Escape, "終了" and the close box end a sheet started on its own, with arguments ignored.
for how in escape quit close-box; do
  "$work/app/pimox" --ignored argument &
  pid=$!
  sheet=$(wait_window --pid "$pid" '^九九練習問題$') || fail "$how: no sheet"
  focus_window "$sheet" || fail "$how: no focus"
  case $how in
    escape) xdotool key Escape ;;
    quit) xdotool mousemove --window "$sheet" "$(px $((367 + 15)))" "$(py $((275 + 5)))" click 1 ;;
    # The window manager's close request, as its close box sends it.
    close-box) wmctrl -i -c "$sheet" ;;
  esac
  wait_exit "$pid" 10 || fail "$how: pimox did not end"
  ok "$how ends pimox (exit code $EXIT_CODE)"
done
focus_window "$win" || fail "no focus on the drill"
xdotool key Escape
wait_exit "$drill" 10 || fail "the drill did not end"
[ "$EXIT_CODE" = 0 ] || fail "drill exit code $EXIT_CODE"
passed_line
