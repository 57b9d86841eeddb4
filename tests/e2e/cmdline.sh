#!/usr/bin/env bash
# Both programs take no arguments: whatever the command line holds (unknown options,
# options of the toolkit underneath, very many arguments, bytes that are not UTF-8),
# each shows exactly the window it shows without one, and ends the same way.
#
#   x-session.sh run bash cmdline.sh PIMO PIMOX
set -euo pipefail
. "$(dirname "$0")/lib.sh"
pimo=$1
pimox=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export PULSE_SERVER=unix:/nonexistent

many=()
for i in $(seq 2000); do many+=("argument-$i"); done
# One command line per line: a name, then the arguments.
cases() {
  printf '%s\n' none unknown platform display reverse style geometry title stylesheet \
    session many bytes empty dashes
}
args_of() {
  case $1 in
    none) args=() ;;
    unknown) args=(--unknown-option -x) ;;
    platform) args=(-platform offscreen) ;;
    display) args=(-display :4242) ;;
    reverse) args=(-reverse) ;;
    style) args=(-style fusion) ;;
    geometry) args=(-qwindowgeometry 200x100+0+0 -geometry 200x100+0+0) ;;
    title) args=(-qwindowtitle other -title other) ;;
    stylesheet) args=(-stylesheet "$work/none.qss") ;;
    session) args=(-session not-a-session) ;;
    many) args=("${many[@]}") ;;
    bytes) args=($'\xff\xfe' $'\xe4\xb9' $'\x1b[2J') ;;
    empty) args=('' '') ;;
    dashes) args=(-- - ---) ;;
  esac
}

for prog in pimo pimox; do
  if [ "$prog" = pimo ]; then exe=$pimo title='マウスと音声で九九をマスターしよう。'; else exe=$pimox title='九九練習問題'; fi
  for c in $(cases); do
    args_of "$c"
    "$exe" "${args[@]}" 2>"$work/stderr" &
    pid=$!
    win=$(wait_window --pid "$pid" "^$title\$") || { cat "$work/stderr" >&2; fail "$prog $c: no window"; }
    eval "$(xdotool getwindowgeometry --shell "$win")"
    geometry="${WIDTH}x$HEIGHT"
    import -window "$win" "$work/$prog-$c.png"
    focus_window "$win" || fail "$prog $c: no focus"
    xdotool key Escape
    wait_exit "$pid" 20 || fail "$prog $c: did not end on Escape"
    if [ "$c" = none ]; then
      base_geometry=$geometry base_code=$EXIT_CODE
    else
      [ "$geometry" = "$base_geometry" ] || fail "$prog $c: window is $geometry, not $base_geometry"
      diff=$(compare -metric AE "$work/$prog-none.png" "$work/$prog-$c.png" null: 2>&1 || true)
      [ "$diff" = 0 ] || fail "$prog $c: the window looks different ($diff pixels)"
      [ "$EXIT_CODE" = "$base_code" ] || fail "$prog $c: ended with $EXIT_CODE, not $base_code"
    fi
    ok "$prog $c"
  done
done
passed_line
