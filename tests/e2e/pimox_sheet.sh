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
win=$(wait_window 'マウスと音声で九九をマスターしよう。') || fail "no drill"
focus_window "$win"
xdotool key shift+Tab
xdotool key space
sheet=$(wait_window '九九練習問題') || fail "the drill's button started no sheet"
focus_window "$sheet"
mark_shot empty
# "終了" has the focus; Tab reaches the answer of 2 x 1.
xdotool key Tab
xdotool type 3
sleep 0.3
mark_shot wrong
! same empty wrong || fail "typing a wrong answer left the mark empty"
xdotool key BackSpace
xdotool type 2
sleep 0.3
mark_shot right
! same wrong right || fail "the right answer shows the same mark as a wrong one"
echo "ok: a keystroke marks the field at once"

# The system menu's last item opens the version dialog; OK returns to the sheet. The
# window manager keeps Alt+Space for itself, so the menu is opened with a right-click
# on the sheet's background.
xdotool mousemove --window "$sheet" "$(px 390)" "$(py 200)" click 3
sleep 0.3
xdotool key Up Return
about=$(wait_window 'バージョン情報 pimox') || fail "no version dialog"
focus_window "$about"
xdotool key Return
for _ in $(seq 40); do [ -z "$(xdotool search --onlyvisible --name 'バージョン情報 pimox' 2>/dev/null)" ] && break; sleep 0.05; done
[ -z "$(xdotool search --onlyvisible --name 'バージョン情報 pimox' 2>/dev/null)" ] || fail "version dialog did not close"
focus_window "$sheet"
mark_shot after
same right after || fail "the mark changed across the version dialog"
echo "ok: the version dialog opens from the system menu and leaves the sheet as it was"

# Enter in an answer field ends the sheet; the drill keeps running.
sheet_pid=$(xdotool getwindowpid "$sheet")
xdotool key Return
for _ in $(seq 100); do kill -0 "$sheet_pid" 2>/dev/null || break; sleep 0.05; done
! kill -0 "$sheet_pid" 2>/dev/null || fail "Enter did not end the sheet"
kill -0 "$drill" || fail "the drill ended with the sheet"
echo "ok: Enter ends the sheet, the drill goes on"

# Escape, "終了" and the close box end a sheet started on its own, with arguments ignored.
for how in escape quit close-box; do
  "$work/app/pimox" --ignored argument &
  pid=$!
  sheet=$(wait_window '九九練習問題') || fail "$how: no sheet"
  focus_window "$sheet"
  case $how in
    escape) xdotool key Escape ;;
    quit) xdotool mousemove --window "$sheet" "$(px $((367 + 15)))" "$(py $((275 + 5)))" click 1 ;;
    # The window manager's close request, as its close box sends it.
    close-box) wmctrl -i -c "$sheet" ;;
  esac
  wait_exit "$pid" 10 || fail "$how: pimox did not end"
  echo "ok: $how ends pimox (exit code $EXIT_CODE)"
done
focus_window "$win"
xdotool key Escape
wait_exit "$drill" 10 || fail "the drill did not end"
[ "$EXIT_CODE" = 0 ] || fail "drill exit code $EXIT_CODE"
echo "6 passed, 0 failed"
