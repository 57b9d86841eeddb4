#!/usr/bin/python3
"""The voice drill's page in a browser (AFX_WEB_ENGINE), driven with real input: it opens with
"0" in the eighteen number fields and the focus on "終了"; the dialog rules (Tab, the
arrows on the radio buttons, Enter); table 7 and "４" "２" on line 6 give 正 there and
誤 elsewhere after "解答"; typed text is lost on a digit press and kept through 解答;
an answer field takes at most 32,767 characters from the user and the keypad's digits
past that; "九九練習問題" opens one more sheet in a new window on each press; Enter in an
answer field ends the drill, and the page then says so.

    drill.py SITE_DIR DIAGNOSIS_DIR
"""
import sys

from web_common import DRILL, WINDOW, ActionChains, By, Failure, Keys, run

QUIT, JUDGE, SHEET = 2, DRILL["IDC_JUDGE"], DRILL["IDC_PRACTICE_SHEET"]


def left(r): return DRILL[f"IDC_LEFT{r}"]
def right(r): return DRILL[f"IDC_RIGHT{r}"]
def answer(r): return DRILL[f"IDC_ANSWER{r}"]
def mark(r): return DRILL[f"IDC_MARK{r}"]
def digit(r, d): return DRILL[f"IDC_DIGIT{r}_{d}"]
def table(t): return DRILL[f"IDC_TABLE{t}"]


def column(s, of):
    return [s.text(of(r)) for r in range(1, 10)]


def opens_with_zeros_and_focus_on_quit(s):
    s.open()
    s.wait(lambda: column(s, left) == ["0"] * 9 and column(s, right) == ["0"] * 9, "eighteen zeros")
    s.wait(lambda: s.focused_id() == QUIT, "the focus on 終了")
    if s.js("return document.title") != "マウスと音声で九九をマスターしよう。":
        raise Failure("title %r" % s.js("return document.title"))
    print("ok: the drill opens with 0 in the eighteen number fields and the focus on 終了")


def table_seven_and_judging(s):
    s.open()
    s.click(table(7))
    s.wait(lambda: column(s, left) == ["7"] * 9, "the multiplicands of table 7")
    if column(s, right) != [str(r) for r in range(1, 10)]:
        raise Failure("multipliers %r" % column(s, right))
    checked = [t for t in range(1, 10) if s.checked(table(t))]
    if checked != [7]:
        raise Failure("checked radios %r" % checked)
    s.click(digit(6, 4))
    s.wait(lambda: s.text(answer(6)) == "4", "answer 6 = 4")
    s.click(digit(6, 2))
    s.wait(lambda: s.text(answer(6)) == "42", "answer 6 = 42")
    s.click(JUDGE)
    expected = ["誤"] * 5 + ["正"] + ["誤"] * 3
    s.wait(lambda: column(s, mark) == expected, "正 on line 6 and 誤 on the others")
    print("ok: table 7, 4 and 2 on line 6, 解答: 正 on line 6, 誤 on the others")


def typed_text_and_the_data_exchange(s):
    s.open()
    s.click(table(2))
    s.wait(lambda: column(s, left) == ["2"] * 9, "table 2")
    s.type_into(answer(2), "1")
    s.type_into(answer(6), "12")
    s.click(JUDGE)
    s.wait(lambda: s.text(mark(6)) == "正" and s.text(mark(2)) == "誤", "typed answers judged")
    if s.text(answer(2)) != "1" or s.text(answer(6)) != "12":
        raise Failure("judging changed the typed answers")
    # Judging read the typed text into the members: a digit appends to it.
    s.click(digit(2, 4))
    s.wait(lambda: s.text(answer(2)) == "14", "the digit appended to the judged text")
    # Text typed after that is lost when a digit of another line writes the members.
    s.type_into(answer(5), "99")
    s.click(digit(8, 3))
    s.wait(lambda: s.text(answer(8)) == "3", "the digit of line 8")
    if s.text(answer(5)) != "":
        raise Failure("typed text on line 5 survived a writing handler: %r" % s.text(answer(5)))
    print("ok: typed text is kept through 解答 and lost on a digit press")


