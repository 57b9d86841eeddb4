#!/usr/bin/env bash
# The real programs behave the same in every locale a desktop or a bare system may
# have: LANG unset, C, C.UTF-8 and ja_JP.UTF-8. Installed in a folder whose path is
# not ASCII, in each locale pimo shows its title right in both _NET_WM_NAME and
# WM_NAME, judges table 7 with answers entered on its keypad, starts the pimox beside
# it, and pimox marks typed answers, half- and full-width; every picture of the two
# dialogs is the same in all locales.
#
#   x-session.sh run bash locales.sh PIMO PIMOX PIMO.RC
set -euo pipefail
. "$(dirname "$0")/lib.sh"
pimo=$1
pimox=$2
rc=$3
drill_title='マウスと音声で九九をマスターしよう。'
sheet_title='九九練習問題'
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; [ -z "${KEEP_SHOTS:-}" ] || cp "$work"/*.png "$KEEP_SHOTS"/; rm -rf "$work"' EXIT
app="$work/九九 ドリル/プログラム"
mkdir -p "$app"
cp "$pimo" "$pimox" "$app/"

# ja_JP.UTF-8 is rarely generated on a fresh system: build it into a private folder.
if ! locale -a 2>/dev/null | grep -qix 'ja_JP.utf-\?8'; then
  mkdir -p "$work/locale"
  localedef -i ja_JP -f UTF-8 "$work/locale/ja_JP.UTF-8" >/dev/null 2>&1 ||
    fail "cannot build ja_JP.UTF-8 (package locales)"
  export LOCPATH="$work/locale"
fi
[ "$(LANG=ja_JP.UTF-8 LC_ALL= locale charmap 2>/dev/null)" = UTF-8 ] || fail "ja_JP.UTF-8 does not load"

# The centre of control $1 of the drill's template in window pixels (base units 11 x 23).
centre() {
  awk -v id="$1" -F', *' '$2 == id { print int(($(NF-3) + $(NF-1) / 2) * 11 / 4), int(($(NF-2) + $NF / 2) * 23 / 8); exit }' "$rc"
}
click() { read -r x y < <(centre "$1"); xdotool mousemove --window "$win" "$x" "$y" click 1; }
# "６" (full-width six) gets a key of its own before any program starts: xdotool's
# own way of typing a character that has no key remaps one on the fly, and a program
# may read the key before it has seen the new map.
xmodmap -e 'keycode 250 = UFF16' || fail "cannot map a key to ６"
shot() { import -window "$1" "$work/$2.png"; }
same() { [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)" = 0 ]; }
differs_from() { shot "$1" now && ! same now "$2"; }

for loc in unset C C.UTF-8 ja_JP.UTF-8; do
  if [ "$loc" = unset ]; then
    run=(env -u LANG -u LC_ALL -u LC_CTYPE -u LC_MESSAGES -u LANGUAGE)
  else
    run=(env -u LC_ALL -u LC_CTYPE -u LC_MESSAGES -u LANGUAGE "LANG=$loc")
  fi
  tag=${loc//./_}
  (cd "$work" && PULSE_SERVER=unix:/nonexistent PATH=/usr/bin:/bin exec "${run[@]}" "$app/pimo") &
  pid=$!
  win=$(wait_window --pid "$pid" "^$drill_title\$") || fail "$loc: no drill"
  [ "$(x_name "$win")" = "$drill_title" ] || fail "$loc: _NET_WM_NAME is '$(x_name "$win")'"
  wm_name=$(LC_ALL=C.UTF-8 xprop -id "$win" -notype WM_NAME)
  [ "$wm_name" = "WM_NAME = \"$drill_title\"" ] || fail "$loc: WM_NAME reads $wm_name"
  focus_window "$win" || fail "$loc: no focus on the drill"

  # Table 7, answer 42 on line 6 from its keypad, judged: 正 on line 6, 誤 elsewhere.
  shot "$win" "drill-start-$tag"
  click "$IDC_TABLE7"
  wait_until 20 differs_from "$win" "drill-start-$tag" || fail "$loc: table 7 changed nothing"
  click "$IDC_DIGIT6_4"
  click "$IDC_DIGIT6_2"
  click "$IDC_JUDGE"
  click "$IDC_PRACTICE_SHEET"
  sheet=$(wait_window "^$sheet_title\$") || fail "$loc: the drill started no sheet"
  sheet_pid=$(x_cardinal "$sheet" _NET_WM_PID)
  [ "$(readlink "/proc/$sheet_pid/exe")" = "$app/pimox" ] || fail "$loc: the sheet is not $app/pimox"
  # Keys are handled in order: the sheet came up after the judge, so the drill shows
  # its verdicts now.
  shot "$win" "drill-$tag"

  focus_window "$sheet" || fail "$loc: no focus on the sheet"
  shot "$sheet" "sheet-start-$tag"
  # "終了" has the focus; Tab reaches 2 x 1, then 2 x 2, then 2 x 3.
  xdotool key Tab
  xdotool key 2
  xdotool key Tab
  xdotool key 5
  xdotool key Tab
  xdotool key UFF16
  wait_until 20 differs_from "$sheet" "sheet-start-$tag" || fail "$loc: typing changed nothing"
  # Back to "終了", so that no caret blinks in the picture; once it stops changing,
  # every key has been handled.
  xdotool key shift+Tab shift+Tab shift+Tab
  stable() { shot "$sheet" a && sleep 0.2 && shot "$sheet" b && same a b; }
  wait_until 20 stable || fail "$loc: the sheet never settled"
  shot "$sheet" "sheet-$tag"
  xdotool key Escape
  wait_gone "$sheet" || fail "$loc: the sheet did not close on Escape"

  focus_window "$win" || fail "$loc: no focus on the drill"
  xdotool key Escape
  wait_exit "$pid" 20 || fail "$loc: pimo did not end"
  [ "$EXIT_CODE" = 0 ] || fail "$loc: pimo ended with $EXIT_CODE"
  for pic in drill sheet; do
    same "$pic-unset" "$pic-$tag" || fail "$loc: the $pic looks different from the one with no locale"
  done
  ok "$loc: titles, judging, launch from a non-ASCII folder, typed marks"
done
# The judged drill and the marked sheet are what they should be, not merely alike:
# they differ from their pictures before any input.
! same drill-start-unset drill-unset || fail "the drill showed no verdicts"
! same sheet-start-unset sheet-unset || fail "the sheet showed no marks"
passed_line
