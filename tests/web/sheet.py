#!/usr/bin/python3
"""The practice sheet's page in a browser (AFX_WEB_ENGINE), driven with real input: each
keystroke marks its answer ○ or ×; an input method's composition (the DevTools
protocol's Input.imeSetComposition, then Input.insertText) is judged on its commit,
not while it is composed; each クリア button clears its own table only; the version
dialog opens from the right-click menu, refuses the sheet beneath it while open, and
leaves the answers untouched; a tap works as a click and a long press opens the menu;
Esc ends the sheet.

    sheet.py SITE_DIR DIAGNOSIS_DIR
"""
import sys
import time

from web_common import SHEET, ActionChains, By, Failure, Keys, run

CLEAR = {t: SHEET[f"IDC_CLEAR_TABLE{t}"] for t in range(2, 10)}


def answer(t, m): return SHEET[f"IDC_ANSWER{t}_{m}"]
def mark(t, m): return SHEET[f"IDC_MARK{t}_{m}"]


def table_texts(s, t, of):
    return [s.text(of(t, m)) for m in range(1, 10)]


def open_sheet(s):
    s.open("pimox.html")
    s.wait(lambda: s.js("return document.title") == "九九練習問題", "the sheet's title")


def keystrokes_mark_at_once(s):
    open_sheet(s)
    s.click(answer(2, 1))
    s.keys("3")
    s.wait(lambda: s.text(mark(2, 1)) == "×", "× after a wrong digit")
    s.keys(Keys.BACKSPACE)
    s.wait(lambda: s.text(answer(2, 1)) == "" and s.text(mark(2, 1)) == "×", "× for the emptied answer")
    s.keys("2")
    s.wait(lambda: s.text(mark(2, 1)) == "○", "○ after the right digit")
    # Two digits: marked after each of them.
    s.click(answer(9, 9))
    s.keys("8")
    s.wait(lambda: s.text(mark(9, 9)) == "×", "× after 8")
    s.keys("1")
    s.wait(lambda: s.text(mark(9, 9)) == "○", "○ after 81")
    print("ok: each keystroke marks its answer at once")


def composition_is_judged_on_commit(s):
    open_sheet(s)
    s.click(answer(3, 4))
    s.cdp("Input.imeSetComposition", {"text": "1", "selectionStart": 1, "selectionEnd": 1})
    s.wait(lambda: s.js("return arguments[0].value", s.control(answer(3, 4))) == "1", "the composition in the field")
    # While composing, the committed text (still empty) is what counts: nothing is marked.
    if s.text(mark(3, 4)) != "":
        raise Failure("marked during the composition: %r" % s.text(mark(3, 4)))
    s.cdp("Input.insertText", {"text": "12"})
    s.wait(lambda: s.text(mark(3, 4)) == "○", "○ on the commit of 12")
    # Full-width digits committed by the input method are simply wrong.
    s.click(answer(3, 5))
    s.cdp("Input.imeSetComposition", {"text": "１５", "selectionStart": 2, "selectionEnd": 2})
    s.cdp("Input.insertText", {"text": "１５"})
    s.wait(lambda: s.text(mark(3, 5)) == "×", "× on the commit of １５")
    if s.text(answer(3, 5)) != "１５":
        raise Failure("the committed text is %r" % s.text(answer(3, 5)))
    print("ok: an input method's composition is judged on its commit")


def clear_buttons_clear_their_own_table(s):
    open_sheet(s)
    for t, m, typed in ((2, 3, "6"), (2, 4, "9"), (6, 2, "12"), (7, 2, "14")):
        s.type_into(answer(t, m), typed)
    s.wait(lambda: s.text(mark(7, 2)) == "○" and s.text(mark(2, 4)) == "×", "the typed answers marked")
    before6, before7 = table_texts(s, 6, answer), table_texts(s, 7, mark)
    s.click(CLEAR[2])
    s.wait(lambda: table_texts(s, 2, answer) == [""] * 9 and table_texts(s, 2, mark) == [""] * 9, "table 2 cleared")
    if table_texts(s, 6, answer) != before6 or table_texts(s, 7, mark) != before7:
        raise Failure("クリア2 touched other tables")
    # クリア6 and クリア7 sit in the template out of order: each clears its own table.
    s.click(CLEAR[7])
    s.wait(lambda: table_texts(s, 7, answer) == [""] * 9, "table 7 cleared")
    if table_texts(s, 6, answer) != before6:
        raise Failure("クリア7 cleared table 6")
    print("ok: each クリア button clears its own table only")


