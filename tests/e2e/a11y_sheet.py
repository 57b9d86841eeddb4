#!/usr/bin/python3
"""Drives the running practice sheet through AT-SPI, as a screen reader or a switch
device would: every answer and mark field is named by its problem, not by a label
before it, and tells its mark in words; answers are inserted, deleted and set as text
and read back with their marks; while the version dialog holds the sheet, none of that reaches the sheet, and
once it is closed everything works as before; "終了" ends the program.

    a11y_sheet.py WINDOW   (run by a11y.py: the X window of the running pimox, whose
                            session bus this process has)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from harness import xinput  # noqa: E402
from harness.atspi import Atspi, controls_of, find_window, focused, press, press_last, text_of, wait_for  # noqa: E402
from harness.checks import Checks  # noqa: E402
from harness.dialog import SHEET_TITLE, Dialog  # noqa: E402
from harness.ids import SHEET  # noqa: E402
from harness.window import Window  # noqa: E402

ABOUT = "バージョン情報 pimox"


def problem(i):  # "t_m" of problem i, 9(t-2) + m-1
    return f"{i // 9 + 2}_{i % 9 + 1}"


def answer(i):
    return SHEET[f"IDC_ANSWER{problem(i)}"]


def mark(i):
    return SHEET[f"IDC_MARK{problem(i)}"]


def insert(acc, position, text):
    Atspi.EditableText.insert_text(acc, position, text, len(text))


def main(checks, window):
    check = checks.check
    sheet = wait_for(lambda: find_window("pimox", SHEET_TITLE), 20)
    if sheet is None:
        checks.fail("the sheet never appeared on the AT-SPI bus")
    controls = controls_of(sheet, Dialog.sheet(Window(window)))

    def control(n):
        return controls[n][0]

    def texts(ids):
        return [text_of(control(n)) for n in ids]

    check(sheet.get_role() == Atspi.Role.DIALOG, f"the sheet is announced as a dialog ({sheet.get_role_name()})")
    found = sum(len(a) for a in controls.values())
    check(found == 72 * 2 + 8 + 1, f"{found} controls lie at their template places")

    def labels_of(acc):
        return [rel.get_target(k).get_name() for rel in acc.get_relation_set()
                if rel.get_relation_type() == Atspi.RelationType.LABELLED_BY
                for k in range(rel.get_n_targets())]

    # What each field is, before anything is typed: (control, name, labels, description).
    fields = [(answer(0), "２×１の答え", [], ""),
              (answer(1), "２×２の答え", [], ""),
              (answer(49), "７×５の答え", [], ""),
              (answer(71), "９×９の答え", [], ""),
              (mark(49), "７×５の まるつけ", [], ""),
              (SHEET["IDC_CLEAR_TABLE7"], "クリア7", [], "７のだんを ぜんぶ 消す")]
    for n, name, labels, description in fields:
        acc = control(n)
        got = (acc.get_name(), labels_of(acc), acc.get_description())
        check(got == (name, labels, description), f"control {n} is {got} (want {(name, labels, description)})")

    # Insert, delete and set text: each change is marked as typing would mark it.
    insert(control(answer(0)), 0, "2")
    check(bool(wait_for(lambda: text_of(control(mark(0))) == "○")), "2 x 1 = 2 is marked ○")

    def notification():
        kids = (sheet.get_child_at_index(i) for i in range(sheet.get_child_count()))
        return next((k.get_name() for k in kids if k.get_role() == Atspi.Role.NOTIFICATION
                     and k.get_state_set().contains(Atspi.StateType.SHOWING)), None)
    said = wait_for(notification)
    check(said == "２×１の まるつけ せいかい", f"the new mark is announced ({said!r})")
    insert(control(answer(1)), 0, "41")
    Atspi.EditableText.delete_text(control(answer(1)), 1, 2)
    check(bool(wait_for(lambda: text_of(control(mark(1))) == "○")),
          f"2 x 2 = 4 after an insert and a delete is marked ○ ({texts([answer(1), mark(1)])})")
    Atspi.EditableText.set_text_contents(control(answer(71)), "８１")
    check(bool(wait_for(lambda: text_of(control(mark(71))) == "×")),
          "9 x 9 = ８１ (full-width) is marked ×")
    # The mark is told in words, on the answer and on the mark field.
    told = [control(n).get_description() for n in (answer(0), mark(0), answer(71), mark(71), answer(2))]
    check(told == ["せいかい", "せいかい", "まちがい", "まちがい", ""], f"the marks are told in words ({told})")

    # The version dialog, from the system menu (a right-click on the sheet's background,
    # then its last item): its own modal loop holds the sheet.
    Dialog.sheet(Window(window)).click_units(390, 200, button=3)
    xinput.xdotool("key", "--delay", "100", "Up", "Return")
    about = wait_for(lambda: find_window("pimox", ABOUT), 30)
    check(about is not None, "the version dialog is up")
    if about is not None:
        texts_read = sorted(c.get_name() for c in (about.get_child_at_index(i) for i in range(about.get_child_count()))
                            if c.get_role() == Atspi.Role.LABEL)
        check(about.get_role() == Atspi.Role.DIALOG and "pimox Version 1.0" in texts_read,
              f"the version dialog is a dialog ({about.get_role_name()}) showing its texts ({texts_read})")
    if about is not None:
        watched = [answer(i) for i in (0, 1, 2, 71)] + [mark(i) for i in (0, 1, 2, 71)]
        before = texts(watched)
        insert(control(answer(2)), 0, "6")
        insert(control(answer(0)), 1, "0")
        Atspi.EditableText.delete_text(control(answer(1)), 0, 1)
        Atspi.EditableText.set_text_contents(control(answer(71)), "81")
        press(control(SHEET["IDC_CLEAR_TABLE2"]))
        Atspi.Component.grab_focus(control(answer(5)))
        check(texts(watched) == before,
              f"nothing reaches the sheet behind the version dialog ({texts(watched)})")
        check(not focused(control(answer(5))), "the focus does not move in the blocked sheet")
        ok = [c for c in (about.get_child_at_index(i) for i in range(about.get_child_count()))
              if c.get_role() == Atspi.Role.PUSH_BUTTON and c.get_name() == "OK"]
        check(len(ok) == 1, "the version dialog has its OK button")
        if ok:
            press(ok[0])
        check(bool(wait_for(lambda: find_window("pimox", ABOUT) is None)), "the version dialog closes")
        # Unblocked again: the sheet takes the same calls.
        insert(control(answer(2)), 0, "6")
        check(bool(wait_for(lambda: text_of(control(mark(2))) == "○")), "2 x 3 = 6 is marked ○ afterwards")
        check(texts([mark(0), mark(1), mark(71)]) == ["○", "○", "×"], "the earlier marks are kept")

    press_last(control(2))


if __name__ == "__main__":
    sys.exit(Checks().run(main, sys.argv[1]))
