"""windows: finding and awaiting the windows of the programs under test.

    managed()                          the windows the window manager manages
    find_windows(title, pid=None)      one look: managed, shown windows whose title
                                       matches (a str is matched whole, a compiled
                                       pattern with fullmatch); only process pid's
    wait_window(title, pid=None, timeout=None)
                                       the first such window that is also painted
    wait_framed(pid, skip=(), timeout=None)
                                       a window of process pid that the window manager
                                       has framed, not one of skip (fails at once when
                                       the process has ended)
    wait_popup(pid, timeout=None)      a shown, painted override-redirect window (a
                                       menu) of process pid
    wait_gone(win, timeout=None)       until win is destroyed or unmapped
    visible_of(pid)                    the mapped windows of process pid (a menu is one)
    screen_size()                      the X screen's (width, height)
    dump()                             every managed window, the window tree and the
                                       processes, for a failure to explain itself
"""
import re
import subprocess

from harness.program import process_state
from harness.untranslated import untranslated
from harness.window import Window, run
from harness.wait import wait_until


def managed():
    ids = re.findall(r"0x[0-9a-fA-F]+", run(["xprop", "-root", "-notype", "_NET_CLIENT_LIST"]))
    return [Window(i) for i in ids]


def _matches(title, name):
    if name is None:
        return False
    if isinstance(title, str):
        return name == title
    return title.fullmatch(name) is not None


def find_windows(title, pid=None):
    found = []
    for win in managed():
        if pid is not None and win.pid() != pid:
            continue
        if _matches(title, win.title()) and win.shown():
            found.append(win)
    return found


def _describe(title, pid):
    what = title if isinstance(title, str) else f"/{title.pattern}/"
    return f"a managed, painted window titled {what}" + (f" of process {pid}" if pid is not None else "")


def wait_window(title, pid=None, timeout=None):
    def painted():
        return next((w for w in find_windows(title, pid) if w.painted()), None)
    return wait_until(painted, timeout, _describe(title, pid))


def visible_of(pid):
    out = run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)])
    return [Window(i) for i in out.split()]


def _alive(pid):
    return process_state(pid) not in (None, "Z")


def wait_framed(pid, skip=(), timeout=None):
    skip = {int(w) for w in skip}

    def framed():
        if not _alive(pid):
            raise AssertionError(f"process {pid} has ended; it had no framed window\n{dump()}")
        return next((w for w in visible_of(pid) if w.id not in skip and w.framed()), None)
    return wait_until(framed, timeout, f"a window of process {pid} framed by the window manager")


def wait_popup(pid, timeout=None):
    def popup():
        return next((w for w in visible_of(pid) if w.override_redirect() and w.painted()), None)
    return wait_until(popup, timeout, f"a popup menu of process {pid}")


def wait_gone(win, timeout=None):
    wait_until(lambda: not win.viewable(), timeout, f"window {win} gone")


def dump():
    lines = ["--- managed windows:"]
    for w in managed():
        state = re.search(r"window state: (\w+)", w.prop("WM_STATE"))
        raw = w.bytes_of("_NET_WM_NAME") or b""
        lines.append(f"  {w.id} name=[{w.title()}] bytes=[{raw.hex(' ')}] class={w.wm_class()} pid={w.pid()} "
                     f"state={state.group(1) if state else None} viewable={w.viewable()}")
    lines.append("--- window tree:")
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, timeout=20, env=untranslated())
    lines += ["  " + l for l in tree.stdout.decode("utf-8", "replace").splitlines()[:80]]
    lines.append("--- processes:")
    ps = subprocess.run(["ps", "-eo", "pid,ppid,stat,etime,comm"], capture_output=True, text=True, timeout=20)
    lines += ["  " + l for l in ps.stdout.splitlines()[-30:]]
    return "\n".join(lines)


def screen_size():
    """The X screen's (width, height) in pixels."""
    m = re.search(r"dimensions:\s+(\d+)x(\d+)", run(["xdpyinfo"]))
    if not m:
        raise AssertionError("xdpyinfo gave no screen dimensions")
    return int(m.group(1)), int(m.group(2))
