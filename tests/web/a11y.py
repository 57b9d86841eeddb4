#!/usr/bin/python3
"""Both pages to assistive technologies (AFX_WEB_ENGINE): every control of the drill and
the sheet has the core's Japanese name, and never an identifier, in the DOM and, in
Chromium, in the browser's accessibility tree; names and descriptions follow the texts
they read; the results of 解答 and of a keystroke are told in the window's live region.

    a11y.py SITE_DIR DIAGNOSIS_DIR
"""
import sys

from web_common import DRILL, SHEET, Failure, Keys, run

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


if __name__ == "__main__":
    run([drill_names_and_the_verdict_told, sheet_names_and_the_mark_told, the_accessibility_tree],
        sys.argv[1], sys.argv[2])
