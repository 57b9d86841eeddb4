#!/usr/bin/python3
"""Both pages to assistive technologies (AFX_WEB_ENGINE): every control of the drill and
the sheet has the core's Japanese name, and never an identifier, in the DOM and, in
Chromium, in the browser's accessibility tree; names and descriptions follow the texts
they read; the results of 解答 and of a keystroke are told in the window's live region;
the windows are dialogs named by their titles, message boxes alert dialogs; Shift+F10
and the menu key open the system menu; a focused read-only field has the 2 px ring.

    a11y.py SITE_DIR DIAGNOSIS_DIR
"""
import sys

from web_common import DRILL, SHEET, ActionChains, By, Failure, Keys, run

JUDGE = DRILL["IDC_JUDGE"]

# What the DOM says of a control: [aria-label or alt, aria-description].
ACCESSIBLE = """
    const el = arguments[0];
    return [el.getAttribute(el.tagName === 'IMG' ? 'alt' : 'aria-label'), el.getAttribute('aria-description')];"""


def accessible(s, cid):
    return s.js(ACCESSIBLE, s.control(cid))


def said(s):
    return s.js("const r = arguments[0].querySelector('.afx-said'); return r ? r.textContent : null;", s.topmost())


def expect_accessible(s, cases):
    """CASES: (control, name, description or None for any); all compared at once."""
    got = [(cid, accessible(s, cid)) for cid, _, _ in cases]
    wrong = [(cid, g, (n, d)) for (cid, g), (_, n, d) in zip(got, cases) if g[0] != n or d is not None and g[1] != d]
    if wrong:
        raise Failure("names and descriptions (id, got, expected): %r" % wrong)


def no_control_unnamed(s):
    """Every input and button of the topmost window has a name that is not a number."""
    bad = s.js("""
        return [...arguments[0].querySelectorAll('.afx-client input, .afx-client button')]
            .map((el) => [el.closest('[data-id]').dataset.id, el.getAttribute('aria-label') || ''])
            .filter(([id, name]) => !name.trim() || /^[0-9]+$/.test(name) || name.includes(id));""", s.topmost())
    if bad:
        raise Failure("controls without a name, or named by an identifier: %r" % bad)


def judge_42_on_line_6(s):
    s.click(DRILL["IDC_DIGIT6_4"])
    s.click(DRILL["IDC_DIGIT6_2"])
    s.wait(lambda: s.text(DRILL["IDC_ANSWER6"]) == "42", "answer 6 = 42")
    s.click(JUDGE)
    s.wait(lambda: s.text(DRILL["IDC_MARK6"]) == "正", "正 on line 6")


def drill_names_and_the_verdict_told(s):
    s.open()
    s.wait(lambda: accessible(s, DRILL["IDC_ANSWER6"])[0] == "0×６の答え", "the answer of line 6 named")
    no_control_unnamed(s)
    s.click(DRILL["IDC_TABLE7"])
    # The problem's name reads the line's multiplicand.
    s.wait(lambda: accessible(s, DRILL["IDC_ANSWER6"])[0] == "7×６の答え", "the answer renamed for table 7")
    expect_accessible(s, [
        (DRILL["IDC_ANSWER6"], "7×６の答え", "６ばんめ"),
        (DRILL["IDC_MARK6"], "7×６の 答えあわせ", "６ばんめ"),
        (DRILL["IDC_DIGIT6_4"], "４", "６ばんめの 答えに ４を 書く"),
        (DRILL["IDC_TABLE7"], "７", "７のだん"),
        (JUDGE, "解答", "答えあわせを する"),
    ])
    judge_42_on_line_6(s)
    s.wait(lambda: "7×６の 答えあわせ せいかい" in (said(s) or ""), "the verdicts told in the live region")
    told = said(s).split("、")
    if len(told) != 9 or told[0] != "7×１の 答えあわせ まちがい":
        raise Failure("the live region told %r" % said(s))
    # The answer's description carries its verdict, for a child moving back to it.
    s.wait(lambda: "せいかい" in (accessible(s, DRILL["IDC_ANSWER6"])[1] or ""), "the answer's verdict described")
    print("ok: the drill's controls have the core's names; 解答 tells the nine verdicts at once")


