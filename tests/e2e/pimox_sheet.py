#!/usr/bin/python3
"""The real pimox, started by the real pimo's "九九練習問題", under a real X server and
window manager: typing marks a field at once, the version dialog opens from the
system menu and returns to the sheet as it was, and each way of closing ends pimox.

    pimox_sheet.py PIMO PIMOX
"""
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from harness import pictures, windows, xinput  # noqa: E402
from harness.checks import Checks  # noqa: E402
from harness.dialog import DRILL_TITLE, SHEET_TITLE, Dialog  # noqa: E402
from harness.ids import SHEET  # noqa: E402
from harness.program import process_state  # noqa: E402
from harness.session import Session  # noqa: E402
from harness.wait import wait_until  # noqa: E402

ABOUT_TITLE = "バージョン情報 pimox"
# A point of the sheet's background, in dialog units.
SHEET_BACKGROUND = (390, 200)

CLOSE = {
    "escape": lambda sheet: xinput.key("Escape"),
    "quit": lambda sheet: Dialog.sheet(sheet).click(2),   # "終了"
    # The window manager's close request, as its close box sends it.
    "close-box": lambda sheet: subprocess.run(["wmctrl", "-i", "-c", str(sheet)], check=True, timeout=30),
}


def main(checks, pimo, pimox):
    with Session() as session:
        work = session.dir
        app = f"{work}/app"
        os.mkdir(app)
        for program in (pimo, pimox):
            shutil.copy(program, app)
        drill = session.program([f"{app}/pimo"], env={"PULSE_SERVER": "unix:/nonexistent"})
        win = windows.wait_window(DRILL_TITLE, drill.pid)
        win.focus()
        xinput.key("shift+Tab", "space")
        sheet = windows.wait_window(SHEET_TITLE)
        sheet_pid = sheet.pid()
        sheet.focus()
        dialog = Dialog.sheet(sheet)

        def mark(name):
            """A picture of the mark field of 2 x 1."""
            return dialog.grab(f"{work}/{name}.png", SHEET["IDC_MARK2_1"])

        def mark_differs(*others):
            def differs():
                now = mark("now")
                return all(not pictures.same_picture(now, f"{work}/{o}.png") for o in others)
            return differs
        mark("empty")
        # "終了" has the focus; Tab reaches the answer of 2 x 1.
        xinput.key("Tab")
        xinput.type_text("3")
        wait_until(mark_differs("empty"), 20, "typing a wrong answer marked the field")
        mark("wrong")
        xinput.key("BackSpace")
        xinput.type_text("2")
        wait_until(mark_differs("empty", "wrong"), 20, "the right answer shows a mark other than a wrong one's")
        mark("right")
        checks.ok("a keystroke marks the field at once")

        # The system menu's last item opens the version dialog; OK returns to the sheet.
        # The window manager keeps Alt+Space for itself, so the menu is opened with a
        # right-click on the sheet's background.
        dialog.click_units(*SHEET_BACKGROUND, button=3)
        windows.wait_popup(sheet_pid)
        xinput.key("Up", "Return")
        about = windows.wait_window(ABOUT_TITLE, sheet_pid)
        about.focus()
        xinput.key("Return")
        windows.wait_gone(about)
        sheet.focus()
        if not pictures.same_picture(mark("after"), f"{work}/right.png"):
            checks.fail("the mark changed across the version dialog")
        checks.ok("the version dialog opens from the system menu and leaves the sheet as it was")

        # Enter in an answer field ends the sheet; the drill keeps running.
        xinput.key("Return")
        wait_until(lambda: process_state(sheet_pid) in (None, "Z"), 20, "Enter ended the sheet")
        if not drill.running():
            checks.fail("the drill ended with the sheet")
        checks.ok("Enter ends the sheet, the drill goes on")

        # Escape, "終了" and the close box end a sheet started on its own, with arguments
        # ignored.
        for how, close in CLOSE.items():
            prog = session.program([f"{app}/pimox", "--ignored", "argument"])
            sheet = windows.wait_window(SHEET_TITLE, prog.pid)
            sheet.focus()
            close(sheet)
            code = prog.wait_exit(10)
            checks.ok(f"{how} ends pimox (exit code {code})")
        win.focus()
        xinput.key("Escape")
        code = drill.wait_exit(10)
        if code != 0:
            checks.fail(f"drill exit code {code}")


if __name__ == "__main__":
    sys.exit(Checks().run(main, *sys.argv[1:]))
