#!/usr/bin/python3
"""pimo.exe and pimox.exe on a small or scaled Windows screen: each window, frame
included, lies inside its monitor's work area, both as Windows measures it and as the
window manager draws it, with every control inside the dialog. Where the drill's
96-DPI layout does not fit, it is drawn smaller as a whole, and no smaller than one
font step below the work area. On a scaled screen (DPI above 96) the dialog is laid
out at the screen's DPI, not as a 96-DPI picture: larger than that layout.
Run with AFX_X_SCREEN and AFX_WINE_DPI set (tests/e2e/wine.cmake).

    fit.py STATE_DIR BIN_DIR TEST_BIN_DIR DPI
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from harness import windows  # noqa: E402
from harness.dialog import DRILL_TITLE as DRILL, SHEET_TITLE as SHEET  # noqa: E402
from harness.wine_session import run_test  # noqa: E402

# The drill's client area at 96 DPI with its template's own layout.
DRILL_96 = (1018, 791)


def check(checks, s, exe, title, dpi):
    """Starts exe, checks where its window and controls lie, ends it; the WindowPlace."""
    prog = s.start_program(exe, env={"PULSE_SERVER": "unix:/nonexistent"})
    win = windows.wait_window(title)
    p = s.probe.window(title)
    sw, sh = windows.screen_size()
    print(f"{exe} on {sw}x{sh} at {dpi} DPI: window {p.width} x {p.height} at ({p.x}, {p.y}), client "
          f"{p.client_width} x {p.client_height}, work area {p.area_width} x {p.area_height} at "
          f"({p.area_x}, {p.area_y})", flush=True)
    if not p.inside_work_area():
        checks.fail(f"{exe}: the window runs past the work area")
    # The window manager's frame around the client, on the X screen.
    gx, gy, gw, gh = win.client_rect()
    el, er, et, eb = win.frame_extents()
    if not (gx - el >= 0 and gy - et >= 0 and gx + gw + er <= sw and gy + gh + eb <= sh):
        checks.fail(f"{exe}: the frame ({gx} {gy} {gw} {gh}, extents {el} {er} {et} {eb}) runs off the "
                    f"{sw}x{sh} screen")
    # Every control inside the client area.
    outside = [c for c in s.probe.controls(title)
               if c.x < gx or c.y < gy or c.x + c.width > gx + gw or c.y + c.height > gy + gh]
    if outside:
        checks.fail(f"{exe}: controls lie outside the dialog: " + ", ".join(f"{c.id} ({c.text})" for c in outside))
    prog.kill()
    windows.wait_gone(win)
    return p


def main(checks, s, dpi):
    p = check(checks, s, "pimo.exe", DRILL, dpi)
    cw, ch = p.client_width, p.client_height
    w96, h96 = DRILL_96
    if dpi == 96 and (cw, ch) == DRILL_96:
        checks.ok(f"the drill fits with its own layout ({cw} x {ch})")
    else:
        if dpi == 96 and not (cw < w96 and ch < h96):
            checks.fail(f"the drill's client is {cw} x {ch}: neither its layout {w96} {h96} nor smaller")
        # The largest font that fits leaves less than one font step (1/16 at the
        # template's 16 points) of the work area free, in width or in height.
        if not (p.width * 100 >= p.area_width * 90 or p.height * 100 >= p.area_height * 90):
            checks.fail(f"the drill is smaller than it need be: {p.width} x {p.height} in {p.area_width} x "
                        f"{p.area_height}")
        checks.ok(f"the drill is drawn at the largest size that fits: client {cw} x {ch}, window {p.width} x "
                  f"{p.height} in {p.area_width} x {p.area_height}")
    if dpi > 96:
        if not (cw > w96 and ch > h96):
            checks.fail(f"at {dpi} DPI the drill is {cw} x {ch}, not above its 96-DPI layout {w96} {h96}: not laid "
                        "out at the screen's DPI")
        checks.ok(f"at {dpi} DPI the drill is laid out at the screen's DPI ({cw} x {ch}, above {w96} {h96})")
    p = check(checks, s, "pimox.exe", SHEET, dpi)
    checks.ok(f"the sheet fits ({p.client_width} {p.client_height})")


if __name__ == "__main__":
    state, bin_dir, test_bin, dpi = sys.argv[1:5]
    sys.exit(run_test(lambda checks, s: main(checks, s, int(dpi)), state, bin_dir, test_bin))
