# shellcheck shell=bash
# Helpers for end-to-end tests of the real programs under a real X server.
# Source from a test running inside tests/fixtures/x-session.sh.
#
# Windows are found by what does not depend on the locale: the window manager's list
# of managed windows, their _NET_WM_PID, and their _NET_WM_NAME read as raw UTF-8
# bytes. Names are matched as bytes, so a test behaves the same whatever locale it and
# the programs run in. Every wait polls a condition up to a deadline
# ($E2E_TIMEOUT seconds, default 60) and, when it runs out, prints what it saw.

fail() { echo "FAIL: $*" >&2; exit 1; }
# A command that ends the test through set -e, with no fail of its own, still says
# which one it was.
# shellcheck disable=SC2154  # rc is assigned by the trap's own first command
trap 'rc=$?; echo "FAIL: line $LINENO of ${0##*/}: $BASH_COMMAND exited $rc" >&2' ERR
# Every check is counted, never written as a fixed line: one that passed says so through
# ok; one whose failure should not end the test at once (each case of a table run to
# the end) through not_ok. passed_line prints the counts and fails when a check failed
# or none was counted at all (a test that checked nothing has not passed).
passed=0
failed=0
ok() { echo "ok: $*"; passed=$((passed + 1)); }
not_ok() { echo "FAIL: $*" >&2; failed=$((failed + 1)); }
passed_line() {
  echo "$passed passed, $failed failed"
  [ "$passed" -gt 0 ] || [ "$failed" -gt 0 ] || fail "no check was counted"
  [ "$failed" = 0 ]
}

E2E_TIMEOUT=${E2E_TIMEOUT:-60}

# The programs' control identifiers as shell variables (IDC_JUDGE=1263 …), read from
# the #define lines of the headers tools/gen_dialog_rc.py writes; the names of the two
# programs' headers do not overlap.
_ids_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
_ids=$(awk '$1 == "#define" && $2 ~ /^ID[CD]_[A-Z0-9_]+$/ && $3 ~ /^[0-9]+$/ { print $2 "=" $3 }' \
  "$_ids_root/voice_drill/res/resource.h" "$_ids_root/practice_sheet/res/resource.h") ||
  fail "no control identifiers in $_ids_root/*/res/resource.h"
eval "$_ids"
# The identifiers of a numbered family, e.g. ids_of IDC_MARK 1 9.
ids_of() {
  local n name
  for n in $(seq "$2" "$3"); do
    name=$1$n
    echo "${!name}"
  done
}

