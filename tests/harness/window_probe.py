"""window_probe: what a Windows program's dialogs show under Wine, read through the
platform as another program on the same desktop would (tests/wine/WindowProbe.exe run
in the same prefix), and clicks on its controls by identifier.

    probe = WindowProbe(wine, probe_exe)
    probe.controls(title)          every control of the visible window titled title
                                   ([] when there is none), as ProbedControl
    probe.control(title, ident)    the first control with that identifier, or None
    probe.text(title, ident)       its text (None when there is no such control)
    probe.focused(title)           the identifier of the focused control, or None
    probe.click(title, ident)      a real click at the control's centre
    probe.user_limits(title)       {identifier: the most characters the edit takes from
                                   the user} for every edit of that window
    probe.menu_open()              a popup menu is on the screen
    probe.window(title)            the window as the platform places it: WindowPlace
"""
import subprocess

from harness import xinput
from harness.probed_control import ProbedControl
from harness.window_place import WindowPlace

# One probe starts a Windows process; on a busy machine that can take a while.
PROBE_SECONDS = 60


class WindowProbe:
    def __init__(self, wine, exe):
        self.wine, self.exe = str(wine), str(exe)

    def _run(self, *args):
        try:
            out = subprocess.run([self.wine, self.exe, *args], capture_output=True, timeout=PROBE_SECONDS)
        except subprocess.TimeoutExpired:
            return None
        if out.returncode != 0:
            return None
        return out.stdout.decode("utf-8", "replace").replace("\r", "")

    def controls(self, title):
        out = self._run("dump", title)
        return [ProbedControl.parse(line) for line in (out or "").splitlines() if line]

    def control(self, title, ident):
        return next((c for c in self.controls(title) if c.id == ident), None)

    def text(self, title, ident):
        c = self.control(title, ident)
        return None if c is None else c.text

    def focused(self, title):
        return next((c.id for c in self.controls(title) if c.focused), None)

    def click(self, title, ident):
        c = self.control(title, ident)
        if c is None:
            raise AssertionError(f"click: no control {ident} in the window titled {title}")
        xinput.click(*c.centre())

    def user_limits(self, title):
        out = self._run("limits", title)
        return {int(i): int(n) for i, n in (line.split("\t") for line in (out or "").splitlines() if line)}

    def menu_open(self):
        return self._run("menu") is not None

    def window(self, title):
        out = self._run("window", title)
        if not out:
            raise AssertionError(f"the probe found no window titled {title}")
        return WindowPlace.parse(out.strip())
