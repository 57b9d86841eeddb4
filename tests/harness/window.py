"""window: one X window as the X server and the window manager describe it, read
with xprop and xwininfo; titles are read from _NET_WM_NAME as UTF-8 bytes, so they
do not depend on any locale (with none, Qt writes WM_NAME as raw bytes in STRING).

    w = Window(id)        id as a number or "0x..." / decimal text
    w.title()             _NET_WM_NAME decoded, or None
    w.prop(name)          xprop's text of one property ("" when unset)
    w.cardinal(name)      one CARDINAL property as int, or None; w.pid()
    w.wm_class()          (instance, class), or None
    w.viewable(), w.normal(), w.shown(), w.framed(), w.override_redirect()
    w.client_rect()       (x, y, width, height) on the screen
    w.frame_extents()     (left, right, top, bottom)
    w.allowed_actions()   the window manager's _NET_WM_ALLOWED_ACTIONS, without the
                          _NET_WM_ACTION_ prefix ("MOVE", "CLOSE" …)
    w.motif()             the Motif hints' (functions, decorations), or None
    w.icon_sizes()        the (width, height) of each image in _NET_WM_ICON
    w.colours()           colours in a picture of it (0 when none can be taken)
    w.painted()           more than the plain background of a window not drawn yet
    w.focus(timeout)      gives it the keyboard focus and waits until the server says so
"""
import re
import subprocess

from harness.wait import poll, wait_until

TOOL_SECONDS = 20


def run(argv):
    """The output of an X tool; "" when it fails (a window that has just gone)."""
    try:
        out = subprocess.run(argv, capture_output=True, timeout=TOOL_SECONDS)
    except subprocess.TimeoutExpired:
        return ""
    return out.stdout.decode("utf-8", "replace") if out.returncode == 0 else ""


class Window:
    def __init__(self, ident):
        self.id = int(ident, 0) if isinstance(ident, str) else int(ident)

    def __int__(self):
        return self.id

    def __str__(self):
        return str(self.id)

    def __repr__(self):
        return f"Window({self.id:#x})"

    def __eq__(self, other):
        return isinstance(other, Window) and other.id == self.id

    def __hash__(self):
        return self.id

    def prop(self, name):
        return run(["xprop", "-id", str(self.id), name]).strip()

    def bytes_of(self, name):
        """A format-8 property as its raw bytes, or None."""
        out = run(["xprop", "-id", str(self.id), "-notype", "-f", name, "8x", " $0+", name])
        hexes = re.findall(r"0x([0-9a-fA-F]+)", out)
        return bytes(int(h, 16) for h in hexes) if hexes else None

    def title(self):
        raw = self.bytes_of("_NET_WM_NAME")
        return None if raw is None else raw.decode("utf-8", "replace")

    def cardinal(self, name):
        out = run(["xprop", "-id", str(self.id), "-notype", "-f", name, "32c", " $0", name])
        m = re.match(rf"{re.escape(name)} (\d+)$", out.strip())
        return int(m.group(1)) if m else None

    def pid(self):
        return self.cardinal("_NET_WM_PID")

    def wm_class(self):
        m = re.search(r'= "(.*)", "(.*)"', self.prop("WM_CLASS"))
        return (m.group(1), m.group(2)) if m else None

    def info(self):
        return run(["xwininfo", "-id", str(self.id)])

    def viewable(self):
        return "Map State: IsViewable" in self.info()

    def normal(self):
        """The window manager has put it in the normal state (WM_STATE)."""
        return "window state: Normal" in self.prop("WM_STATE")

    def shown(self):
        return self.viewable() and self.normal()

    def framed(self):
        """Managed and framed: the window manager has set its frame extents."""
        return self.normal() and "=" in self.prop("_NET_FRAME_EXTENTS")

    def override_redirect(self):
        return "Override Redirect State: yes" in self.info()

    def client_rect(self):
        info = self.info()
        values = [re.search(rf"{label}:\s+(-?\d+)", info) for label in
                  ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")]
        if not all(values):
            raise AssertionError(f"window {self.id:#x}: no geometry (gone?)")
        return tuple(int(v.group(1)) for v in values)

    def frame_extents(self):
        nums = re.findall(r"\d+", self.prop("_NET_FRAME_EXTENTS").partition("=")[2])
        if len(nums) != 4:
            raise AssertionError(f"window {self.id:#x}: no frame extents")
        return tuple(int(n) for n in nums)

    def allowed_actions(self):
        return re.findall(r"_NET_WM_ACTION_(\w+)", self.prop("_NET_WM_ALLOWED_ACTIONS"))

    def motif(self):
        # xprop writes them in hexadecimal: flags, functions, decorations, …
        nums = re.findall(r"0x[0-9a-fA-F]+|\d+", self.prop("_MOTIF_WM_HINTS").partition("=")[2])
        return (int(nums[1], 0), int(nums[2], 0)) if len(nums) >= 3 else None

    def icon_sizes(self):
        out = run(["xprop", "-id", str(self.id), "-notype", "_NET_WM_ICON"])
        return [(int(w), int(h)) for w, h in re.findall(r"Icon \((\d+) x (\d+)\)", out)]

    def colours(self):
        out = run(["import", "-window", str(self.id), "-format", "%k", "info:"]).strip()
        return int(out) if out.isdigit() else 0

    def painted(self):
        return self.colours() > 2

    def focused(self):
        return run(["xdotool", "getwindowfocus"]).strip() == str(self.id)

    def focus(self, timeout=None):
        def take():
            if self.focused():
                return True
            if subprocess.run(["xdotool", "windowactivate", str(self.id)], capture_output=True,
                              timeout=TOOL_SECONDS).returncode != 0:
                subprocess.run(["xdotool", "windowfocus", str(self.id)], capture_output=True, timeout=TOOL_SECONDS)
            return poll(self.focused, 0.5)
        wait_until(take, timeout, lambda: f"window {self.id} has the focus (it is on "
                   f"{run(['xdotool', 'getwindowfocus']).strip()})", ignore=(subprocess.TimeoutExpired,))
        return self
