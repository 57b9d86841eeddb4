#!/usr/bin/python3
"""Both programs take no arguments: whatever the command line holds (unknown options,
options of the toolkit underneath, very many arguments, bytes that are not UTF-8),
each shows exactly the window it shows without one, and ends the same way.

    cmdline.py PIMO PIMOX
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from harness import pictures, windows, xinput  # noqa: E402
from harness.checks import Checks  # noqa: E402
from harness.dialog import DRILL_TITLE, SHEET_TITLE  # noqa: E402
from harness.session import Session  # noqa: E402


def cases(work):
    return [
        ("none", []),
        ("unknown", ["--unknown-option", "-x"]),
        ("platform", ["-platform", "offscreen"]),
        ("display", ["-display", ":4242"]),
        ("reverse", ["-reverse"]),
        ("style", ["-style", "fusion"]),
        ("geometry", ["-qwindowgeometry", "200x100+0+0", "-geometry", "200x100+0+0"]),
        ("title", ["-qwindowtitle", "other", "-title", "other"]),
        ("stylesheet", ["-stylesheet", f"{work}/none.qss"]),
        ("session", ["-session", "not-a-session"]),
        ("many", [f"argument-{i}" for i in range(1, 2001)]),
        ("bytes", [b"\xff\xfe", b"\xe4\xb9", b"\x1b[2J"]),
        ("empty", ["", ""]),
        ("dashes", ["--", "-", "---"]),
    ]


def main(checks, pimo, pimox):
    os.environ["PULSE_SERVER"] = "unix:/nonexistent"
    with Session() as session:
        work = session.dir
        for name, exe, title in (("pimo", pimo, DRILL_TITLE), ("pimox", pimox, SHEET_TITLE)):
            base = None
            for case, args in cases(work):
                stderr = f"{work}/stderr"
                prog = session.program([exe, *args], stderr=stderr)
                try:
                    win = windows.wait_window(title, prog.pid)
                except AssertionError as e:
                    checks.fail(f"{name} {case}: no window ({open(stderr, errors='replace').read()})\n{e}")
                size = win.client_rect()[2:]
                picture = pictures.grab(f"{work}/{name}-{case}.png", window=win)
                win.focus()
                xinput.key("Escape")
                code = prog.wait_exit(20)
                if base is None:
                    base = (size, code)
                else:
                    if size != base[0]:
                        checks.fail(f"{name} {case}: window is {size[0]}x{size[1]}, not {base[0][0]}x{base[0][1]}")
                    if not pictures.same_picture(f"{work}/{name}-none.png", picture):
                        checks.fail(f"{name} {case}: the window looks different")
                    if code != base[1]:
                        checks.fail(f"{name} {case}: ended with {code}, not {base[1]}")
                checks.ok(f"{name} {case}")


if __name__ == "__main__":
    sys.exit(Checks().run(main, *sys.argv[1:]))
