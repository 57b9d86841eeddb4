#!/usr/bin/python3
"""A program used through AT-SPI alone: its own session bus, the accessibility bus and
registry that the bus starts on demand, and the real program with Qt's accessibility
bridge on; the script (a11y_drill.py, a11y_sheet.py) finds, presses and reads the
controls, and its own checks' result is this test's too.

    a11y.py PROGRAM SCRIPT.py TITLE
"""
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from harness import windows  # noqa: E402
from harness.checks import Checks  # noqa: E402
from harness.session import Session  # noqa: E402

# Debian's python with its gi bindings, not whichever python3 comes first on PATH.
PYTHON = "/usr/bin/python3"


def main(checks, program, script, title):
    if not shutil.which("dbus-daemon"):
        checks.fail("dbus-daemon missing (package dbus)")
    if not (os.access("/usr/libexec/at-spi-bus-launcher", os.X_OK) and
            os.access("/usr/libexec/at-spi2-registryd", os.X_OK)):
        checks.fail("AT-SPI bus launcher or registry missing (package at-spi2-core)")
    if subprocess.run([PYTHON, "-c", 'import gi; gi.require_version("Atspi", "2.0"); '
                       "from gi.repository import Atspi"], timeout=60).returncode != 0:
        checks.fail("Atspi bindings missing (packages python3-gi gir1.2-atspi-2.0)")
    name = os.path.basename(program)
    with Session(bus=True) as session:
        os.environ.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                          PULSE_SERVER="unix:/nonexistent", ALSA_CONFIG_PATH="/dev/null",
                          PYTHONDONTWRITEBYTECODE="1")
        prog = session.program([program])
        win = windows.wait_window(title, prog.pid)
        status = subprocess.run([PYTHON, script, str(win)]).returncode
        code = prog.wait_exit(20)
        if code != 0:
            checks.fail(f"{name} ended with {code}")
        if status != 0:
            checks.fail("AT-SPI checks failed")
        checks.ok(f"{name} used through AT-SPI, ended with 0")


if __name__ == "__main__":
    sys.exit(Checks().run(main, *sys.argv[1:]))
