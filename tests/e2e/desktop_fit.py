#!/usr/bin/python3
"""Both programs on one screen size at several scale factors, through the real window
under a real window manager: the whole window, title bar included, lies on the
screen, and the controls in its far corners take real clicks.

    AFX_X_SCREEN=WxHx24 desktop_fit.py PIMO PIMOX "SCALES" [SHOTS_DIR]

SCALES is a list such as "1 1.5 2". At 1280x1024 and scale 1 the windows keep the
template layout exactly (drill 1018 x 791, sheet 1025 x 790). With SHOTS_DIR, a
screenshot of each case is kept there.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from harness import pictures, windows, xinput  # noqa: E402
from harness.checks import Checks  # noqa: E402
from harness.dialog import Dialog  # noqa: E402
from harness.ids import DRILL, SHEET  # noqa: E402
from harness.session import Session  # noqa: E402
from harness.wait import wait_until  # noqa: E402

# The template size at scale 1 on a 1280 x 1024 screen.
TEMPLATE_SIZE = {"drill": (1018, 791), "sheet": (1025, 790)}


def settled_rect(win):
    """The client rectangle once the dialog is painted and its size has held for three
    reads 0.2 s apart: a dialog that does not fit is laid out once more at its first
    paint, when the window manager's frame is known, and clicks aimed at the layout
    before that would miss."""
    reads = []

    def settled():
        reads.append(win.client_rect())
        time.sleep(0.2)  # the pace of the reads, not a wait for something
        return len(reads) >= 3 and reads[-1] == reads[-2] == reads[-3] and win.painted()
    wait_until(settled, 20, lambda: f"window {win} painted and its size holding (last: {reads[-1:]})")
    return reads[-1]


def check_window(checks, win, what, case, screen, scale):
    """The whole frame lies on the screen; prints where."""
    x, y, w, h = settled_rect(win)
    left, right, top, bottom = win.frame_extents()
    frame = (x - left, y - top, x + w + right, y + h + bottom)
    if frame[0] < 0 or frame[1] < 0 or frame[2] > screen[0] or frame[3] > screen[1]:
        checks.fail(f"{case}: {what}: frame ({frame[0]},{frame[1]})-({frame[2]},{frame[3]}) is not inside the "
                    f"{screen[0]}x{screen[1]} screen")
    print(f"  {what}: client {w}x{h} at ({x},{y}), frame ({frame[0]},{frame[1]})-({frame[2]},{frame[3]})")
    if screen == (1280, 1024) and scale == "1" and (w, h) != TEMPLATE_SIZE[what]:
        checks.fail(f"{case}: the {what} is {w}x{h}, not {TEMPLATE_SIZE[what][0]}x{TEMPLATE_SIZE[what][1]}")


def changes(dialog, work, ident, before):
    """A wait condition: the picture of control ident differs from before's."""
    def changed():
        dialog.grab(f"{work}/after.png", ident)
        return not pictures.same_picture(before, f"{work}/after.png")
    return changed


def one_case(checks, session, pimo, pimox, scale, shots):
    work = session.dir
    screen = windows.screen_size()
    case = f"{screen[0]}x{screen[1]}@{scale}"
    print(f"case {case}", flush=True)
    os.environ["QT_SCALE_FACTOR"] = scale

    # The drill: choose table 9 in the top row, then "終了" at the bottom right.
    prog = session.program([pimo], env={"PULSE_SERVER": "unix:/nonexistent"})
    win = windows.wait_framed(prog.pid)
    check_window(checks, win, "drill", case, screen, scale)
    if shots:
        pictures.grab(f"{shots}/pimo-{case}.png")
    drill = Dialog.drill(win, fit=True)
    drill.grab(f"{work}/before.png", DRILL["IDC_LEFT1"])
    drill.click(DRILL["IDC_TABLE9"])
    wait_until(changes(drill, work, DRILL["IDC_LEFT1"], f"{work}/before.png"), 10,
               f"{case}: the radio button of table 9 took the click (the multiplicand shows the table)")
    drill.click(2)  # "終了"
    code = prog.wait_exit(20)
    if code != 0:
        checks.fail(f"{case}: the drill ended with {code}")

    # The sheet: type the answer of 9 x 9 at the bottom, then "終了" at the bottom right.
    prog = session.program([pimox])
    win = windows.wait_framed(prog.pid)
    check_window(checks, win, "sheet", case, screen, scale)
    sheet = Dialog.sheet(win, fit=True)
    mark, answer = SHEET["IDC_MARK9_9"], SHEET["IDC_ANSWER9_9"]
    sheet.grab(f"{work}/before.png", mark)
    sheet.click(answer)
    xinput.type_text("81")
    wait_until(changes(sheet, work, mark, f"{work}/before.png"), 10,
               f"{case}: the answer of 9 x 9 took the typing (its mark is set)")
    if shots:
        pictures.grab(f"{shots}/pimox-{case}.png")
    sheet.click(2)  # "終了"
    prog.wait_exit(20)
    checks.ok(f"{case}: both windows on the screen, their corner controls take clicks")


def main(checks, pimo, pimox, scales, shots=None):
    with Session() as session:
        for scale in scales.split():
            one_case(checks, session, pimo, pimox, scale, shots)


if __name__ == "__main__":
    sys.exit(Checks().run(main, *sys.argv[1:]))
