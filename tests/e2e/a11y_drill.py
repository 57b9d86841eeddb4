#!/usr/bin/python3
"""Drives the running voice drill through AT-SPI only, as a screen reader or a switch
device would: every usable control is found by its identifier ("id <n>" in its
description) and named by its caption; the table radio "７", the digits "４" and "２"
of line 6 and "解答" are pressed by their actions; the verdicts are read back as text;
"終了" ends the program.

    a11y_drill.py   (with DISPLAY and the session bus of the running pimo)
"""

import sys

from a11y_common import (Atspi, check, controls_of, descendants, find_window, finish,
                         focused, press, text_of, wait_for, window_id, xdotool)

TITLE = "マウスと音声で九九をマスターしよう。"


def centre(x, y, cx, cy):
    """Window pixels of a control's centre from its dialog units (base units 11 x 23)."""
    return str((x + cx // 2) * 11 // 4), str((y + cy // 2) * 23 // 8)


def main():
    dialog = wait_for(lambda: find_window("pimo", TITLE), 20)
    if dialog is None:
        print("FAIL: pimo's dialog never appeared on the AT-SPI bus "
              "(is the session bus running, and the accessibility bus reachable?)")
        return 1

    controls = controls_of(dialog)
    usable = sum(1 for i in range(dialog.get_child_count())
                 if dialog.get_child_at_index(i).get_role() in
                 {Atspi.Role.PUSH_BUTTON, Atspi.Role.CHECK_BOX, Atspi.Role.RADIO_BUTTON,
                  Atspi.Role.TEXT, Atspi.Role.ENTRY})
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
    kinds = [(1005, {Atspi.Role.RADIO_BUTTON}, "７"),
             (1036, {Atspi.Role.RADIO_BUTTON}, "１"),
             (1198, {Atspi.Role.PUSH_BUTTON}, "４"),
             (1263, {Atspi.Role.PUSH_BUTTON}, "解答"),
             (1048, {Atspi.Role.PUSH_BUTTON}, "九九練習問題"),
             (1042, {Atspi.Role.TEXT, Atspi.Role.ENTRY}, "id 1042")]
    for n, roles, name in kinds:
        acc = control(n)
        check(acc.get_role() in roles and acc.get_name() == name,
              f"control {n} is {acc.get_role_name()} named {acc.get_name()!r} (want {name!r})")

    # The table radios are announced as what they are, labelled by their group box.
    labels = []
    for rel in control(1005).get_relation_set():
        if rel.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            labels += [rel.get_target(i).get_name() for i in range(rel.get_n_targets())]
    check("選択" in labels, f"radio ７ is labelled by its group 選択 ({labels})")
    check(not control(1005).get_state_set().contains(Atspi.StateType.CHECKED),
          "radio ７ is not checked before the choice")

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

    # A modal message box blocks the drill for AT-SPI as for the mouse. There is no
    # sound server: the numeral "１" fails and its handler shows the box. It is
    # pressed with the mouse, since its action would answer only once the box closes.
    xdotool("mousemove", "--window", window_id(), *centre(29, 33, 12, 13), "click", "1")
    box = wait_for(lambda: find_window("pimo", "pimo"), 30)
    check(box is not None, "the failure message box is up")
    if box is not None:
        before = [text_of(control(1026 + i)) for i in range(9)] + marks
        press(control(1148))      # "４" of line 1
        press(control(1239))      # "Ｃ" of line 6
        press(control(1000))      # table "２"
        Atspi.Component.grab_focus(control(1263))
        after = [text_of(control(1026 + i)) for i in range(9)] + \
                [text_of(control(1037 + i)) for i in range(9)]
        check(after == before, f"presses while the box is up change nothing ({after})")
        check(not control(1000).get_state_set().contains(Atspi.StateType.CHECKED),
              "table ２ stays unchosen while the box is up")
        check(not focused(control(1263)), "the focus does not move in the blocked drill")
        buttons = [a for a in descendants(box) if a.get_role() == Atspi.Role.PUSH_BUTTON]
        check(len(buttons) == 1, f"the box has one button ({[b.get_name() for b in buttons]})")
        if buttons:
            press(buttons[0])
        check(bool(wait_for(lambda: find_window("pimo", "pimo") is None)), "the box closes")
        # Unblocked again: the same press is the digit of line 1, nothing else.
        press(control(1148))
        check(bool(wait_for(lambda: text_of(control(1026)) == "4")),
              f"answer 1 reads 4 after the box ({text_of(control(1026))!r})")
        now = [text_of(control(1037 + i)) for i in range(9)]
        check(now == marks, f"the verdicts are untouched ({' '.join(now)})")

    return finish(control(2))


if __name__ == "__main__":
    sys.exit(main())