def sheet_names_and_the_mark_told(s):
    s.open("pimox.html")
    s.wait(lambda: s.js("return document.title") == "九九練習問題", "the sheet's title")
    no_control_unnamed(s)
    expect_accessible(s, [
        (SHEET["IDC_ANSWER7_6"], "７×６の答え", None),
        (SHEET["IDC_MARK7_6"], "７×６の まるつけ", None),
        (SHEET["IDC_CLEAR_TABLE7"], "クリア7", "７のだんを ぜんぶ 消す"),
    ])
    s.type_into(SHEET["IDC_ANSWER7_6"], "42")
    s.wait(lambda: said(s) == "７×６の まるつけ せいかい", "the mark told in the live region")
    s.keys(Keys.BACKSPACE)
    s.wait(lambda: said(s) == "７×６の まるつけ まちがい", "the new mark told")
    print("ok: the sheet's controls have the core's names; each keystroke's mark is told")


def the_accessibility_tree(s):
    s.cdp("Accessibility.enable")
    s.open()
    s.click(DRILL["IDC_TABLE7"])
    s.wait(lambda: accessible(s, DRILL["IDC_ANSWER6"])[0] == "7×６の答え", "table 7")
    judge_42_on_line_6(s)

    def tree():
        nodes = s.cdp("Accessibility.getFullAXTree")["nodes"]
        out = {}
        for n in nodes:
            name = (n.get("name") or {}).get("value")
            props = {p["name"]: p["value"].get("value") for p in n.get("properties", [])}
            if name:
                out.setdefault(name, []).append(((n.get("role") or {}).get("value"),
                                                 (n.get("description") or {}).get("value"), props.get("readonly"),
                                                 (n.get("value") or {}).get("value")))
        return out

    want = {
        "7×６の答え": ("textbox", "６ばんめ せいかい"),
        "7×６の 答えあわせ": ("textbox", "６ばんめ せいかい"),
        "マウスと音声で九九をマスターしよう。": ("dialog", None),
    }
    got = s.wait(lambda: (lambda t: t if all(n in t for n in want) else None)(tree()), "the names in the tree")
    for name, (role, description) in want.items():
        if not any(r == role and (description is None or d == description) for r, d, _, _ in got[name]):
            raise Failure("the tree holds %r for %r, not %r" % (got[name], name, (role, description)))
    if not any(ro for _, _, ro, _ in got["7×６の 答えあわせ"]):
        raise Failure("the verdict is not read-only in the tree: %r" % got["7×６の 答えあわせ"])
    print("ok: the accessibility tree holds %r and %r" % (got["7×６の答え"], got["7×６の 答えあわせ"]))


def dialog_roles(s):
    s.open("pimox.html")
    s.wait(lambda: s.js("return document.title") == "九九練習問題", "the sheet's title")
    ROLE = """
        const w = arguments[0];
        const title = document.getElementById(w.getAttribute('aria-labelledby'));
        const text = document.getElementById(w.getAttribute('aria-describedby'));
        return [w.getAttribute('role'), title && title.textContent, text && text.textContent];"""
    if s.js(ROLE, s.topmost()) != ["dialog", "九九練習問題", None]:
        raise Failure("the sheet's window is %r" % s.js(ROLE, s.topmost()))
    # The version dialog, from the keyboard's menu.
    s.click(SHEET["IDC_ANSWER2_1"])
    shift_f10(s)
    menu = s.wait(lambda: s.d.find_elements(By.CSS_SELECTOR, ".afx-menu"), "the system menu")[0]
    menu.find_elements(By.CSS_SELECTOR, ".afx-menu-item")[-1].click()
    s.wait(lambda: s.js("return document.title") == "バージョン情報 pimox", "the version dialog")
    if s.js(ROLE, s.topmost())[:2] != ["dialog", "バージョン情報 pimox"]:
        raise Failure("the version dialog is %r" % s.js(ROLE, s.topmost()))
    texts = s.js("return [...arguments[0].querySelectorAll('.afx-static')].filter((e) => !e.hidden)"
                 ".map((e) => e.textContent)", s.topmost())
    if not any("pimox" in t for t in texts):
        raise Failure("the version dialog's texts: %r" % texts)
    s.keys(Keys.ESCAPE)
    s.wait(lambda: s.js("return document.title") == "九九練習問題", "the version dialog closed")
    # A message box of the page.
    s.js("AfxWeb.messageBox('九九の れんしゅうを おわります。', 'pimox', 'question', true)")
    box = s.wait(lambda: s.d.find_elements(By.CSS_SELECTOR, ".afx-box"), "the message box")[0]
    if s.js(ROLE, box) != ["alertdialog", "pimox", "九九の れんしゅうを おわります。"]:
        raise Failure("the message box is %r" % s.js(ROLE, box))
    print("ok: the windows are dialogs named by their titles, the version dialog's texts read; "
          "a message box is an alert dialog")


