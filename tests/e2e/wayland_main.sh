#!/usr/bin/env bash
# The main paths of both programs on a real Wayland compositor: weston with its X11
# backend inside the test's X server (that backend has an input seat, and xdotool on
# the X display reaches the Wayland clients through it), the kiosk shell so that a
# window lies centred on the output, and Qt's Wayland platform. The drill is judged,
# the sheet marked, the version dialog opened and closed; each program names its
# desktop entry as its app id.
#
#   x-session.sh run bash wayland_main.sh PIMO PIMOX
#
# Every wait is on a condition (the compositor's socket, the protocol log of the client
# showing its window and keyboard focus, the picture changing); on a time-out the test
# prints what it saw.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/desktop_lib.sh"
pimo=$1
pimox=$2
command -v weston >/dev/null || fail "weston missing (package weston)"
[ -n "$(find /usr/lib -path '*platforms/libqwayland-generic.so' -print -quit 2>/dev/null)" ] \
  || fail "Qt's Wayland platform missing (package qt6-wayland)"

work=$(mktemp -d)
runtime=$work/runtime
mkdir -m 700 "$runtime"
weston_pid=
app_pid=
diagnose() {
  echo "--- diagnosis" >&2
  echo "weston: $( [ -n "$weston_pid" ] && kill -0 "$weston_pid" 2>/dev/null && echo running || echo gone)" >&2
  tail -n 20 "$work/weston.log" >&2 2>/dev/null || true
  for log in "$work"/client-*.log; do
    [ -f "$log" ] || continue
    echo "$log: $(wc -l <"$log") lines; last windows and focus:" >&2
    grep -E 'set_title|set_app_id|keyboard@[0-9]+\.(enter|leave)|xdg_toplevel@[0-9]+\.destroy' "$log" | tail -n 10 >&2 || true
    grep -v '^\[' "$log" | tail -n 10 >&2 || true
  done
  import -window root "$work/screen.png" 2>/dev/null && echo "screen: $(identify "$work/screen.png" 2>/dev/null)" >&2 || true
}
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
wfail() { diagnose; fail "$@"; }

export XDG_RUNTIME_DIR=$runtime
# An output smaller than the X screen, so that the window manager frames it whole; the
# drill still fits it at its template size.
weston --backend=x11-backend.so --use-pixman --width=1200 --height=960 --shell=kiosk-shell.so --idle-time=0 \
  --socket=wayland-e2e --log="$work/weston.log" >"$work/weston.out" 2>&1 &
weston_pid=$!
wait_for "weston's socket" 40 '[ -S "$runtime/wayland-e2e" ]' || wfail "weston did not start"
# Weston names its X window in its log; the window manager then manages it.
wait_for "weston's output window" 40 "grep -qE 'x11 output .*window id [0-9]+' '$work/weston.log'" \
  || wfail "weston opened no output window"
out=$(grep -oE 'x11 output .*window id [0-9]+' "$work/weston.log" | head -n 1 | grep -oE '[0-9]+$')
wait_for "weston's window managed" 40 'xprop -id "$out" WM_STATE 2>/dev/null | grep -q Normal' \
  || wfail "weston's window was not managed"
focus_window "$out"
read -r OX OY OW OH < <(client_rect "$out")
export WAYLAND_DISPLAY=wayland-e2e QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client PULSE_SERVER=unix:/nonexistent

screen() { import -window "$out" "$work/$1.png"; }
# How many pointer events the client logging to $log has had.
pointer_events() { grep -cE 'wl_pointer@[0-9]+\.(enter|motion)' "$log"; }
# Moves the pointer to X Y and waits until the client logging to $log sees it over its
# window (a pointer event after the move). Weston's X11 backend at times passes no
# pointer event to a window that came after the pointer last entered the output (the
# X server still delivers every move to it); leaving the output's window and entering
# it again gives weston the pointer afresh, so each further try does that.
point_at() {
  local x=$1 y=$2 before deadline i=0
  before=$(pointer_events)
  while [ $i -lt 10 ]; do
    [ $i -eq 0 ] || { xdotool mousemove 0 0; sleep 0.2; }
    xdotool mousemove $((x + i % 2)) "$y"
    deadline=$((SECONDS + 4))
    while [ $SECONDS -lt $deadline ]; do
      [ "$(pointer_events)" -gt "$before" ] && return 0
      sleep 0.1
    done
    i=$((i + 1))
  done
  return 1
}
changed() { screen "$2"; ! same_picture "$work/$1.png" "$work/$2.png"; }
# Waits until the client logging to $1 has a window titled $2 with the keyboard focus.
wait_focus() {
  local log=$1 title=$2
  wait_for "a window \"$title\" in $log" 40 "grep -qF 'set_title(\"$title\")' '$log'" || return 1
  wait_for "the keyboard focus in $log" 40 "[ \"\$(grep -cE 'wl_keyboard@[0-9]+\\.enter' '$log')\" -gt \"\$(grep -cE 'wl_keyboard@[0-9]+\\.leave' '$log')\" ]"
}