def the_users_input_stops_at_the_edit_limit(s):
    """An answer field takes at most 32,767 characters from the user, as the edit
    control does; the program's own writes (the keypad after 解答 read the field) go
    past it, and a field past it takes no more keys."""
    limit = 32767
    s.open()
    s.click(table(2))
    s.wait(lambda: column(s, left) == ["2"] * 9, "table 2")
    field = s.control(answer(5))
    # What earlier typing left there, two characters short of the limit.
    s.js("arguments[0].value = '1'.repeat(arguments[1]);"
         "arguments[0].dispatchEvent(new InputEvent('input', {bubbles: true}))", field, limit - 2)
    s.click(answer(5))
    s.keys(Keys.END, "234")
    s.wait(lambda: len(s.text(answer(5))) == limit, "the field at the limit")
    if not s.text(answer(5)).endswith("123"):
        raise Failure("the typing that fits did not arrive: ...%r" % s.text(answer(5))[-4:])
    s.click(JUDGE)
    s.wait(lambda: s.text(mark(5)) == "誤", "the long answer judged")
    s.click(digit(5, 4))
    s.wait(lambda: len(s.text(answer(5))) == limit + 1, "the keypad's digit past the limit")
    s.click(answer(5))
    s.keys(Keys.END, "5")
    s.click(JUDGE)
    s.wait(lambda: s.text(mark(5)) == "誤", "judged again")
    if len(s.text(answer(5))) != limit + 1 or not s.text(answer(5)).endswith("34"):
        raise Failure("a key went into a field past the limit: %d characters" % len(s.text(answer(5))))
    print("ok: typing stops at 32767 characters; the keypad's digits go past it; no key goes in then")


def dialog_rules_on_the_keyboard(s):
    s.open()
    s.wait(lambda: s.focused_id() == QUIT, "the focus on 終了")
    # Tab and Shift+Tab go round the tab stops in the template's order and stay in
    # the dialog: 終了 is the first, so Shift+Tab from it wraps round to the last.
    s.keys(Keys.TAB)
    s.wait(lambda: s.focused_id() not in (None, QUIT), "Tab moved the focus")
    second = s.focused_id()
    s.shift_tab()
    s.wait(lambda: s.focused_id() == QUIT, "Shift+Tab back on 終了")
    s.shift_tab()
    s.wait(lambda: s.focused_id() not in (None, QUIT, second), "Shift+Tab from the first stop to the last")
    s.keys(Keys.TAB)
    s.wait(lambda: s.focused_id() == QUIT, "Tab from the last stop round to 終了")
    # The arrows on a radio button choose the next table of the group and click it.
    s.click(table(3))
    s.wait(lambda: column(s, left) == ["3"] * 9, "table 3")
    s.keys(Keys.ARROW_RIGHT)
    s.wait(lambda: column(s, left) == ["4"] * 9 and s.focused_id() == table(4), "the right arrow chose table 4")
    s.keys(Keys.ARROW_LEFT, Keys.ARROW_LEFT)
    s.wait(lambda: column(s, left) == ["2"] * 9 and s.focused_id() == table(2), "two left arrows chose table 2")
    if [t for t in range(1, 10) if s.checked(table(t))] != [2]:
        raise Failure("more than one table checked")
    print("ok: Tab and Shift+Tab go round the tab stops, the arrows choose tables")


def a_small_screen_shows_all_of_it(s):
    # A tablet held upright: the whole dialog is drawn smaller, and still works.
    s.size_window(768, 1024)
    try:
        s.open()
        vw, vh = s.js("return [document.documentElement.clientWidth, document.documentElement.clientHeight]")
        r = s.js("const b = arguments[0].getBoundingClientRect(); return [b.left, b.top, b.right, b.bottom]",
                 s.topmost())
        if r[0] < 0 or r[1] < 0 or r[2] > vw + 0.5 or r[3] > vh + 0.5:
            raise Failure("the dialog %r does not fit the page of %d x %d" % (r, vw, vh))
        if r[2] - r[0] < vw * 0.9:
            raise Failure("the dialog %r is smaller than it needs to be on %d x %d" % (r, vw, vh))
        s.click(table(9))
        s.click(digit(9, 8))
        s.click(digit(9, 1))
        s.click(JUDGE)
        s.wait(lambda: s.text(mark(9)) == "正", "9 x 9 = 81 judged on the small page")
    finally:
        s.size_window(*WINDOW)
    print("ok: on a page smaller than the dialog, all of it is shown and every button works")


