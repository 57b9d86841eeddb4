#!/usr/bin/python3
"""The real pimo under a real X server and window manager: every way of closing it
ends the process with exit code 0.

    pimo_exit_paths.py PIMO
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from harness import windows, xinput  # noqa: E402
from harness.checks import Checks  # noqa: E402
from harness.dialog import DRILL_TITLE, Dialog  # noqa: E402
from harness.session import Session  # noqa: E402

CLOSE = {
    "escape": lambda win: xinput.key("Escape"),
    # "終了" (IDCANCEL) has the focus when the dialog opens: Enter and Space press it.
    "quit-button": lambda win: Dialog.drill(win).click(2),
    "enter": lambda win: xinput.key("Return"),
    "space": lambda win: xinput.key("space"),
    # The window manager's close request, as its close box sends it.
    "close-box": lambda win: subprocess.run(["wmctrl", "-i", "-c", str(win)], check=True, timeout=30),
}


def main(checks, pimo):
    with Session() as session:
        for how, close in CLOSE.items():
            prog = session.program([pimo])
            win = windows.wait_window(DRILL_TITLE, prog.pid)
            win.focus()
            close(win)
            code = prog.wait_exit(10)
            checks.check(code == 0, f"{how} ends pimo with 0" + ("" if code == 0 else f" (exit code {code})"))


if __name__ == "__main__":
    sys.exit(Checks().run(main, *sys.argv[1:]))
