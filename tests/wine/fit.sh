#!/usr/bin/env bash
# pimo.exe and pimox.exe on a small or scaled Windows screen: each window, frame
# included, lies inside its monitor's work area, both as Windows measures it and as
# the window manager draws it, with every control inside the dialog. Where the drill's
# 96-DPI layout does not fit, it is drawn smaller as a whole, and no smaller than one
# font step below the work area. On a scaled screen (DPI above 96) the dialog is laid
# out at the screen's DPI, not as a 96-DPI picture: larger than that layout.
# Run in a session with AFX_X_SCREEN and AFX_WINE_DPI set (tests/e2e/wine.cmake).
#   fit.sh BIN_DIR TEST_BIN_DIR DPI
set -euo pipefail
. "$(dirname "$0")/lib.sh"
need_exes "$1"
bin=$1
PROBE=$2/WindowProbe.exe
dpi=$3

# The drill's client area at 96 DPI with its template's own layout.
DRILL_96='1018 791'

screen=$(xdpyinfo | awk '/dimensions:/ { print $2 }')
check() {  # check EXE TITLE
  local exe=$1 title=$2 pid win line
  PULSE_SERVER=unix:/nonexistent "$WINE" "$bin/$exe" &
  pid=$!
  win=$(wait_window "$title") || fail "$exe: no window"
  line=$("$WINE" "$PROBE" window "$title" 2>/dev/null | tr -d '\r') || fail "$exe: the probe found no window"
  read -r _ x y w h cw ch ax ay aw ah <<<"$line"
  echo "$exe on $screen at $dpi DPI: window $w x $h at ($x, $y), client $cw x $ch, work area $aw x $ah at ($ax, $ay)"
  [ "$x" -ge "$ax" ] && [ "$y" -ge "$ay" ] && [ $((x + w)) -le $((ax + aw)) ] && [ $((y + h)) -le $((ay + ah)) ] \
    || fail "$exe: the window runs past the work area"
  # The window manager's frame around the client, on the X screen.
  local geo ext
  geo=$(xwininfo -id "$win" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
                                 /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
  ext=$(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  read -r gx gy gw gh <<<"$geo"
  read -r el er et eb <<<"$ext"
  [ $((gx - el)) -ge 0 ] && [ $((gy - et)) -ge 0 ] && [ $((gx + gw + er)) -le "${screen%x*}" ] \
    && [ $((gy + gh + eb)) -le "${screen#*x}" ] || fail "$exe: the frame ($geo, extents $ext) runs off the $screen screen"
  # Every control inside the client area.
  probe "$title" | awk -F'\t' -v cx="$gx" -v cy="$gy" -v cw="$gw" -v ch="$gh" -v exe="$exe" '
    $6 < cx || $7 < cy || $6 + $8 > cx + cw || $7 + $9 > cy + ch { print "FAIL: " exe ": control " $1 " (" $10 ") lies outside the dialog"; bad = 1 }
    END { exit bad }' >&2 || exit 1
  CLIENT="$cw $ch"
  FRAME_W=$w FRAME_H=$h AREA_W=$aw AREA_H=$ah
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  wait_gone "$win" || fail "$exe: its window stayed"
}

check pimo.exe "$DRILL"
read -r cw ch <<<"$CLIENT"
read -r w96 h96 <<<"$DRILL_96"
if [ "$dpi" = 96 ] && [ "$cw" -eq "$w96" ] && [ "$ch" -eq "$h96" ]; then
  ok "the drill fits with its own layout ($cw x $ch)"
else
  if [ "$dpi" = 96 ]; then
    [ "$cw" -lt "$w96" ] && [ "$ch" -lt "$h96" ] || fail "the drill's client is $cw x $ch: neither its layout $DRILL_96 nor smaller"
  fi
  # The largest font that fits leaves less than one font step (1/16 at the template's
  # 16 points) of the work area free, in width or in height.
  [ $((FRAME_W * 100)) -ge $((AREA_W * 90)) ] || [ $((FRAME_H * 100)) -ge $((AREA_H * 90)) ] \
    || fail "the drill is smaller than it need be: $FRAME_W x $FRAME_H in $AREA_W x $AREA_H"
  ok "the drill is drawn at the largest size that fits: client $cw x $ch, window $FRAME_W x $FRAME_H in $AREA_W x $AREA_H"
fi
if [ "$dpi" -gt 96 ]; then
  [ "$cw" -gt "$w96" ] && [ "$ch" -gt "$h96" ] \
    || fail "at $dpi DPI the drill is $cw x $ch, not above its 96-DPI layout $DRILL_96: not laid out at the screen's DPI"
  ok "at $dpi DPI the drill is laid out at the screen's DPI ($cw x $ch, above $DRILL_96)"
fi
check pimox.exe "$SHEET"
ok "the sheet fits ($CLIENT)"
passed_line