# Prints the value of a format-8 property ($2) of window $1 as its raw bytes.
x_bytes() {
  local hex
  hex=$(xprop -id "$1" -notype -f "$2" 8x ' $0+' "$2" 2>/dev/null) || return 1
  case $hex in *0x*) ;; *) return 1 ;; esac
  hex=${hex#"$2"}
  hex=${hex//, /}
  hex=${hex// /}
  printf '%b' "${hex//0x/\\x}"
}

# Prints the title of window $1 (_NET_WM_NAME) as UTF-8 bytes.
x_name() { x_bytes "$1" _NET_WM_NAME; }

# Prints one cardinal property ($2) of window $1 in decimal.
x_cardinal() {
  xprop -id "$1" -notype -f "$2" 32c ' $0' "$2" 2>/dev/null | awk -v p="$2" '$1 == p && $2 ~ /^[0-9]+$/ { print $2 }'
}

# The windows the window manager manages, in decimal.
x_managed() {
  local id
  for id in $(xprop -root -notype _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-fA-F]*'); do
    echo $((id))
  done
}

# True when window $1 is mapped and the window manager has put it in the normal state.
x_shown() {
  xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' &&
    xprop -id "$1" -notype WM_STATE 2>/dev/null | grep -q 'window state: Normal'
}

# Prints what the X server holds, for a failure to explain itself: every managed
# window with its name bytes, class, process and state, then the whole window tree.
dump_windows() {
  local id
  echo "--- managed windows on ${DISPLAY:-(no DISPLAY set)}:"
  for id in $(x_managed); do
    printf '  %s name=[%s] bytes=[%s] class=%s pid=%s state=%s map=%s\n' "$id" \
      "$(x_name "$id" 2>/dev/null)" \
      "$(x_name "$id" 2>/dev/null | od -An -tx1 | tr -s ' \n' ' ')" \
      "$(xprop -id "$id" -notype WM_CLASS 2>/dev/null | sed 's/^WM_CLASS = //')" \
      "$(x_cardinal "$id" _NET_WM_PID)" \
      "$(xprop -id "$id" -notype WM_STATE 2>/dev/null | awk '/window state/ { print $3 }')" \
      "$(xwininfo -id "$id" 2>/dev/null | awk '/Map State/ { print $3 }')"
  done
  echo "--- window tree:"
  LC_ALL=C.UTF-8 xwininfo -root -tree 2>/dev/null | sed 's/^/  /' | head -n 80
  echo "--- processes:"
  ps -eo pid,ppid,stat,etime,comm | sed 's/^/  /' | tail -n 30
}

# One look for managed, shown windows whose title matches the extended regular
# expression $1 (compared as UTF-8 bytes); with $2, only those of process $2.
find_windows() {
  local id pattern=$1 pid=${2:-}
  for id in $(x_managed); do
    [ -z "$pid" ] || [ "$(x_cardinal "$id" _NET_WM_PID)" = "$pid" ] || continue
    x_name "$id" 2>/dev/null | LC_ALL=C grep -Eq -- "$pattern" || continue
    x_shown "$id" && echo "$id"
  done
}

# Number of colours in a picture of window $1 (0 when it cannot be taken).
x_colours() { import -window "$1" -format '%k' info: 2>/dev/null || echo 0; }

# Waits until a window whose title matches $1 (see find_windows) is managed, shown
# and painted; with --pid P first, only a window of process P. Prints its id.
wait_window() {
  local pid=
  if [ "${1:-}" = --pid ]; then pid=$2; shift 2; fi
  local pattern=$1 id deadline=$((SECONDS + E2E_TIMEOUT))
  while [ $SECONDS -lt $deadline ]; do
    for id in $(find_windows "$pattern" "$pid"); do
      # Painted: more than the plain background of a window that has not drawn yet.
      if [ "$(x_colours "$id")" -gt 2 ]; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.05
  done
  echo "wait_window: no managed, painted window named /$pattern/${pid:+ of process $pid} after ${E2E_TIMEOUT}s" >&2
  dump_windows >&2
  return 1
}

# Waits until window $1 is gone (destroyed or unmapped).
wait_gone() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  while [ $SECONDS -lt $deadline ]; do
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' || return 0
    sleep 0.05
  done
  echo "wait_gone: window $1 is still shown after ${E2E_TIMEOUT}s" >&2
  dump_windows >&2
  return 1
}

# Gives window $1 the keyboard focus and waits until the X server reports it there.
focus_window() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  while [ $SECONDS -lt $deadline ]; do
    xdotool windowactivate "$1" >/dev/null 2>&1 || xdotool windowfocus "$1" >/dev/null 2>&1 || true
    for _ in 1 2 3 4 5 6 7 8 9 10; do
      [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
      sleep 0.05
    done
  done
  echo "focus_window: window $1 never got the focus (focus is on $(xdotool getwindowfocus 2>/dev/null))" >&2
  dump_windows >&2
  return 1
}

# Waits until a popup (a shown, painted override-redirect window such as a menu) of
# process $1 is there; prints its id.
wait_popup() {
  local id deadline=$((SECONDS + E2E_TIMEOUT))
  while [ $SECONDS -lt $deadline ]; do
    for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
      if xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' &&
        [ "$(x_colours "$id")" -gt 2 ]; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.05
  done
  echo "wait_popup: no popup menu of process $1 after ${E2E_TIMEOUT}s" >&2
  dump_windows >&2
  return 1
}

# Polls the command "$2..." until it succeeds, for at most $1 seconds; on a timeout
# prints what it waited for and the windows, and fails.
wait_until() {
  local limit=$1 deadline
  shift
  deadline=$((SECONDS + limit))
  while [ $SECONDS -lt $deadline ]; do
    "$@" && return 0
    sleep 0.05
  done
  echo "wait_until: '$*' did not come true within ${limit}s" >&2
  dump_windows >&2
  return 1
}

# Waits up to $2 seconds (default 30) for process $1 to end and sets EXIT_CODE to its
# exit status ("timeout" when it had to be killed). Runs in the caller's shell, whose
# child the process is.
# shellcheck disable=SC2034  # EXIT_CODE is read by the tests that source this file
wait_exit() {
  local pid=$1 limit=${2:-30}
  for _ in $(seq $((limit * 20))); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    EXIT_CODE=timeout
    return 1
  fi
  EXIT_CODE=0
  wait "$pid" || EXIT_CODE=$?
}
