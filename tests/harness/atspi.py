"""atspi: a program's dialogs and controls as AT-SPI shows them (run with
/usr/bin/python3 inside a Session(bus=True), the program started with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1). Controls are found by identifier where their
template places them: names and descriptions are the child's words, never numbers.

    find_window(app_name, title)   the app's top-level accessible of that name, or None
    controls_of(window, dialog)    {identifier: [accessible, …]} of its usable controls,
                                   each the template control (dialog: harness.dialog's
                                   Dialog of that window) whose top left it lies at
    text_of(acc), focused(acc), descendants(acc)
    press(acc)                     its activating action ("Press", or "Toggle")
    press_last(acc)                the same for a control that ends the program
    wait_for(probe, seconds=20)    probe()'s first true value, or None after seconds (an
                                   AT-SPI error counts as "not yet")
A press whose handler opens a modal window answers only when that window closes:
press such controls with real input (harness.dialog) instead.
"""

import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# The per-interface getters are deprecated in libatspi 2.46 but are what its bindings offer.
warnings.simplefilter("ignore", DeprecationWarning)

USABLE_ROLES = {Atspi.Role.PUSH_BUTTON, Atspi.Role.CHECK_BOX, Atspi.Role.RADIO_BUTTON,
                Atspi.Role.TEXT, Atspi.Role.ENTRY}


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


# How far (pixels) a control's top left may lie from where its template rectangle
# puts it: the layer and the harness may round a unit differently.
PLACE_SLACK = 2


def controls_of(window, dialog):
    """The window's usable controls by identifier, found at their template places."""
    places = [(dialog.units.rect(rect)[:2], ident) for ident, _, rect in dialog.template.controls]
    controls = {}
    for i in range(window.get_child_count()):
        acc = window.get_child_at_index(i)
        if acc.get_role() not in USABLE_ROLES:
            continue
        e = Atspi.Component.get_extents(acc, Atspi.CoordType.WINDOW)
        distance, ident = min((abs(x - e.x) + abs(y - e.y), ident) for (x, y), ident in places)
        if distance <= PLACE_SLACK:
            controls.setdefault(ident, []).append(acc)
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


def press_last(quit_button):
    """Presses a control that ends the program ("終了"): the program may be gone before
    the action's reply comes."""
    try:
        press(quit_button)
    except gi.repository.GLib.Error:
        pass
