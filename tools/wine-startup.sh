#!/usr/bin/env bash
# Measures pimo.exe and pimox.exe under Wine: the prefix's set-up, and the time from
# starting the program to its window being mapped and managed, cold (first program of
# a fresh wineserver) and warm (median of 7 with the wineserver and the prefix's
# services already running). Prints the executables' sizes too.
#
#   tools/wine-startup.sh [WIN64_BUILD_DIR]     (default build-win64; needs tools/install-deps.sh windows)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$(cd "${1:-build-win64}" && pwd)
state=$(mktemp -d)
trap 'rm -rf "$state"' EXIT
export AFX_BIN="$dir/bin"

start=$(date +%s%N)
bash tests/wine/wine-session.sh "$state" true
echo "prefix set-up (wineboot, fonts, locale): $(( ($(date +%s%N) - start) / 1000000 )) ms"

cat >"$state/measure.sh" <<'SH'
set -euo pipefail
# Inside the Wine session, whose waits are bounded by E2E_TIMEOUT (120 s).
. tests/e2e/lib.sh
DRILL='マウスと音声で九九をマスターしよう。'
SHEET='九九練習問題'
# Polls every 10 ms (finer than wait_window, as this is the figure measured), for at
# most E2E_TIMEOUT seconds.
ms_to_window() {
  local exe=$1 title=$2 t0 t1 id= deadline=$((SECONDS + E2E_TIMEOUT))
  t0=$(date +%s%N)
  PULSE_SERVER=unix:/nonexistent "$WINE" "$AFX_BIN/$exe" &
  local pid=$!
  while [ $SECONDS -lt $deadline ]; do
    id=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1) || true
    if [ -n "$id" ] && xprop -id "$id" WM_STATE 2>/dev/null | grep -q Normal; then break; fi
    id=
    sleep 0.01
  done
  t1=$(date +%s%N)
  if [ -z "$id" ]; then
    echo "$exe: no managed window named '$title' after ${E2E_TIMEOUT}s" >&2
    dump_windows >&2
    kill "$pid" 2>/dev/null || true
    exit 1
  fi
  focus_window "$id" || fail "$exe: its window never got the focus"
  xdotool key Escape
  wait_exit "$pid" 60 || fail "$exe: did not end on Escape ($EXIT_CODE)"
  echo $(( (t1 - t0) / 1000000 ))
}
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
for exe in pimo.exe:"$DRILL" pimox.exe:"$SHEET"; do
  name=${exe%%:*}
  title=${exe#*:}
  # A cold start: the prefix's wineserver, if one runs, is ended and waited for.
  "$WINESERVER" -k >/dev/null 2>&1 || true
  timeout 60 "$WINESERVER" -w || fail "the wineserver did not end within 60 s"
  cold=$(ms_to_window "$name" "$title")
  warm=$(for _ in 1 2 3 4 5 6 7; do ms_to_window "$name" "$title"; done | median)
  echo "$name: start to window $cold ms cold, $warm ms warm (median of 7)"
done
SH
bash tests/wine/wine-session.sh "$state" bash "$state/measure.sh"
for exe in pimo pimox; do
  echo "$exe.exe: $(stat -c %s "$dir/bin/$exe.exe") bytes"
done
