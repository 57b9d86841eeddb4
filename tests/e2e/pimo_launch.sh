#!/usr/bin/env bash
# "九九練習問題" starts the pimox beside the running pimo, once per press, as an
# independent process that outlives the drill; with no pimox nothing happens.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
pimo=$1
title='マウスと音声で九九をマスターしよう。'
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/app" "$work/cwd"
cp "$pimo" "$work/app/pimo"
# A stand-in practice sheet that notes each start and stays alive a while.
cat >"$work/app/pimox" <<SH
#!/bin/sh
echo "\$\$ \$#" >>"$work/starts"
exec sleep 30
SH
chmod +x "$work/app/pimox"
# A program of that name in the current folder must never be the one started.
cp "$work/app/pimox" "$work/cwd/pimox"
sed -i "s#starts#planted#" "$work/cwd/pimox"

# Starts the copy of pimo, with only the system folders on the path, and focuses it.
start_pimo() {
  PATH=/usr/bin:/bin "$work/app/pimo" &
  pid=$!
  win=$(wait_window --pid "$pid" "^$title\$") || fail "no window"
  focus_window "$win" || fail "no focus"
}

press_launch() {
  # The launch button is the last tab stop: Shift+Tab from "終了" reaches it.
  xdotool key shift+Tab space
}

cd "$work/cwd"
start_pimo
press_launch "$win"
xdotool key space
starts() { [ "$(wc -l <"$work/starts" 2>/dev/null || echo 0)" -ge "$1" ]; }
wait_until "$E2E_TIMEOUT" starts 2 || fail "expected 2 starts, got $(cat "$work/starts" 2>/dev/null)"
[ "$(wc -l <"$work/starts")" -eq 2 ] || fail "expected 2 starts, got $(cat "$work/starts" 2>/dev/null)"
[ ! -e "$work/planted" ] || fail "the pimox in the current folder was started"
# No arguments were passed.
awk '{ if ($2 != 0) exit 1 }' "$work/starts" || fail "arguments passed: $(cat "$work/starts")"
xdotool key Escape
wait_exit "$pid" 10 || fail "pimo did not end"; code=$EXIT_CODE
[ "$code" = 0 ] || fail "exit code $code"
# The sheets outlive the drill, and none is a zombie.
while read -r spid _; do
  kill -0 "$spid" 2>/dev/null || fail "started sheet $spid ended with the drill"
  state=$(ps -o stat= -p "$spid" | cut -c1)
  [ "$state" != Z ] || fail "zombie $spid"
  kill "$spid"
done <"$work/starts"
ok "two presses start two sheets beside pimo, which outlive it"

# Without a pimox beside it or on the path, a press does nothing visible.
rm "$work/app/pimox"
start_pimo
press_launch "$win"
# Keys are handled in order: the Escape after the press ends a pimo that handled the
# press and went on, with 0; no other window has come up meanwhile.
xdotool key Escape
wait_exit "$pid" 10 || fail "pimo did not end"; code=$EXIT_CODE
[ "$code" = 0 ] || fail "exit code $code after a press with no pimox"
[ -z "$(find_windows .)" ] || fail "a window came up: $(dump_windows)"
ok "no pimox, nothing happens"
passed_line
