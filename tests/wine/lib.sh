# Helpers for the tests of the Windows programs under Wine; source from a test run by
# wine-session.sh. Builds on the helpers of the Linux end-to-end tests.
. "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

# Wine's first program of a session also starts the prefix's services, which on a busy
# machine can take longer than the Linux tests allow for a window.
WAIT_LIMIT=${WAIT_LIMIT:-120}

# Waits until a window whose name matches $1 is mapped and managed by the window
# manager; prints its id.
wait_window() {
  local name=$1 id deadline=$((SECONDS + WAIT_LIMIT))
  while [ $SECONDS -lt $deadline ]; do
    for id in $(xdotool search --onlyvisible --name "$name" 2>/dev/null); do
      if xprop -id "$id" WM_STATE 2>/dev/null | grep -q Normal; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.05
  done
  echo "wait_window: no managed window named '$name' after ${WAIT_LIMIT}s" >&2
  dump_windows >&2
  return 1
}

# Skips the test (exit 77) when the cross build made no executables in $1.
need_exes() {
  [ -f "$1/pimo.exe" ] && [ -f "$1/pimox.exe" ] || { echo "SKIP: no pimo.exe and pimox.exe in $1" >&2; exit 77; }
}

DRILL='マウスと音声で九九をマスターしよう。'
SHEET='九九練習問題'
ABOUT='バージョン情報 pimox'

# The controls of the window titled $1, one line each: id, class, check, enabled,
# focused, text (tests/wine/WindowProbe.cpp).
probe() { "$WINE" "$PROBE" dump "$1" 2>/dev/null | tr -d '\r'; }
# The text of control $2 in window $1 (the first control with that identifier).
control_text() { probe "$1" | awk -F"\t" -v id="$2" '$1 == id && !done { print $10; done = 1 }'; }
control_check() { probe "$1" | awk -F'\t' -v id="$2" '$1 == id && !done { print $3; done = 1 }'; }
# Waits until COMMAND prints EXPECTED: wait_for EXPECTED COMMAND [ARGS...]
wait_for() {
  local want=$1 got= deadline=$((SECONDS + WAIT_LIMIT))
  shift
  while [ $SECONDS -lt $deadline ]; do
    got=$("$@") || true
    [ "$got" = "$want" ] && return 0
    sleep 0.1
  done
  echo "wait_for: '$*' gave '$got', wanted '$want'" >&2
  return 1
}
# Waits until no visible window is titled $1.
wait_gone() {
  local deadline=$((SECONDS + WAIT_LIMIT))
  while [ $SECONDS -lt $deadline ]; do
    [ -z "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ] && return 0
    sleep 0.05
  done
  echo "wait_gone: a window named '$1' is still shown after ${WAIT_LIMIT}s" >&2
  dump_windows >&2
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
# Waits until a popup menu is open.
wait_menu() {
  local deadline=$((SECONDS + WAIT_LIMIT))
  while [ $SECONDS -lt $deadline ]; do
    "$WINE" "$PROBE" menu 2>/dev/null && return 0
    sleep 0.05
  done
  echo "wait_menu: no popup menu after ${WAIT_LIMIT}s" >&2
  dump_windows >&2
  return 1
}
