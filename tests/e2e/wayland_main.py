#!/usr/bin/python3
"""The main paths of both programs on a real Wayland compositor: weston with its X11
backend inside the test's X server (that backend has an input seat, and xdotool on
the X display reaches the Wayland clients through it), the kiosk shell so that a
window lies centred on the output, and Qt's Wayland platform. The drill is judged,
the sheet marked, the version dialog opened and closed; each program names its
desktop entry as its app id.

    wayland_main.py PIMO PIMOX

Every wait is on a condition (the compositor's socket, the protocol log of the client
showing its window and keyboard focus, the picture changing); on a time-out the test
prints what it saw.
"""
import glob
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from harness import pictures, xinput  # noqa: E402
from harness.checks import Checks  # noqa: E402
from harness.dialog import DRILL_TITLE, SHEET_TITLE  # noqa: E402
from harness.session import Session  # noqa: E402
from harness.wait import poll, wait_until  # noqa: E402
from harness.window import Window  # noqa: E402

ABOUT_TITLE = "バージョン情報 pimox"
SOCKET = "wayland-e2e"


def read(path):
    try:
        with open(path, errors="replace") as f:
            return f.read()
    except FileNotFoundError:
        return ""


def count(path, pattern):
    return len(re.findall(pattern, read(path)))


class Weston:
    """weston on the session's X server, and the protocol logs of its clients."""

    def __init__(self, session):
        self.session, self.work = session, session.dir
        self.log = f"{self.work}/weston.log"
        runtime = os.environ["XDG_RUNTIME_DIR"]
        # An output smaller than the X screen, so that the window manager frames it
        # whole; the drill still fits it at its template size.
        self.prog = session.program(["weston", "--backend=x11-backend.so", "--use-pixman", "--width=1200",
                                     "--height=960", "--shell=kiosk-shell.so", "--idle-time=0",
                                     f"--socket={SOCKET}", f"--log={self.log}"],
                                    stdout=f"{self.work}/weston.out", stderr=subprocess.STDOUT)
        wait_until(lambda: os.path.exists(f"{runtime}/{SOCKET}"), 40, "weston's socket")
        # Weston names its X window in its log; the window manager then manages it.
        found = wait_until(lambda: re.search(r"x11 output .*window id (\d+)", read(self.log)), 40,
                           "weston's output window named in its log")
        self.output = Window(int(found.group(1)))
        wait_until(self.output.normal, 40, "weston's window managed")
        self.output.focus()
        self.rect = self.output.client_rect()

    def screen(self, name):
        return pictures.grab(f"{self.work}/{name}.png", window=self.output)

    def changed(self, before, after):
        return lambda: not pictures.same_picture(f"{self.work}/{before}.png", self.screen(after))

    def painted(self, name):
        def something():
            self.screen(name)
            out = subprocess.run(["convert", f"{self.work}/{name}.png", "-format", "%[fx:mean>0.05]", "info:"],
                                 capture_output=True, text=True, timeout=30)
            return out.stdout.strip() == "1"
        return something

    def diagnose(self):
        print("--- diagnosis", file=sys.stderr)
        print(f"weston: {'running' if self.prog.running() else 'gone'}", file=sys.stderr)
        print("\n".join(read(self.log).splitlines()[-20:]), file=sys.stderr)
        for log in sorted(glob.glob(f"{self.work}/client-*.log")):
            lines = read(log).splitlines()
            print(f"{log}: {len(lines)} lines; last windows and focus:", file=sys.stderr)
            marks = re.compile(r"set_title|set_app_id|keyboard@\d+\.(enter|leave)|xdg_toplevel@\d+\.destroy")
            print("\n".join([l for l in lines if marks.search(l)][-10:]), file=sys.stderr)
            print("\n".join([l for l in lines if not l.startswith("[")][-10:]), file=sys.stderr)
        sys.stderr.flush()


def wait_focus(log, title):
    """Until the client logging to log has a window titled title with the keyboard focus."""
    wait_until(lambda: f'set_title("{title}")' in read(log), 40, f'a window "{title}" in {log}')
    wait_until(lambda: count(log, r"wl_keyboard@\d+\.enter") > count(log, r"wl_keyboard@\d+\.leave"), 40,
               f"the keyboard focus in {log}")


def point_at(log, x, y):
    """Moves the pointer to x, y and waits until the client sees it over its window (a
    pointer event after the move). Weston's X11 backend at times passes no pointer event
    to a window that came after the pointer last entered the output (the X server still
    delivers every move to it); leaving the output's window and entering it again gives
    weston the pointer afresh, so each further try does that."""
    def events():
        return count(log, r"wl_pointer@\d+\.(enter|motion)")
    before = events()
    for i in range(10):
        if i:
            xinput.move(0, 0)
            time.sleep(0.2)  # the pace of the tries
        xinput.move(x + i % 2, y)
        if poll(lambda: events() > before, 4):
            return True
    return False