def a_refused_window_is_a_failed_start(s):
    # A pop-up blocker's answer: no window. WinExec fails, and the drill says nothing.
    added = s.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": "window.open = () => null;"})
    try:
        s.open()
        s.click(SHEET)
        s.click(table(4))
        s.wait(lambda: column(s, left) == ["4"] * 9, "the drill going on after the refused window")
        if len(s.d.window_handles) != 1 or s.js("return document.querySelectorAll('.afx-box').length"):
            raise Failure("a window or a message after the refused start")
    finally:
        s.cdp("Page.removeScriptToEvaluateOnNewDocument", {"identifier": added["identifier"]})
    print("ok: a window the browser refuses is a start that failed, and nothing is said")


def enter_in_an_answer_ends_the_drill(s):
    s.open()
    s.click(answer(3))
    s.keys(Keys.ENTER)
    s.wait(lambda: s.js("return document.documentElement.dataset.exitCode") == "0", "the drill ended with 0")
    s.wait(lambda: s.js("return !document.getElementById('afx-ended').hidden"), "the page saying the drill ended")
    s.wait(lambda: s.js("return document.querySelectorAll('.afx-window').length") == 0, "the dialog gone")
    # The run kept nothing behind: no cookie, nothing stored.
    kept = s.js("return [document.cookie, localStorage.length, sessionStorage.length]")
    if kept != ["", 0, 0]:
        raise Failure("the page kept %r" % kept)
    # The page offers to start the drill again.
    ActionChains(s.d).move_to_element(s.d.find_element(By.ID, "afx-restart")).click().perform()
    s.wait(lambda: s.js("return document.documentElement.dataset.painted === '1'"), "the drill started again")
    s.wait(lambda: column(s, left) == ["0"] * 9, "a fresh drill")
    print("ok: Enter in an answer field ends the drill; the page offers to start it again")


def practice_sheet_button_opens_one_more_sheet(s):
    s.open()
    drill = s.d.current_window_handle
    s.click(SHEET)
    s.wait(lambda: len(s.d.window_handles) == 2, "a sheet opened")
    s.click(SHEET)
    s.wait(lambda: len(s.d.window_handles) == 3, "a second sheet opened")
    sheets = [h for h in s.d.window_handles if h != drill]
    for h in sheets:
        s.d.switch_to.window(h)
        s.wait(lambda: s.js("return document.title") == "九九練習問題", "the sheet in the new window")
    # The drill keeps running beside them.
    s.d.switch_to.window(drill)
    s.click(table(5))
    s.wait(lambda: column(s, left) == ["5"] * 9, "table 5 in the drill")
    # A sheet ends with Esc, and its window, opened by the drill, closes.
    s.d.switch_to.window(sheets[0])
    s.keys(Keys.ESCAPE)
    s.wait(lambda: len(s.d.window_handles) == 2, "the ended sheet's window closed")
    s.d.switch_to.window(drill)
    print("ok: 九九練習問題 opens one more sheet on each press; an ended sheet's window closes")


if __name__ == "__main__":
    run([opens_with_zeros_and_focus_on_quit, table_seven_and_judging, typed_text_and_the_data_exchange,
         the_users_input_stops_at_the_edit_limit, dialog_rules_on_the_keyboard, a_small_screen_shows_all_of_it, practice_sheet_button_opens_one_more_sheet,
         a_refused_window_is_a_failed_start,
         enter_in_an_answer_ends_the_drill],
        sys.argv[1], sys.argv[2])
