# Helpers for end-to-end tests of the real programs under a real X server.
# Source from a test running inside tests/fixtures/x-session.sh.

fail() { echo "FAIL: $*" >&2; exit 1; }

# Waits until a window whose name matches $1 is mapped and managed by the window
# manager (it has set WM_STATE), so that focus and close requests reach it; prints its
# id.
wait_window() {
  local name=$1 id deadline=$((SECONDS + 30))
  while [ $SECONDS -lt $deadline ]; do
    for id in $(xdotool search --onlyvisible --name "$name" 2>/dev/null); do
      if xprop -id "$id" WM_STATE 2>/dev/null | grep -q Normal; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.05
  done
  echo "wait_window: no managed window named '$name'; visible: $(xdotool search --onlyvisible --name . 2>/dev/null | tr '\n' ' ')" >&2
  return 1
}

# Gives the window the keyboard focus.
focus_window() {
  sleep 0.3
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus "$1" >/dev/null 2>&1 || true
  sleep 0.2
}

# Waits up to $2 seconds (default 10) for process $1 to end and sets EXIT_CODE to its
# exit status ("timeout" when it had to be killed). Runs in the caller's shell, whose
# child the process is.
wait_exit() {
  local pid=$1 limit=${2:-10}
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