def drill(checks, session, weston, pimo):
    """Right from "終了" chooses table 2; the answer of line 1 is typed; "解答" (15 tab
    stops back from "終了") writes the verdicts."""
    log = f"{weston.work}/client-pimo.log"
    prog = session.program([pimo], stderr=log)
    wait_focus(log, DRILL_TITLE)
    if 'set_app_id("pimo")' not in read(log):
        checks.fail("the drill's app id is not pimo")
    wait_until(weston.painted("start"), 20, "the drill painted on the output")
    xinput.key("Right")
    wait_until(weston.changed("start", "table2"), 20, 'Right from "終了" chose table 2')
    xinput.key("Left")
    xinput.xdotool("key", "--delay", 20, "--repeat", 19, "Tab")
    xinput.type_text("2")
    wait_until(weston.changed("table2", "typed"), 20, "typing into the answer of line 1 showed")
    xinput.xdotool("key", "--delay", 20, "--repeat", 34, "shift+Tab")
    # The picture the verdicts are compared with is taken once the focus has moved and
    # the drill has settled: one taken while the Tab keys are still being handled would
    # change without any verdict.

    def settled():
        weston.screen("before")
        time.sleep(0.2)  # two pictures 0.2 s apart
        weston.screen("before2")
        w = weston.work
        return (not pictures.same_picture(f"{w}/typed.png", f"{w}/before.png")
                and pictures.same_picture(f"{w}/before.png", f"{w}/before2.png"))
    wait_until(settled, 20, 'the drill settled after the Tab keys to "解答"')
    xinput.key("space")
    wait_until(weston.changed("before", "judged"), 20, '"解答" wrote the verdicts')
    checks.ok("wayland: the drill is judged")
    xinput.key("Escape")
    code = prog.wait_exit(20)
    if code != 0:
        checks.fail(f"the drill ended with {code}")


def sheet(checks, session, weston, pimox):
    """Typing marks the answer; a right-click on its background opens the system menu,
    whose last item opens the version dialog; Enter closes it, Escape the sheet."""
    log = f"{weston.work}/client-pimox.log"
    prog = session.program([pimox], stderr=log)
    wait_focus(log, SHEET_TITLE)
    if 'set_app_id("pimox")' not in read(log):
        checks.fail("the sheet's app id is not pimox")
    wait_until(weston.painted("start"), 20, "the sheet painted on the output")
    xinput.key("Tab")
    xinput.type_text("2")
    wait_until(weston.changed("start", "marked"), 20, "typing into 2 x 1 set its mark")
    checks.ok("wayland: the sheet marks an answer")
    # The sheet's size from its size hints; the kiosk shell centres it on the output.
    size = re.search(r"set_min_size\((\d+), (\d+)\)", read(log))
    if not size:
        checks.fail("the sheet's size is not in its protocol log")
    sw, sh = int(size.group(1)), int(size.group(2))
    ox, oy, ow, oh = weston.rect
    sx, sy = ox + (ow - sw) // 2, oy + (oh - sh) // 2
    background = (sx + sw * 390 // 410, sy + sh * 200 // 301)
    if not point_at(log, *background):
        checks.fail("the pointer never reached the sheet")
    xinput.click_here(3)
    wait_until(lambda: re.search(r"xdg_popup@\d+\.configure", read(log)), 20, "the system menu on the sheet")
    xinput.key("Up", "Return")
    wait_focus(log, ABOUT_TITLE)
    checks.ok("wayland: the version dialog opens from the system menu")
    enters = count(log, r"wl_keyboard@\d+\.enter")
    xinput.key("Return")
    wait_until(lambda: re.search(r"xdg_toplevel@\d+\.destroy", read(log)), 20,
               "Enter closed the version dialog")
    # The kiosk shell gives the focus back to no window when a dialog closes: a click on
    # the sheet's background does.
    xinput.click(*background)
    wait_until(lambda: count(log, r"wl_keyboard@\d+\.enter") > enters, 20, "the focus back on the sheet")
    xinput.key("Escape")
    prog.wait_exit(20)
    checks.ok("wayland: Enter closes the version dialog, a click gives the sheet the focus back, Escape ends it")


def main(checks, pimo, pimox):
    if subprocess.run(["sh", "-c", "command -v weston"], capture_output=True).returncode != 0:
        checks.fail("weston missing (package weston)")
    plugin = subprocess.run(["find", "/usr/lib", "-path", "*platforms/libqwayland-generic.so", "-print", "-quit"],
                            capture_output=True, text=True, timeout=60)
    if not plugin.stdout.strip():
        checks.fail("Qt's Wayland platform missing (package qt6-wayland)")
    with Session() as session:
        weston = Weston(session)
        os.environ.update(WAYLAND_DISPLAY=SOCKET, QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="client",
                          PULSE_SERVER="unix:/nonexistent")
        try:
            drill(checks, session, weston, pimo)
            sheet(checks, session, weston, pimox)
        except AssertionError:
            weston.diagnose()
            raise


if __name__ == "__main__":
    sys.exit(Checks().run(main, *sys.argv[1:]))
