#!/usr/bin/python3
"""Drives the running voice drill through AT-SPI only, as a screen reader or a switch
device would: every usable control is found by its identifier where the template
places it, named by its caption or, for an edit, by its problem, and described by its
line or table, never by a number; the table radio "７", the digits "４" and "２" of
line 6 and "解答" are pressed by their actions; the verdicts are read back as text and
heard in the answers' descriptions; "終了" ends the program.

    a11y_drill.py WINDOW   (run by a11y.py: the X window of the running pimo, whose
                            session bus this process has)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from harness.atspi import (Atspi, controls_of, descendants, find_window, focused, press,  # noqa: E402
                           press_last, text_of, wait_for)
from harness.checks import Checks  # noqa: E402
from harness.dialog import DRILL_TITLE, Dialog  # noqa: E402
from harness.ids import DRILL  # noqa: E402
from harness.window import Window  # noqa: E402


def main(checks, window):
    check = checks.check
    dialog = wait_for(lambda: find_window("pimo", DRILL_TITLE), 20)
    if dialog is None:
        checks.fail("pimo's dialog never appeared on the AT-SPI bus "
                    "(is the session bus running, and the accessibility bus reachable?)")

    controls = controls_of(dialog, Dialog.drill(Window(window)))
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
    check(identified == usable, f"{identified} of {usable} usable controls lie at their template places")
    numeric = [(n, a.get_name(), a.get_description()) for n, accs in controls.items() for a in accs
               if any(str(n) in (t or "") or (t or "").startswith("id ")
                      for t in (a.get_name(), a.get_description()))]
    check(not numeric, f"no name or description is an identifier ({numeric[:3]})")
    role = dialog.get_role()
    check(role == Atspi.Role.DIALOG, f"the drill is announced as a dialog ({dialog.get_role_name()})")

    def control(n):
        return controls[n][0]

    def line(name):  # the family's controls of lines 1 to 9
        return [control(DRILL[f"{name}{r}"]) for r in range(1, 10)]

    table7, table2, judge = DRILL["IDC_TABLE7"], DRILL["IDC_TABLE2"], DRILL["IDC_JUDGE"]
    answer6, mark6 = DRILL["IDC_ANSWER6"], DRILL["IDC_MARK6"]

    # Role and name of each kind of control the child uses.
    kinds = [(table7, {Atspi.Role.RADIO_BUTTON}, "７"),
             (DRILL["IDC_TABLE1"], {Atspi.Role.RADIO_BUTTON}, "１"),
             (DRILL["IDC_DIGIT6_4"], {Atspi.Role.PUSH_BUTTON}, "４"),
             (judge, {Atspi.Role.PUSH_BUTTON}, "解答"),
             (DRILL["IDC_PRACTICE_SHEET"], {Atspi.Role.PUSH_BUTTON}, "九九練習問題"),
             (mark6, {Atspi.Role.TEXT, Atspi.Role.ENTRY}, "0×６の 答えあわせ")]
    for n, roles, name in kinds:
        acc = control(n)
        check(acc.get_role() in roles and acc.get_name() == name,
              f"control {n} is {acc.get_role_name()} named {acc.get_name()!r} (want {name!r})")

    # What each control is for: its line, its table, which of two like numerals.
    described = [(table7, "７のだん"), (DRILL["IDC_TABLE1"], "１のだん"),
                 (DRILL["IDC_DIGIT6_4"], "６ばんめの 答えに ４を 書く"),
                 (DRILL["IDC_DIGIT1_0"], "１ばんめの 答えに ０を 書く"),
                 (DRILL["IDC_CLEAR6"], "６ばんめの 答えを 消す"),
                 (answer6, "６ばんめ"), (mark6, "６ばんめ")]
    for n, description in described:
        got = control(n).get_description()
        check(got == description, f"control {n} is described {got!r} (want {description!r})")
    numerals = [control(DRILL[f"IDC_NUMERAL{k}"]).get_description()
                for k in ("4L", "4R", "7L", "7R", "9L", "9R")]
    check(len(set(numerals)) == 6, f"like numerals are told apart ({numerals})")

    # The table radios are announced as what they are, labelled by their group box.
    labels = []
    for rel in control(table7).get_relation_set():
        if rel.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            labels += [rel.get_target(i).get_name() for i in range(rel.get_n_targets())]
    check("選択" in labels, f"radio ７ is labelled by its group 選択 ({labels})")
    check(not control(table7).get_state_set().contains(Atspi.StateType.CHECKED),
          "radio ７ is not checked before the choice")

    # Table 7 through the radio button's own action: the dialog sets the table.
    radio = control(table7)
    press(radio)
    checked = wait_for(lambda: radio.get_state_set().contains(Atspi.StateType.CHECKED))
    check(bool(checked), "radio ７ is checked after its action")
    lefts = wait_for(lambda: all(text_of(c) == "7" for c in line("IDC_LEFT")))
    check(bool(lefts), "every multiplicand reads 7: "
          + " ".join(text_of(c) for c in line("IDC_LEFT")))
    others = [n for n in (DRILL[f"IDC_TABLE{t}"] for t in range(2, 10)) if n != table7
              and control(n).get_state_set().contains(Atspi.StateType.CHECKED)]
    check(not others, f"no other table radio is checked ({others})")

    # Line 6: "４" then "２", then judge.
    press(control(DRILL["IDC_DIGIT6_4"]))
    check(bool(wait_for(lambda: text_of(control(answer6)) == "4")), "answer 6 reads 4")
    press(control(DRILL["IDC_DIGIT6_2"]))
    check(bool(wait_for(lambda: text_of(control(answer6)) == "42")),
          f"answer 6 reads 42 ({text_of(control(answer6))!r})")
    press(control(judge))
    check(bool(wait_for(lambda: text_of(control(mark6)) == "正")),
          f"verdict 6 reads 正 ({text_of(control(mark6))!r})")
    marks = [text_of(c) for c in line("IDC_MARK")]
    check(marks == ["誤"] * 5 + ["正"] + ["誤"] * 3, f"verdicts {' '.join(marks)}")
    # The nine verdicts are announced together, each with its problem.
    def told():
        kids = (dialog.get_child_at_index(i) for i in range(dialog.get_child_count()))
        return [k.get_name() for k in kids if k.get_role() == Atspi.Role.NOTIFICATION]
    want = "、".join(f"7×{chr(0xFF10 + r)}の 答えあわせ {'せいかい' if r == 6 else 'まちがい'}" for r in range(1, 10))
    check(bool(wait_for(lambda: told() == [want])), f"the verdicts are announced together ({told()})")
    # The answer carries its problem and its verdict.
    heard = [(control(answer6).get_name(), control(answer6).get_description()),
             (control(DRILL["IDC_ANSWER1"]).get_name(), control(DRILL["IDC_ANSWER1"]).get_description())]
    check(heard == [("7×６の答え", "６ばんめ せいかい"), ("7×１の答え", "１ばんめ まちがい")],
          f"the answers tell their problems and verdicts ({heard})")

    # A modal message box blocks the drill for AT-SPI as for the mouse. There is no
    # sound server: the numeral "１" fails and its handler shows the box. It is
    # pressed with the mouse, since its action would answer only once the box closes.
    Dialog.drill(Window(window)).click(DRILL["IDC_NUMERAL1"])
    box = wait_for(lambda: find_window("pimo", "pimo"), 30)
    check(box is not None, "the failure message box is up")
    if box is not None:
        before = [text_of(c) for c in line("IDC_ANSWER")] + marks
        press(control(DRILL["IDC_DIGIT1_4"]))
        press(control(DRILL["IDC_CLEAR6"]))
        press(control(table2))
        Atspi.Component.grab_focus(control(judge))
        after = [text_of(c) for c in line("IDC_ANSWER")] + [text_of(c) for c in line("IDC_MARK")]
        check(after == before, f"presses while the box is up change nothing ({after})")
        check(not control(table2).get_state_set().contains(Atspi.StateType.CHECKED),
              "table ２ stays unchosen while the box is up")
        check(not focused(control(judge)), "the focus does not move in the blocked drill")
        buttons = [a for a in descendants(box) if a.get_role() == Atspi.Role.PUSH_BUTTON]
        check(len(buttons) == 1, f"the box has one button ({[b.get_name() for b in buttons]})")
        if buttons:
            press(buttons[0])
        check(bool(wait_for(lambda: find_window("pimo", "pimo") is None)), "the box closes")
        # Unblocked again: the same press is the digit of line 1, nothing else.
        press(control(DRILL["IDC_DIGIT1_4"]))
        check(bool(wait_for(lambda: text_of(control(DRILL["IDC_ANSWER1"])) == "4")),
              f"answer 1 reads 4 after the box ({text_of(control(DRILL['IDC_ANSWER1']))!r})")
        now = [text_of(c) for c in line("IDC_MARK")]
        check(now == marks, f"the verdicts are untouched ({' '.join(now)})")

    press_last(control(2))


if __name__ == "__main__":
    sys.exit(Checks().run(main, sys.argv[1]))
