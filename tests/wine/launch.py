#!/usr/bin/python3
"""pimo.exe under Wine: "九九練習問題" starts the pimox.exe beside it through WinExec;
a pimox.exe in the current folder is never started, neither when one is beside pimo
nor when none is.

    launch.py STATE_DIR BIN_DIR TEST_BIN_DIR
"""
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from harness import windows, xinput  # noqa: E402
from harness.dialog import DRILL_TITLE as DRILL, SHEET_TITLE as SHEET  # noqa: E402
from harness.wait import wait_until  # noqa: E402
from harness.ids import DRILL as ID  # noqa: E402
from harness.wine_session import run_test  # noqa: E402


def main(checks, s):
    with tempfile.TemporaryDirectory() as work:
        app, cwd = os.path.join(work, "app"), os.path.join(work, "cwd")
        os.mkdir(app)
        os.mkdir(cwd)
        for exe in ("pimo.exe", "pimox.exe"):
            shutil.copy(os.path.join(s.bin, exe), app)
        marker = os.path.join(s.test_bin, "StartMarker.exe")
        # The program of that name in the current folder only leaves a mark when started.
        shutil.copy(marker, os.path.join(cwd, "pimox.exe"))
        planted = os.path.join(cwd, "pimox.exe.started")

        stderr = os.path.join(work, "stderr")
        pimo = s.start_program(os.path.join(app, "pimo.exe"), env={"PULSE_SERVER": "unix:/nonexistent"}, cwd=cwd,
                               stderr=stderr)
        try:
            win = windows.wait_window(DRILL)
        except AssertionError as e:
            checks.fail(f"no drill: {open(stderr, errors='replace').read()}\n{e}")
        win.focus()
        s.probe.click(DRILL, ID["IDC_PRACTICE_SHEET"])
        sheet = windows.wait_window(SHEET)
        if os.path.exists(planted):
            checks.fail("the pimox.exe of the current folder was started")
        sheet.focus()
        xinput.key("Escape")
        windows.wait_gone(sheet)
        if not pimo.running():
            checks.fail("the drill ended with the sheet")
        checks.ok("九九練習問題 starts the pimox.exe beside pimo, the drill goes on")

        # None beside it: the press starts nothing. Then a stand-in beside it, whose mark
        # shows that this later press was carried out, while the current folder's is still
        # unmarked.
        os.remove(os.path.join(app, "pimox.exe"))
        win.focus()
        s.probe.click(DRILL, ID["IDC_PRACTICE_SHEET"])
        shutil.copy(marker, os.path.join(app, "pimox.exe"))
        s.probe.click(DRILL, ID["IDC_PRACTICE_SHEET"])
        wait_until(lambda: os.path.exists(os.path.join(app, "pimox.exe.started")), None,
                   "the stand-in beside pimo was started")
        if os.path.exists(planted):
            checks.fail("the pimox.exe of the current folder was started")
        checks.ok("with none beside pimo the current folder's pimox.exe is not started")

        win.focus()
        xinput.key("Escape")
        code = pimo.wait_exit(60)
        if code != 0:
            checks.fail(f"exit code {code}")


if __name__ == "__main__":
    sys.exit(run_test(main, *sys.argv[1:4]))