# The drill: Right from "終了" chooses table 2; the answer of line 1 is typed; "解答"
# (15 tab stops back from "終了") writes the verdicts.
log=$work/client-pimo.log
"$pimo" 2>"$log" &
app_pid=$!
wait_focus "$log" 'マウスと音声で九九をマスターしよう。' || wfail "the drill did not come up with the focus"
grep -qF 'set_app_id("pimo")' "$log" || wfail "the drill's app id is not pimo"
wait_for "the drill painted" 20 'screen start; [ "$(convert "$work/start.png" -format "%[fx:mean>0.05]" info:)" = 1 ]' \
  || wfail "nothing of the drill on the output"
xdotool key Right
wait_for "table 2 set up" 20 'changed start table2' || wfail "Right from \"終了\" did not choose table 2"
xdotool key Left
xdotool key --delay 20 --repeat 19 Tab
xdotool type 2
wait_for "the answer typed" 20 'changed table2 typed' || wfail "typing into the answer of line 1 showed nothing"
xdotool key --delay 20 --repeat 34 shift+Tab
# The picture the verdicts are compared with is taken once the focus has moved and the
# drill has settled: one taken while the Tab keys are still being handled would change
# without any verdict.
wait_for "the focus on 解答" 20 'screen before; sleep 0.2; screen before2; ! same_picture "$work/typed.png" "$work/before.png" && same_picture "$work/before.png" "$work/before2.png"' \
  || wfail "the drill did not settle after the Tab keys to \"解答\""
xdotool key space
wait_for "the verdicts" 20 'changed before judged' || wfail "\"解答\" wrote no verdicts"
ok "wayland: the drill is judged"
xdotool key Escape
wait_exit "$app_pid" 20 || wfail "Escape did not end the drill"
[ "$EXIT_CODE" = 0 ] || wfail "the drill ended with $EXIT_CODE"
app_pid=

# The sheet: typing marks the answer; a right-click on its background opens the system
# menu, whose last item opens the version dialog; Enter closes it, Escape the sheet.
log=$work/client-pimox.log
"$pimox" 2>"$log" &
app_pid=$!
wait_focus "$log" '九九練習問題' || wfail "the sheet did not come up with the focus"
grep -qF 'set_app_id("pimox")' "$log" || wfail "the sheet's app id is not pimox"
wait_for "the sheet painted" 20 'screen start; [ "$(convert "$work/start.png" -format "%[fx:mean>0.05]" info:)" = 1 ]' \
  || wfail "nothing of the sheet on the output"
xdotool key Tab
xdotool type 2
wait_for "the mark of 2 x 1" 20 'changed start marked' || wfail "typing into 2 x 1 set no mark"
ok "wayland: the sheet marks an answer"
# The sheet's size from its size hints; the kiosk shell centres it on the output.
read -r sw sh < <(grep -oE 'set_min_size\([0-9]+, [0-9]+\)' "$log" | head -n 1 | tr -c '0-9\n' ' ')
[ -n "${sh:-}" ] || wfail "the sheet's size is not in its protocol log"
sx=$((OX + (OW - sw) / 2)) sy=$((OY + (OH - sh) / 2))
point_at $((sx + sw * 390 / 410)) $((sy + sh * 200 / 301)) || wfail "the pointer never reached the sheet"
xdotool click 3
wait_for "the system menu" 20 "grep -qE 'xdg_popup@[0-9]+\\.configure' '$log'" || wfail "no system menu on the sheet"
xdotool key Up Return
wait_focus "$log" 'バージョン情報 pimox' || wfail "no version dialog"
ok "wayland: the version dialog opens from the system menu"
enters=$(grep -cE 'wl_keyboard@[0-9]+\.enter' "$log")
xdotool key Return
wait_for "the version dialog closed" 20 "grep -qE 'xdg_toplevel@[0-9]+\\.destroy' '$log'" \
  || wfail "Enter did not close the version dialog"
# The kiosk shell gives the focus back to no window when a dialog closes: a click on
# the sheet's background does.
xdotool mousemove $((sx + sw * 390 / 410)) $((sy + sh * 200 / 301)) click 1
wait_for "the focus back on the sheet" 20 "[ \"\$(grep -cE 'wl_keyboard@[0-9]+\\.enter' '$log')\" -gt $enters ]" \
  || wfail "the sheet did not get the focus back"
xdotool key Escape
wait_exit "$app_pid" 20 || wfail "Escape did not end the sheet"
app_pid=
ok "wayland: Enter closes the version dialog, a click gives the sheet the focus back, Escape ends it"
passed_line
