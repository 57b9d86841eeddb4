# Helpers for the tests of the Windows programs under Wine; source from a test run by
# wine-session.sh. The windows are found and waited for with the helpers of the Linux
# end-to-end tests (tests/e2e/lib.sh); what is added here reads the programs' controls
# through the platform (tests/wine/WindowProbe.cpp) and clicks them.

# Wine's first program of a session also starts the prefix's services, which on a busy
# machine can take longer than the Linux tests allow for a window: every wait of the
# session gets this bound unless the caller sets one.
E2E_TIMEOUT=${E2E_TIMEOUT:-120}
. "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

# Skips the test (exit 77) when the cross build made no executables in $1.
need_exes() {
  [ -f "$1/pimo.exe" ] && [ -f "$1/pimox.exe" ] || { echo "SKIP: no pimo.exe and pimox.exe in $1" >&2; exit 77; }
}

# The windows' titles, as extended regular expressions for wait_window and find_windows.
DRILL='マウスと音声で九九をマスターしよう。'
SHEET='九九練習問題'
ABOUT='バージョン情報 pimox'
BOX='^pimo$'

# The controls of the window titled $1, one line each: id, class, check, enabled,
# focused, x, y, width, height, text (tests/wine/WindowProbe.cpp).
probe() { "$WINE" "$PROBE" dump "$1" 2>/dev/null | tr -d '\r'; }
# Column $3 of control $2 in window $1 (the first control with that identifier).
control_column() { probe "$1" | awk -F'\t' -v id="$2" -v col="$3" '$1 == id && !done { print $col; done = 1 }'; }
control_text() { control_column "$1" "$2" 10; }
control_check() { control_column "$1" "$2" 3; }
control_focused() { control_column "$1" "$2" 5; }
# The identifier of the focused control of window $1.
focused_control() { probe "$1" | awk -F'\t' '$5 == 1 { print $1 }'; }

# True when "$2..." prints exactly $1; what it printed is kept in PRINTED.
PRINTED=
prints() {
  local want=$1
  shift
  PRINTED=$("$@") || true
  [ "$PRINTED" = "$want" ]
}
# Waits until the command "$2..." prints $1 (within E2E_TIMEOUT); on a timeout says
# what it printed last.
wait_text() {
  local want=$1
  shift
  wait_until "$E2E_TIMEOUT" prints "$want" "$@" && return 0
  echo "wait_text: '$*' printed '$PRINTED', wanted '$want'" >&2
  return 1
}

# Clicks the middle of control $2 (the first with that identifier) of window $1.
click_control() {
  local geo
  geo=$(probe "$1" | awk -F'\t' -v id="$2" '$1 == id && !done { print $6 + int($8 / 2), $7 + int($9 / 2); done = 1 }')
  [ -n "$geo" ] || { echo "click_control: no control $2 in '$1'" >&2; return 1; }
  # shellcheck disable=SC2086
  xdotool mousemove $geo click 1
}

# True while a popup menu is open, as the platform reports it.
menu_open() { "$WINE" "$PROBE" menu 2>/dev/null; }