def version_dialog_from_the_menu(s):
    open_sheet(s)
    s.type_into(answer(4, 2), "8")
    s.type_into(answer(5, 3), "14")
    s.wait(lambda: s.text(mark(4, 2)) == "○" and s.text(mark(5, 3)) == "×", "two answers marked")
    answers = [s.text(answer(t, m)) for t in range(2, 10) for m in range(1, 10)]
    marks = [s.text(mark(t, m)) for t in range(2, 10) for m in range(1, 10)]
    sheet = s.topmost()
    # A right-click on the dialog's background, below the last table's clear button.
    client = sheet.find_element(By.CSS_SELECTOR, ".afx-client")
    ActionChains(s.d).move_to_element_with_offset(client, 440, 150).context_click().perform()
    menu = s.wait(lambda: s.d.find_elements(By.CSS_SELECTOR, ".afx-menu"), "the system menu")[0]
    items = menu.find_elements(By.CSS_SELECTOR, ".afx-menu-item")
    labels = [(i.text.split("\n")[0], i.is_enabled()) for i in items]
    disabled = sorted(l for l, enabled in labels if not enabled)
    if labels[-1] != ("バージョン情報 pimox(A)...", True):
        raise Failure("the last menu item is %r" % (labels[-1],))
    if disabled != sorted(["元のサイズに戻す(R)", "移動(M)", "最小化(N)", "最大化(X)"]):
        raise Failure("disabled items %r" % disabled)
    ActionChains(s.d).move_to_element(items[-1]).click().perform()
    s.wait(lambda: s.js("return document.title") == "バージョン情報 pimox", "the version dialog")
    s.wait(lambda: s.focused_id() == 1, "the focus on OK")
    # The sheet beneath takes nothing while the version dialog is open.
    if not s.js("return arguments[0].inert", sheet):
        raise Failure("the sheet is not inert under the version dialog")
    s.click_point(*s.center(s.control(answer(2, 1), sheet)))
    s.keys("5")
    s.keys(Keys.ENTER)
    s.wait(lambda: s.js("return document.title") == "九九練習問題", "the version dialog closed")
    if [s.text(answer(t, m)) for t in range(2, 10) for m in range(1, 10)] != answers:
        raise Failure("answers changed across the version dialog")
    if [s.text(mark(t, m)) for t in range(2, 10) for m in range(1, 10)] != marks:
        raise Failure("marks changed across the version dialog")
    print("ok: the version dialog opens from the right-click menu and leaves the answers untouched")


def a_finger_works_as_the_mouse(s):
    open_sheet(s)
    s.touch_screen()
    try:
        s.type_into(answer(2, 5), "10")
        s.wait(lambda: s.text(mark(2, 5)) == "○", "2 x 5 marked")
        s.tap(CLEAR[2])
        s.wait(lambda: s.text(answer(2, 5)) == "" and s.text(mark(2, 5)) == "", "a tap on クリア2 cleared table 2")
        # A long press on the background opens the menu, once, while the finger is down.
        x, y = s.js("const b = arguments[0].getBoundingClientRect(); return [b.left + 440, b.top + 150]",
                    s.topmost().find_element(By.CSS_SELECTOR, ".afx-client"))
        s.finger_down(x, y)
        s.wait(lambda: len(s.d.find_elements(By.CSS_SELECTOR, ".afx-menu")) == 1, "the menu after a long press")
        s.finger_up()
        time.sleep(0.3)
        if len(s.d.find_elements(By.CSS_SELECTOR, ".afx-menu")) != 1:
            raise Failure("a long press opened more than one menu")
        # A tap beside the menu closes it.
        s.tap_at(5, 5)
        s.wait(lambda: not s.d.find_elements(By.CSS_SELECTOR, ".afx-menu"), "the menu closed by a tap beside it")
    finally:
        s.touch_screen(False)
    print("ok: a tap works as a click, a long press opens the menu once")


def escape_ends_the_sheet(s):
    open_sheet(s)
    s.click(answer(8, 8))
    s.keys(Keys.ESCAPE)
    s.wait(lambda: s.js("return document.documentElement.dataset.exitCode") is not None, "the sheet ended")
    s.wait(lambda: s.js("return !document.getElementById('afx-ended').hidden"), "the page saying the sheet ended")
    print("ok: Esc ends the sheet; a page the browser does not let close says so")


if __name__ == "__main__":
    run([keystrokes_mark_at_once, composition_is_judged_on_commit, clear_buttons_clear_their_own_table,
         version_dialog_from_the_menu, a_finger_works_as_the_mouse, escape_ends_the_sheet], sys.argv[1], sys.argv[2])
