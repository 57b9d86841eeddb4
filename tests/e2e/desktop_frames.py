#!/usr/bin/python3
"""What the window manager is told about each window, read back from its properties:
frames without a sizing border are never resized by dragging, the version dialog has
neither minimise nor maximise, every window carries the program's icon and the name
of its desktop entry. Then the window menu: a right-click on a control opens nothing,
one on the background opens the program's system menu. Then the arrow keys through
the real drill.

    desktop_frames.py PIMO PIMOX
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from harness import pictures, windows, xinput  # noqa: E402
from harness.checks import Checks  # noqa: E402
from harness.dialog import Dialog  # noqa: E402
from harness.ids import DRILL  # noqa: E402
from harness.session import Session  # noqa: E402
from harness.wait import holds, wait_until  # noqa: E402

# Motif functions: resize 2, move 4, minimise 8, maximise 16, close 32; decorations:
# resize handles 4, title 8, menu 16, minimise 32, maximise 64.
FN_RESIZE, FN_MOVE_CLOSE, FN_MIN_MAX = 2, 4 | 32, 8 | 16
DECOR_RESIZE, DECOR_MIN_MAX = 4, 32 | 64
# A point of the drill's background, in dialog units.
DRILL_BACKGROUND = (200, 258)


def check_frame(checks, win, what, boxes):
    """Never resizable, by the size hints, the Motif hints and the window manager's
    allowed actions; with boxes it has minimise and maximise boxes, else neither, nor a
    maximum size beyond its own. (Openbox keeps a minimise action and button on every
    window whatever the hints say: that one is checked in the hints only.)"""
    hints = win.prop("WM_NORMAL_HINTS")
    actions = win.allowed_actions()
    motif = win.motif()
    if motif is None:
        checks.fail(f"{what}: no Motif hints")
    functions, decorations = motif
    if "minimum size" not in hints:
        checks.fail(f"{what}: no minimum size in WM_NORMAL_HINTS: {hints}")
    if "RESIZE" in actions:
        checks.fail(f"{what}: the window manager offers resizing: {actions}")
    if functions & FN_RESIZE or decorations & DECOR_RESIZE:
        checks.fail(f"{what}: resizable by its Motif hints")
    if functions & FN_MOVE_CLOSE != FN_MOVE_CLOSE:
        checks.fail(f"{what}: cannot be moved or closed by its Motif hints")
    if boxes:
        if functions & FN_MIN_MAX != FN_MIN_MAX or decorations & DECOR_MIN_MAX != DECOR_MIN_MAX:
            checks.fail(f"{what}: no minimise and maximise in the Motif hints ({functions}, {decorations})")
        if "MINIMIZE" not in actions:
            checks.fail(f"{what}: cannot be minimised: {actions}")
    else:
        if functions & FN_MIN_MAX or decorations & DECOR_MIN_MAX:
            checks.fail(f"{what}: minimise or maximise in the Motif hints ({functions}, {decorations})")
        if "MAXIMIZE_HORZ" in actions:
            checks.fail(f"{what}: offers maximising: {actions}")
        if "maximum size" not in hints:
            checks.fail(f"{what}: no maximum size in WM_NORMAL_HINTS: {hints}")
    checks.ok(f"{what}: Motif functions {functions}, decorations {decorations}; {', '.join(actions)}")


def check_identity(checks, win, name):
    """The desktop entry of the window is NAME.desktop, and the window has an icon."""
    if win.wm_class() != (name, name):
        checks.fail(f"{name}: {win.prop('WM_CLASS')}")
    if f'= "{name}"' not in win.prop("_KDE_NET_WM_DESKTOP_FILE"):
        checks.fail(f"{name}: {win.prop('_KDE_NET_WM_DESKTOP_FILE')}")
    # _NET_WM_ICON holds width, height and pixels of each image: 48 x 48 among them.
    if (48, 48) not in win.icon_sizes():
        checks.fail(f"{name}: no 48 x 48 window icon: {win.icon_sizes()}")
    checks.ok(f"{name}: window class, desktop file and icon")


def mapped_count(pid):
    """The mapped windows of the process (a menu is a window of its own)."""
    return len(windows.visible_of(pid))


def menu_ready(prog):
    """Waits until the menu has painted: keys sent while it is mapped but not yet drawn
    can reach the window below it (Escape or Enter there ends the program)."""
    windows.wait_popup(prog.pid)


def arrow_keys(checks, work, win, drill):
    """The focus starts on "終了", the first control of the first group; Right moves to
    the radio button "２" and clicks it (table 2 is set up), Right again to "３", Left
    back to "２"."""
    def line1(name):
        return drill.grab(f"{work}/{name}.png", DRILL["IDC_LEFT1"])

    def differs(name, other):
        return lambda: not pictures.same_picture(line1(name), f"{work}/{other}.png")
    win.focus()
    line1("start")
    xinput.key("Right")
    wait_until(differs("two", "start"), None, 'Right from "終了" chose table 2')
    xinput.key("Right")
    wait_until(differs("three", "two"), None, 'Right from "２" chose table 3')
    xinput.key("Left")
    wait_until(lambda: pictures.same_picture(line1("back"), f"{work}/two.png"), None,
               'Left from "３" went back to table 2')
    checks.ok("arrow keys move within the group and click the radio buttons they reach")


def right_clicks(checks, prog, win, drill):
    """On "解答" nothing opens; on the background the system menu does."""
    win.focus()
    before = mapped_count(prog.pid)
    drill.click(DRILL["IDC_JUDGE"], button=3)
    drill.click_units(*DRILL_BACKGROUND, button=3)
    wait_until(lambda: mapped_count(prog.pid) > before, None, "the system menu on the background")
    menu_ready(prog)
    xinput.key("Escape")
    wait_until(lambda: mapped_count(prog.pid) == before, None, "the menu closed")
    # Only now the click on the control alone: had it opened a menu, the one above would
    # have been a second.
    drill.click(DRILL["IDC_JUDGE"], button=3)
    drill.click_units(*DRILL_BACKGROUND, button=1)
    # A menu that should not come has nothing to be waited for: none may show for 0.5 s.
    if not holds(lambda: mapped_count(prog.pid) == before, 0.5):
        checks.fail("a right-click on a button opened a menu")
    checks.ok("right-click: nothing on a control, the system menu on the background")
    return before


def move_from_menu(checks, prog, win, drill, before):
    """"移動", chosen with the keyboard: the window manager's interactive move follows
    the pointer until a click."""
    x0, y0, _, _ = win.client_rect()
    drill.click_units(*DRILL_BACKGROUND, button=3)
    wait_until(lambda: mapped_count(prog.pid) > before, None, "the system menu for the move")
    menu_ready(prog)
    xinput.key("Down", "Down", "Return")

    def follows():
        xinput.move_relative(4, 3)
        return win.client_rect()[0] != x0
    wait_until(follows, None, '"移動" started a move: the window follows the pointer')
    xinput.click_here(1)
    # Once the click has ended the move, the window stays where it is.
    at_click = wait_until(lambda: (lambda r: holds(lambda: win.client_rect() == r, 0.3) and r)(win.client_rect()),
                          10, "the window at rest after the click")
    xinput.move_relative(40, 40)
    if not holds(lambda: win.client_rect() == at_click, 0.3):
        checks.fail(f"the move did not end with the click: {at_click[:2]} became {win.client_rect()[:2]}")
    checks.ok("移動 moves the window with the pointer, a click ends it")


def sheet_menu(checks, session, pimox):
    prog = session.program([pimox])
    sheet = windows.wait_framed(prog.pid)
    check_frame(checks, sheet, "sheet", boxes=True)
    check_identity(checks, sheet, "pimox")
    sheet.focus()
    Dialog.sheet(sheet).click_units(390, 200, button=3)
    wait_until(lambda: mapped_count(prog.pid) > 1, None, "the sheet's system menu")
    menu_ready(prog)
    xinput.key("Up", "Return")
    about = windows.wait_framed(prog.pid, skip=[sheet])
    check_frame(checks, about, "version dialog", boxes=False)
    check_identity(checks, about, "pimox")
    about.focus()
    xinput.key("Return")
    wait_until(lambda: not about.normal(), None, "the version dialog closed")
    sheet.focus()
    xinput.key("Escape")
    prog.wait_exit(20)
    checks.ok("sheet: its system menu opens the version dialog, Enter closes that, Escape ends the sheet")


def main(checks, pimo, pimox):
    with Session() as session:
        prog = session.program([pimo], env={"PULSE_SERVER": "unix:/nonexistent"})
        win = windows.wait_framed(prog.pid)
        check_frame(checks, win, "drill", boxes=True)
        check_identity(checks, win, "pimo")
        drill = Dialog.drill(win)
        arrow_keys(checks, session.dir, win, drill)
        before = right_clicks(checks, prog, win, drill)
        move_from_menu(checks, prog, win, drill, before)
        xinput.key("Escape")
        prog.wait_exit(20)
        sheet_menu(checks, session, pimox)


if __name__ == "__main__":
    sys.exit(Checks().run(main, *sys.argv[1:]))
