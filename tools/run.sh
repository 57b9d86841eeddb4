#!/usr/bin/env bash
# Installs what is missing, builds the two programs, and starts the voice drill.
set -euo pipefail
cd "$(dirname "$0")/.."
# The programs open windows on a desktop: without one there is nothing to run them on,
# so this is said before anything is installed or built. A platform named in
# QT_QPA_PLATFORM (offscreen, xcb, wayland) is left to Qt.
if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "tools/run.sh: no display (DISPLAY and WAYLAND_DISPLAY are unset): run it from a desktop session (X11 or Wayland); tools/test.sh needs none" >&2
  exit 1
fi
tools/install-deps.sh run
tools/build.sh pimo pimox
exec build/bin/pimo
