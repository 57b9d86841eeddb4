#!/usr/bin/env bash
# Without a display, pimo, pimox and tools/run.sh end at once with a failure code and
# one line saying what is missing; tools/run.sh before it installs or builds anything.
# A platform named in QT_QPA_PLATFORM is still honoured.
# Usage: no_display.sh <pimo> <pimox> <tools/run.sh>
set -euo pipefail
. "$(dirname "$0")/lib.sh"
pimo=$1 pimox=$2 run=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 700 "$work"
# A display number with no server behind it.
nodisplay=:$(( $$ % 20000 + 30000 ))
[ ! -e "/tmp/.X11-unix/X${nodisplay#:}" ] || fail "display $nodisplay exists"

# expect NAME WANT-CODE PATTERN COMMAND...: runs COMMAND (a hang guard of 60 s, no
# timing), wants its exit code (or any failure for "fail", not a signal) and exactly one
# line of output, matching PATTERN.
expect() {
  local name=$1 want=$2 pattern=$3 code=0 lines
  shift 3
  timeout 60 "$@" >"$work/out" 2>&1 </dev/null || code=$?
  lines=$(wc -l <"$work/out")
  if [ "$want" = fail ]; then
    { [ "$code" -ge 1 ] && [ "$code" -lt 124 ]; } || fail "$name: exit code $code, not a plain failure: $(cat "$work/out")"
  else
    [ "$code" = "$want" ] || fail "$name: exit code $code, not $want: $(cat "$work/out")"
  fi
  [ "$lines" = 1 ] || fail "$name: $lines lines of output, not one: $(cat "$work/out")"
  grep -Eq "$pattern" "$work/out" || fail "$name: the message does not match '$pattern': $(cat "$work/out")"
  ok "$name (exit $code): $(cat "$work/out")"
}
bare=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work")

for prog in "$pimo" "$pimox"; do
  name=$(basename "$prog")
  expect "$name, no display at all" 1 "^$name: no display: DISPLAY and WAYLAND_DISPLAY are unset" "${bare[@]}" "$prog"
  expect "$name, DISPLAY names no server" 1 "^$name: cannot open the display \(DISPLAY=$nodisplay" \
    "${bare[@]}" DISPLAY="$nodisplay" "$prog"
  expect "$name, WAYLAND_DISPLAY names no compositor" 1 "^$name: cannot open the display \(DISPLAY unset, WAYLAND_DISPLAY=nowhere" \
    "${bare[@]}" WAYLAND_DISPLAY=nowhere "$prog"
  expect "$name, QT_QPA_PLATFORM=xcb without DISPLAY" 1 "^$name: cannot open the display \(QT_QPA_PLATFORM=xcb" \
    "${bare[@]}" QT_QPA_PLATFORM=xcb "$prog"
  # An explicit platform is Qt's to honour: offscreen needs no display. The paint probe
  # ends the program at its first painted frame (Qt may say more on the way).
  code=0
  timeout 60 "${bare[@]}" QT_QPA_PLATFORM=offscreen AFX_PAINT_PROBE=exit "$prog" >"$work/out" 2>&1 </dev/null || code=$?
  { [ "$code" = 0 ] && grep -q '^first-paint ' "$work/out"; } ||
    fail "$name, QT_QPA_PLATFORM=offscreen: exit code $code, no first paint: $(cat "$work/out")"
  ok "$name, QT_QPA_PLATFORM=offscreen: painted, exit 0"
done

# tools/run.sh stops before installing or building: stand-ins for the package and
# build tools note any call.
mkdir "$work/bin"
for tool in apt-get dpkg-query cmake make sudo; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\nexit 1\n' "$tool" "$work" >"$work/bin/$tool"
  chmod +x "$work/bin/$tool"
done
expect "tools/run.sh, no display" fail "^tools/run.sh: no display .*desktop session" \
  "${bare[@]}" PATH="$work/bin:$PATH" bash "$run"
[ ! -e "$work/calls" ] || fail "tools/run.sh went on before it stopped: $(cat "$work/calls")"
passed_line
