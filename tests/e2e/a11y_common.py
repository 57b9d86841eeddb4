"""What the AT-SPI end-to-end scripts share: finding a program's dialogs and their
controls by identifier, reading and pressing them, and real input events for what
must not block the client (a press whose handler opens a modal window answers only
when that window closes)."""

import os
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from control_ids import DRILL, SHEET  # noqa: E402,F401  the programs' control identifiers

# The per-interface getters are deprecated in libatspi 2.46 but are what its bindings offer.
warnings.simplefilter("ignore", DeprecationWarning)

USABLE_ROLES = {Atspi.Role.PUSH_BUTTON, Atspi.Role.CHECK_BOX, Atspi.Role.RADIO_BUTTON,
                Atspi.Role.TEXT, Atspi.Role.ENTRY}
failures = []


def check(ok, what):
    print(("ok: " if ok else "FAIL: ") + what)
    sys.stdout.flush()
    if not ok:
        failures.append(what)
    return ok


def wait_for(probe, seconds=20.0):
    """Polls probe() until it returns something true; returns that or None."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            value = probe()
        except gi.repository.GLib.Error:
            value = None
        if value:
            return value
        time.sleep(0.05)
    return None


def find_window(app_name, title):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None or app.get_name() != app_name:
            continue
        for j in range(app.get_child_count()):
            window = app.get_child_at_index(j)
            if window is not None and window.get_name() == title:
                return window
    return None


def controls_of(window):
    """The window's usable controls by identifier ("id <n>" in their description)."""
    controls = {}
    for i in range(window.get_child_count()):
        acc = window.get_child_at_index(i)
        if acc.get_role() not in USABLE_ROLES:
            continue
        desc = acc.get_description() or ""
        if desc.startswith("id "):
            controls.setdefault(int(desc[3:]), []).append(acc)
    return controls


def text_of(acc):
    return Atspi.Text.get_text(acc, 0, -1)


def action_names(acc):
    return [Atspi.Action.get_action_name(acc, i) for i in range(Atspi.Action.get_n_actions(acc))]


def do_named_action(acc, names):
    for i, name in enumerate(action_names(acc)):
        if name in names:
            return Atspi.Action.do_action(acc, i)
    raise AssertionError(f"{acc.get_description()} has none of {names}: {action_names(acc)}")


def press(acc):
    """Runs the control's activating action ("Press", or "Toggle" on a radio button)."""
    return do_named_action(acc, ("Press", "Toggle"))


def descendants(acc):
    """Every accessible below acc, depth first."""
    for i in range(acc.get_child_count()):
        child = acc.get_child_at_index(i)
        if child is not None:
            yield child
            yield from descendants(child)


def focused(acc):
    return acc.get_state_set().contains(Atspi.StateType.FOCUSED)


def finish(quit_button):
    """Presses "終了" and returns the exit status of the checks. The program may be gone
    before the action's reply comes."""
    try:
        press(quit_button)
    except gi.repository.GLib.Error:
        pass
    print(f"{len(failures)} failed")
    return 1 if failures else 0


def xdotool(*args):
    """Real input to the X server, for presses that open a modal window."""
    subprocess.run(["xdotool", *args], check=True)


def window_id():
    return os.environ["AFX_A11Y_WINDOW"]