def shift_f10(s):
    ActionChains(s.d).key_down(Keys.SHIFT).send_keys(Keys.F10).key_up(Keys.SHIFT).perform()


def menu_key(s):
    """WebDriver has no code for the menu key: Chromium's DevTools protocol presses it;
    in the other engines the key's event is sent to the focused control."""
    if s.engine == "chromium":
        for kind in ("rawKeyDown", "keyUp"):
            s.cdp("Input.dispatchKeyEvent", {"type": kind, "key": "ContextMenu", "code": "ContextMenu",
                                             "windowsVirtualKeyCode": 93})
    else:
        s.js("document.activeElement.dispatchEvent(new KeyboardEvent('keydown', "
             "{key: 'ContextMenu', code: 'ContextMenu', bubbles: true, cancelable: true}))")


def the_keyboards_menu_keys(s):
    s.open()
    s.wait(lambda: s.focused_id() == 2, "the focus on 終了")
    for name, press in [("Shift+F10", lambda: shift_f10(s)), ("the menu key", lambda: menu_key(s))]:
        s.click(DRILL["IDC_MARK6"])
        press()
        menu = s.wait(lambda: s.d.find_elements(By.CSS_SELECTOR, ".afx-menu"), "the system menu after " + name)[0]
        # At the focused control, below it.
        mark = s.control(DRILL["IDC_MARK6"]).rect
        at = menu.rect
        if abs(at["x"] - mark["x"]) > 2:
            raise Failure("the menu after %s at %r, the focused field at %r" % (name, at, mark))
        s.keys(Keys.ESCAPE)
        s.wait(lambda: not s.d.find_elements(By.CSS_SELECTOR, ".afx-menu"), "the menu closed")
    print("ok: Shift+F10 and the menu key open the system menu at the focused control")


def the_focus_ring_on_a_read_only_field(s):
    s.open()
    s.click(DRILL["IDC_MARK6"])
    s.wait(lambda: s.focused_id() == DRILL["IDC_MARK6"], "the focus on the verdict of line 6")
    ring = s.js("""
        const el = document.activeElement;
        const st = getComputedStyle(el.closest('.afx-edit'));
        return [el.readOnly, st.outlineStyle, st.outlineWidth, st.outlineColor, st.boxShadow];""")
    if ring[:4] != [True, "solid", "2px", "rgb(0, 0, 0)"] or "rgb(255, 255, 255)" not in ring[4] \
            or "4px" not in ring[4]:
        raise Failure("the focused read-only field's ring: %r" % ring)
    print("ok: a focused read-only field has a 2 px black ring inside a white one")


if __name__ == "__main__":
    run([drill_names_and_the_verdict_told, sheet_names_and_the_mark_told, the_accessibility_tree, dialog_roles,
         the_keyboards_menu_keys, the_focus_ring_on_a_read_only_field],
        sys.argv[1], sys.argv[2])
