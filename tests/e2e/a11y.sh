#!/usr/bin/env bash
# The voice drill used through AT-SPI alone: its own session bus, the accessibility bus
# and registry that the bus starts on demand, and the real pimo with Qt's accessibility
# bridge on; tests/e2e/a11y_drill.py finds, presses and reads the controls.
#
#   x-session.sh run bash a11y.sh PIMO
set -euo pipefail
. "$(dirname "$0")/lib.sh"
pimo=$1
here=$(cd "$(dirname "$0")" && pwd)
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
"$pimo" &
pid=$!
wait_window --pid "$pid" '^マウスと音声で九九をマスターしよう。$' >/dev/null || { kill "$pid"; fail "no window"; }
status=0
"$py" "$here/a11y_drill.py" || status=$?
if ! wait_exit "$pid" 10; then
  fail "pimo did not end after 終了 through AT-SPI"
fi
[ "$EXIT_CODE" = 0 ] || fail "pimo ended with $EXIT_CODE"
[ "$status" = 0 ] || fail "AT-SPI checks failed"
echo "ok: pimo used through AT-SPI, ended with 0"
