#!/usr/bin/env bash
# A program used through AT-SPI alone: its own session bus, the accessibility bus and
# registry that the bus starts on demand, and the real program with Qt's
# accessibility bridge on; the Python script finds, presses and reads the controls.
#
#   x-session.sh run bash a11y.sh PROGRAM SCRIPT.py TITLE
set -euo pipefail
. "$(dirname "$0")/lib.sh"
program=$1
script=$2
title=$3
# Debian's python with its gi bindings, not whichever python3 comes first on PATH.
py=/usr/bin/python3

command -v dbus-run-session >/dev/null || fail "dbus-run-session missing (package dbus)"
[ -x /usr/libexec/at-spi-bus-launcher ] && [ -x /usr/libexec/at-spi2-registryd ] \
  || fail "AT-SPI bus launcher or registry missing (package at-spi2-core)"
"$py" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
  || fail "Atspi bindings missing (packages python3-gi gir1.2-atspi-2.0)"

if [ "${AFX_A11Y_BUS:-}" != private ]; then
  # A private session bus, so that nothing of the caller's desktop answers.
  AFX_A11Y_BUS=private exec dbus-run-session -- bash "$0" "$@"
fi

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb PULSE_SERVER=unix:/nonexistent
export ALSA_CONFIG_PATH=/dev/null PYTHONDONTWRITEBYTECODE=1
"$program" &
pid=$!
AFX_A11Y_WINDOW=$(wait_window --pid "$pid" "^$title\$") || { kill "$pid"; fail "no window"; }
export AFX_A11Y_WINDOW
status=0
"$py" "$script" || status=$?
if ! wait_exit "$pid" 20; then
  fail "$(basename "$program") did not end after 終了 through AT-SPI"
fi
[ "$EXIT_CODE" = 0 ] || fail "$(basename "$program") ended with $EXIT_CODE"
[ "$status" = 0 ] || fail "AT-SPI checks failed"
ok "$(basename "$program") used through AT-SPI, ended with 0"
passed_line
