#!/usr/bin/env bash
# The X server goes away under a running pimo or pimox: the program ends by itself,
# with a failure code, without a crash or a sanitizer report.
# Cases: each program in its dialog, the X server ended (TERM) or killed (KILL); pimo
# with its message box open (a nested event loop) when the server is killed.
# Usage: display_lost.sh <pimo> <pimox>
set -euo pipefail
. "$(dirname "$0")/lib.sh"

# One case, on an X server of its own (the test ends that server): case <program> <signal> <what is open>
if [ "${1:-}" = case ]; then
  prog=$2 sig=$3 open=$4
  work=$(mktemp -d)
  pid= server=
  trap 'kill $pid $server 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
  err=$work/stderr
  : >"$work/display"
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  server=$!
  deadline=$((SECONDS + 30))
  until [ -n "$(tr -dc 0-9 <"$work/display")" ]; do
    [ $SECONDS -lt $deadline ] && kill -0 "$server" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.05
  done
  export DISPLAY=":$(tr -dc 0-9 <"$work/display")"
  export XDG_RUNTIME_DIR=$work
  chmod 700 "$work"
  # Its output goes to the file, not to the line the case reports through.
  PULSE_SERVER=unix:/nonexistent ALSA_CONFIG_PATH=/dev/null "$prog" 2>"$err" >&2 &
  pid=$!
  # The program's own windows, visible on the screen.
  windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true; }
  await_windows() {
    local deadline=$((SECONDS + 30))
    until [ "$(windows | wc -l)" -ge "$1" ]; do
      [ $SECONDS -lt $deadline ] && kill -0 "$pid" 2>/dev/null || fail "$(basename "$prog"): no window; $(cat "$err")"
      sleep 0.05
    done
  }
  await_windows 1
  if [ "$open" = message-box ]; then
    win=$(windows | head -1)
    # The numeral "１" (29,33 12x13 dialog units; base units 11 x 23 px): with no sound
    # server, the first recording that cannot be played brings up the message box.
    xdotool mousemove --window "$win" $(( (29 + 6) * 11 / 4 )) $(( (33 + 6) * 23 / 8 )) click 1
    await_windows 2
  fi
  kill -"$sig" "$server"
  wait "$server" 2>/dev/null || true
  server=
  deadline=$((SECONDS + 60))
  while kill -0 "$pid" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "$(basename "$prog") still runs after the X server's end"
    sleep 0.05
  done
  code=0
  wait "$pid" || code=$?
  if grep -qE 'Sanitizer|runtime error|Segmentation|Aborted|core dumped' "$err"; then
    cat "$err" >&2
    fail "$(basename "$prog"): crashed when the X server went away"
  fi
  [ "$code" -ge 1 ] && [ "$code" -lt 128 ] || { cat "$err" >&2; fail "$(basename "$prog"): exit code $code, not a plain failure"; }
  echo "$(basename "$prog") with its $open open, X server sent $sig: exit code $code"
  exit 0
fi

# Each case runs to its end whatever the one before it did; the case prints what it
# saw on success, its reason on failure.
pimo=$1 pimox=$2
while read -r prog sig open; do
  if seen=$(bash "$0" case "$prog" "$sig" "$open"); then
    ok "$seen"
  else
    not_ok "$(basename "$prog") with its $open open, X server sent $sig"
  fi
done <<CASES
$pimo TERM dialog
$pimo KILL dialog
$pimo KILL message-box
$pimox TERM dialog
$pimox KILL dialog
CASES
passed_line
