#!/usr/bin/python3
"""Drives the running voice drill through AT-SPI only, as a screen reader or a switch
device would: every usable control is found by its identifier ("id <n>" in its
description) and named by its caption; the table radio "７", the digits "４" and "２"
of line 6 and "解答" are pressed by their actions; the verdicts are read back as text;
"終了" ends the program.

    a11y_drill.py   (with DISPLAY and the session bus of the running pimo)
"""

import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# The per-interface getters are deprecated in libatspi 2.46 but are what its bindings offer.
warnings.simplefilter("ignore", DeprecationWarning)

TITLE = "マウスと音声で九九をマスターしよう。"
USABLE_ROLES = {Atspi.Role.PUSH_BUTTON, Atspi.Role.CHECK_BOX, Atspi.Role.RADIO_BUTTON,
                Atspi.Role.TEXT, Atspi.Role.ENTRY}
failures = []


def check(ok, what):
    print(("ok: " if ok else "FAIL: ") + what)
    if not ok:
        failures.append(what)


def wait_for(probe, seconds=10.0):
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


def find_dialog():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None or app.get_name() != "pimo":
            continue
        for j in range(app.get_child_count()):
            window = app.get_child_at_index(j)
            if window is not None and window.get_name() == TITLE:
                return window
    return None


def text_of(acc):
    return Atspi.Text.get_text(acc, 0, -1)


def action_names(acc):
    return [Atspi.Action.get_action_name(acc, i) for i in range(Atspi.Action.get_n_actions(acc))]


def press(acc):
    """Runs the control's activating action ("Press", or "Toggle" on a radio button)."""
    for i, name in enumerate(action_names(acc)):
        if name in ("Press", "Toggle"):
            return Atspi.Action.do_action(acc, i)
    raise AssertionError(f"{acc.get_description()} has no press action: {action_names(acc)}")


def main():
    dialog = wait_for(find_dialog, 20)
    if dialog is None:
        print("FAIL: pimo's dialog never appeared on the AT-SPI bus "
              "(is the session bus running, and the accessibility bus reachable?)")
        return 1

    controls = {}
    usable = 0
    for i in range(dialog.get_child_count()):
        acc = dialog.get_child_at_index(i)
        if acc.get_role() not in USABLE_ROLES:
            continue
        usable += 1
        desc = acc.get_description() or ""
        if desc.startswith("id "):
            controls.setdefault(int(desc[3:]), []).append(acc)
    check(usable > 100, f"the dialog shows {usable} usable controls")
    unnamed = [n for n, accs in controls.items() for a in accs if not a.get_name()]
    check(not unnamed, f"every usable control has a name (unnamed: {unnamed[:5]})")
    twice = [n for n, accs in controls.items() if len(accs) > 1]
    check(not twice, f"identifiers are unique (repeated: {twice[:5]})")
    identified = sum(len(a) for a in controls.values())
    check(identified == usable, f"{identified} of {usable} usable controls carry their identifier")

    def control(n):
        return controls[n][0]

    # Role and name of each kind of control the child uses.
    kinds = [(1005, {Atspi.Role.RADIO_BUTTON, Atspi.Role.CHECK_BOX}, "７"),
             (1198, {Atspi.Role.PUSH_BUTTON}, "４"),
             (1263, {Atspi.Role.PUSH_BUTTON}, "解答"),
             (1048, {Atspi.Role.PUSH_BUTTON}, "九九練習問題"),
             (1042, {Atspi.Role.TEXT, Atspi.Role.ENTRY}, "id 1042")]
    for n, roles, name in kinds:
        acc = control(n)
        check(acc.get_role() in roles and acc.get_name() == name,
              f"control {n} is {acc.get_role_name()} named {acc.get_name()!r} (want {name!r})")

    # Table 7 through the radio button's own action: the dialog sets the table.
    radio = control(1005)
    press(radio)
    checked = wait_for(lambda: radio.get_state_set().contains(Atspi.StateType.CHECKED))
    check(bool(checked), "radio ７ is checked after its action")
    lefts = wait_for(lambda: all(text_of(control(1008 + i)) == "7" for i in range(9)))
    check(bool(lefts), "every multiplicand reads 7: "
          + " ".join(text_of(control(1008 + i)) for i in range(9)))
    others = [n for n in range(1000, 1008) if n != 1005
              and control(n).get_state_set().contains(Atspi.StateType.CHECKED)]
    check(not others, f"no other table radio is checked ({others})")

    # Line 6: "４" then "２", then judge.
    press(control(1198))
    check(bool(wait_for(lambda: text_of(control(1031)) == "4")), "answer 6 reads 4")
    press(control(1196))
    check(bool(wait_for(lambda: text_of(control(1031)) == "42")),
          f"answer 6 reads 42 ({text_of(control(1031))!r})")
    press(control(1263))
    check(bool(wait_for(lambda: text_of(control(1042)) == "正")),
          f"verdict 6 reads 正 ({text_of(control(1042))!r})")
    marks = [text_of(control(1037 + i)) for i in range(9)]
    check(marks == ["誤"] * 5 + ["正"] + ["誤"] * 3, f"verdicts {' '.join(marks)}")

    # "終了" ends the drill; the program may be gone before the action's reply.
    try:
        press(control(2))
    except gi.repository.GLib.Error:
        pass

    print(f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
