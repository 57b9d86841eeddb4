#!/usr/bin/env bash
# pimo.exe under Wine: it starts with its columns green on black; table 7, two keypad
# digits and 解答 give 正 for the right line and 誤 for the others; 終了 ends it with 0.
#   drill.sh BIN_DIR TEST_BIN_DIR
set -euo pipefail
. "$(dirname "$0")/lib.sh"
need_exes "$1"
bin=$1
PROBE=$2/WindowProbe.exe
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

PULSE_SERVER=unix:/nonexistent "$WINE" "$bin/pimo.exe" &
pid=$!
win=$(wait_window "$DRILL") || fail "no drill window"
wait_text 0 control_text "$DRILL" "$IDC_LEFT1" || fail "the multiplicands are not filled in"

# A multiplicand field, as the screen shows it: green glyphs on black.
import -window root "$work/screen.png"
rect=$(probe "$DRILL" | awk -F'\t' -v id="$IDC_LEFT1" '$1 == id { print $8 "x" $9 "+" $6 "+" $7 }')
colours=$(convert "$work/screen.png" -crop "$rect" +repage -format %c histogram:info:)
grep -q '#00FF00' <<<"$colours" || fail "no green in field $IDC_LEFT1: $colours"
grep -q '#000000' <<<"$colours" || fail "no black in field $IDC_LEFT1: $colours"
ok "the drill shows its columns green on black"

# Table 7 through its radio button: every multiplicand reads 7, only ７ is checked.
focus_window "$win"
click_control "$DRILL" "$IDC_TABLE7"
for id in $(ids_of IDC_LEFT 1 9); do wait_text 7 control_text "$DRILL" "$id" || fail "multiplicand $id is not 7"; done
checked=$(probe "$DRILL" | awk -F'\t' -v ids=" $(ids_of IDC_TABLE 2 9 | tr '\n' ' ')" 'index(ids, " " $1 " ") && $3 == 1 { print $1 }' | tr '\n' ' ')
[ "$checked" = "$IDC_TABLE7 " ] || fail "checked radios: $checked"
ok "table 7 fills the multiplicands and checks only ７"

# Line 6: "４" then "２", then 解答.
click_control "$DRILL" "$IDC_DIGIT6_4"
wait_text 4 control_text "$DRILL" "$IDC_ANSWER6" || fail "answer 6 is not 4"
click_control "$DRILL" "$IDC_DIGIT6_2"
wait_text 42 control_text "$DRILL" "$IDC_ANSWER6" || fail "answer 6 is not 42"
click_control "$DRILL" "$IDC_JUDGE"
wait_text 正 control_text "$DRILL" "$IDC_MARK6" || fail "verdict 6 is not 正"
marks=$(probe "$DRILL" | awk -F'\t' -v ids=" $(ids_of IDC_MARK 1 9 | tr '\n' ' ')" 'index(ids, " " $1 " ") { print $10 }' | tr '\n' ' ')
[ "$marks" = "誤 誤 誤 誤 誤 正 誤 誤 誤 " ] || fail "verdicts: $marks"
ok "7 x 6 = 42 is 正, the empty lines 誤"

click_control "$DRILL" 2
wait_exit "$pid" 60 || fail "終了 did not end the drill"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
ok "終了 ends the drill with 0"
passed_line
