#!/usr/bin/env bash
# Takes the README's screenshots of the real programs under a private X server:
# docs/pimo.png shows a drill of table 7 with line 6 answered and judged, docs/pimox.png
# the practice sheet with the first answers of table 2 typed.
#   tools/screenshot.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
exec bash tests/fixtures/x-session.sh run bash -c '
  set -euo pipefail
  . tests/e2e/lib.sh
  # A click at the centre of a control of the drill given in dialog units
  # (tests/harness/dialog_units.py turns them into pixels).
  click() {
    local x y
    read -r x y < <(/usr/bin/python3 tests/harness/dialog_units.py "$@")
    xdotool mousemove --window "$win" "$x" "$y" click 1; sleep 0.15
  }
  PULSE_SERVER=unix:/nonexistent '"$build"'/bin/pimo & pid=$!
  win=$(wait_window "マウスと音声で九九をマスターしよう。")
  focus_window "$win"
  click 227 22 17 8            # table "７"
  click $((131 + 15 * 4)) 159 12 13   # line 6: "４"
  click $((131 + 15 * 2)) 159 12 13   # line 6: "２"
  click $((131 + 15 * 5)) 64 12 13    # line 1: "５" (a wrong answer)
  click 91 240 29 14           # "解答"
  sleep 0.3
  mkdir -p docs
  import -frame -window "$win" docs/pimo.png
  kill "$pid"
  '"$build"'/bin/pimox & pid=$!
  win=$(wait_window "九九練習問題")
  focus_window "$win"
  # "終了" has the focus; the answers of table 2 follow it in the tab order.
  for answer in 2 4 7 8 10; do xdotool key Tab; xdotool type --delay 30 "$answer"; done
  sleep 0.3
  import -frame -window "$win" docs/pimox.png
  kill "$pid"
'
