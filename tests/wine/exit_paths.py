#!/usr/bin/python3
"""pimo.exe and pimox.exe under Wine: every way of closing them ends the process with 0,
Enter and Space press the focused button, Enter in a field of the sheet is its OK.

    exit_paths.py STATE_DIR BIN_DIR TEST_BIN_DIR
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from harness import windows, xinput  # noqa: E402
from harness.dialog import DRILL_TITLE as DRILL, SHEET_TITLE as SHEET  # noqa: E402
from harness.wait import wait_until  # noqa: E402
from harness.ids import SHEET as SHEET_ID  # noqa: E402
from harness.wine_session import run_test  # noqa: E402

QUIT = 2  # 終了, the first tab stop of both programs
NO_SOUND = {"PULSE_SERVER": "unix:/nonexistent"}


def close_with(s, title, how, win):
    if how == "quit-button":
        s.probe.click(title, QUIT)
    elif how == "close-box":
        # The window manager's close request, as its close box sends it.
        subprocess.run(["wmctrl", "-i", "-c", str(win)], check=True, timeout=30)
    else:
        xinput.key({"escape": "Escape", "enter": "Return", "space": "space", "alt-f4": "alt+F4"}[how])


def wait_focused(s, title, ident, what):
    wait_until(lambda: s.probe.focused(title) == ident, None,
               lambda: f"{what} (the focus is on {s.probe.focused(title)})")


def main(checks, s):
    for how in ("escape", "quit-button", "enter", "space", "close-box", "alt-f4"):
        pimo = s.start_program("pimo.exe", env=NO_SOUND)
        win = windows.wait_window(DRILL)
        win.focus()
        # The dialog manager gave the first tab stop, "終了", the focus.
        wait_focused(s, DRILL, QUIT, f"{how}: 終了 is focused")
        close_with(s, DRILL, how, win)
        code = pimo.wait_exit(60)
        if code != 0:
            checks.fail(f"{how}: pimo's exit code {code}")
        checks.ok(f"{how} ends pimo with 0")

    for how in ("escape", "quit-button", "enter-in-field", "close-box", "alt-f4"):
        pimox = s.start_program("pimox.exe", "--ignored", "argument")
        win = windows.wait_window(SHEET)
        win.focus()
        wait_focused(s, SHEET, QUIT, f"{how}: 終了 is focused")
        if how == "enter-in-field":
            xinput.key("Tab")
            wait_focused(s, SHEET, SHEET_ID["IDC_ANSWER2_1"], "Tab reached 2 x 1")
            xinput.key("Return")
        else:
            close_with(s, SHEET, how, win)
        code = pimox.wait_exit(60)
        if code != 0:
            checks.fail(f"{how}: pimox's exit code {code}")
        checks.ok(f"{how} ends pimox with 0")


if __name__ == "__main__":
    sys.exit(run_test(main, *sys.argv[1:4]))
