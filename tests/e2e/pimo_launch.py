#!/usr/bin/python3
""""九九練習問題" starts the pimox beside the running pimo, once per press, as an
independent process that outlives the drill; with no pimox nothing happens.

    pimo_launch.py PIMO
"""
import os
import re
import shutil
import signal
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from harness import windows, xinput  # noqa: E402
from harness.checks import Checks  # noqa: E402
from harness.dialog import DRILL_TITLE  # noqa: E402
from harness.program import process_state  # noqa: E402
from harness.session import Session  # noqa: E402
from harness.wait import wait_until  # noqa: E402


def lines(path):
    try:
        with open(path) as f:
            return [line.split() for line in f.read().splitlines()]
    except FileNotFoundError:
        return []


def start_pimo(session, app, cwd):
    """The copy of pimo, with only the system folders on the path, focused."""
    prog = session.program([f"{app}/pimo"], env={"PATH": "/usr/bin:/bin"}, cwd=cwd)
    win = windows.wait_window(DRILL_TITLE, prog.pid)
    win.focus()
    return prog


def press_launch():
    # The launch button is the last tab stop: Shift+Tab from "終了" reaches it.
    xinput.key("shift+Tab", "space")


def main(checks, pimo):
    with Session() as session:
        work = session.dir
        app, cwd = f"{work}/app", f"{work}/cwd"
        os.mkdir(app)
        os.mkdir(cwd)
        shutil.copy(pimo, f"{app}/pimo")
        starts, planted = f"{work}/starts", f"{work}/planted"
        # A stand-in practice sheet that notes each start and stays alive a while; one of
        # that name in the current folder must never be the one started.
        for folder, note in ((app, starts), (cwd, planted)):
            with open(f"{folder}/pimox", "w") as f:
                f.write(f'#!/bin/sh\necho "$$ $#" >>"{note}"\nexec sleep 30\n')
            os.chmod(f"{folder}/pimox", 0o755)

        prog = start_pimo(session, app, cwd)
        press_launch()
        xinput.key("space")
        wait_until(lambda: len(lines(starts)) >= 2, None, lambda: f"expected 2 starts, got {lines(starts)}")
        if len(lines(starts)) != 2:
            checks.fail(f"expected 2 starts, got {lines(starts)}")
        if os.path.exists(planted):
            checks.fail("the pimox in the current folder was started")
        if any(args != "0" for _, args in lines(starts)):
            checks.fail(f"arguments passed: {lines(starts)}")
        xinput.key("Escape")
        code = prog.wait_exit(10)
        if code != 0:
            checks.fail(f"exit code {code}")
        # The sheets outlive the drill, and none is a zombie.
        for sheet, _ in lines(starts):
            state = process_state(int(sheet))
            if state is None:
                checks.fail(f"started sheet {sheet} ended with the drill")
            if state == "Z":
                checks.fail(f"zombie {sheet}")
            os.kill(int(sheet), signal.SIGTERM)
        checks.ok("two presses start two sheets beside pimo, which outlive it")

        # Without a pimox beside it or on the path, a press does nothing visible.
        os.unlink(f"{app}/pimox")
        prog = start_pimo(session, app, cwd)
        press_launch()
        # Keys are handled in order: the Escape after the press ends a pimo that handled
        # the press and went on, with 0; no other window has come up meanwhile.
        xinput.key("Escape")
        code = prog.wait_exit(10)
        if code != 0:
            checks.fail(f"exit code {code} after a press with no pimox")
        if windows.find_windows(re.compile(".+")):
            checks.fail(f"a window came up:\n{windows.dump()}")
        checks.ok("no pimox, nothing happens")


if __name__ == "__main__":
    sys.exit(Checks().run(main, *sys.argv[1:]))
