#!/usr/bin/python3
"""pimox.exe under Wine: each keystroke marks its answer at once, a table's clear button
empties that table only, and the system menu's own item opens the version dialog,
which returns to the sheet as it was.

    sheet.py STATE_DIR BIN_DIR TEST_BIN_DIR
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from harness import windows, xinput  # noqa: E402
from harness.dialog import SHEET_TITLE as SHEET  # noqa: E402
from harness.wait import wait_until  # noqa: E402
from harness.ids import SHEET as ID  # noqa: E402
from harness.wine_session import run_test  # noqa: E402

ABOUT = "バージョン情報 pimox"


def main(checks, s):
    probe = s.probe

    def field(ident):
        return probe.text(SHEET, ID[ident] if isinstance(ident, str) else ident)

    def field_is(ident, want, what):
        wait_until(lambda: field(ident) == want, None, lambda: f"{what} (it reads {field(ident)!r})")

    def focus_is(ident, what):
        wait_until(lambda: probe.focused(SHEET) == ident, None,
                   lambda: f"{what} (the focus is on {probe.focused(SHEET)})")

    pimox = s.start_program("pimox.exe")
    win = windows.wait_window(SHEET)
    win.focus()
    focus_is(2, "終了 is focused")

    # 2 x 1 and 3 x 1, each an answer field and its mark.
    xinput.key("Tab")
    focus_is(ID["IDC_ANSWER2_1"], "Tab reached 2 x 1")
    xinput.type_text("3")
    field_is("IDC_MARK2_1", "×", "a wrong answer is marked ×")
    xinput.key("BackSpace")
    field_is("IDC_ANSWER2_1", "", "BackSpace emptied the field")
    xinput.type_text("2")
    field_is("IDC_MARK2_1", "○", "the right answer is marked ○")
    probe.click(SHEET, ID["IDC_ANSWER3_1"])
    # What is typed goes to the field once the click has put the focus there.
    focus_is(ID["IDC_ANSWER3_1"], "the click put the focus in 3 x 1")
    xinput.type_text("3")
    field_is("IDC_MARK3_1", "○", "3 x 1 = 3 is marked ○")
    checks.ok("each keystroke marks its answer at once")

    # The platform's system menu, opened with Alt+Space; its last item is the sheet's.
    win.focus()
    xinput.key("alt+space")
    wait_until(probe.menu_open, None, "Alt+Space opened the system menu")
    xinput.key("Up", "Return")
    about = windows.wait_window(ABOUT)
    if probe.text(ABOUT, 1) != "OK":
        checks.fail(f"the version dialog has no OK: {probe.controls(ABOUT)}")
    about.focus()
    xinput.key("Return")
    windows.wait_gone(about)
    # The sheet is active again, with the focus where it was.
    focus_is(ID["IDC_ANSWER3_1"], "the sheet got the focus back")
    kept = [field("IDC_ANSWER2_1"), field("IDC_MARK2_1"), field("IDC_MARK3_1")]
    if kept != ["2", "○", "○"]:
        checks.fail(f"the sheet changed across the version dialog: {kept}")
    checks.ok("the system menu's item opens the version dialog, which leaves the sheet as it was")

    # クリア2 empties table 2 only.
    probe.click(SHEET, ID["IDC_CLEAR_TABLE2"])
    field_is("IDC_MARK2_1", "", "クリア2 emptied the mark of 2 x 1")
    if field("IDC_ANSWER2_1") != "":
        checks.fail("クリア2 left the answer of 2 x 1")
    if [field("IDC_ANSWER3_1"), field("IDC_MARK3_1")] != ["3", "○"]:
        checks.fail("クリア2 cleared table 3")
    checks.ok("a table's clear button empties that table only")

    win.focus()
    xinput.key("Escape")
    pimox.wait_exit(60)


if __name__ == "__main__":
    sys.exit(run_test(main, *sys.argv[1:4]))
