# Helpers for the desktop tests, beside lib.sh: windows found by process once the window
# manager has framed them, their geometry and frame as the X server and the window
# manager report them, and waits on shell conditions.

# Waits until process $1 has a window that the window manager manages (WM_STATE
# Normal) and that is not in $2 (a list of ids); prints its id.
wait_window_of() {
  local pid=$1 skip=" ${2:-} " id deadline=$((SECONDS + 40))
  while [ $SECONDS -lt $deadline ]; do
    kill -0 "$pid" 2>/dev/null || { echo "wait_window_of: process $pid has ended" >&2; return 1; }
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
      case $skip in *" $id "*) continue ;; esac
      if xprop -id "$id" WM_STATE 2>/dev/null | grep -q Normal; then
        # The window manager has framed it once it has set the frame extents.
        if xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; then
          echo "$id"
          return 0
        fi
      fi
    done
    sleep 0.05
  done
  echo "wait_window_of: no managed window of process $pid" >&2
  dump_windows >&2
  return 1
}

# The client rectangle of window $1 on the screen: x y width height.
client_rect() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
                           /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}

# The frame around window $1: left right top bottom.
frame_extents() {
  xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'
}

# Runs the shell condition $3 until it holds, for at most $2 seconds; says what it
# waited for ($1) when it never did.
wait_for() {
  local what=$1 limit=$2 cond=$3 deadline=$((SECONDS + $2))
  while [ $SECONDS -lt $deadline ]; do
    eval "$cond" && return 0
    sleep 0.1
  done
  echo "wait_for: gave up after ${limit}s waiting for: $what" >&2
  [ -z "${DISPLAY:-}" ] || dump_windows >&2
  return 1
}

same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]; }
