#!/usr/bin/python3
"""Both pages checked by axe-core (AFX_WEB_ENGINE), injected as the file's text (the
pages' policy runs no inline script): no violation of impact critical or serious, as
each page opens and after a table is chosen and 解答 pressed in the drill, after an
answer is typed in the sheet.

    axe.py SITE_DIR DIAGNOSIS_DIR AXE_DIR     (AXE_DIR: tests/web/axe-install.sh's folder)
"""
import os
import sys

from web_common import DRILL, SHEET, Failure, run

AXE = os.path.join(sys.argv[3], "node_modules", "axe-core", "axe.min.js")


# axe-core finds a text's background by what lies beneath it at the pointer, and so
# misses the backing the page draws behind an edit's glyphs (the program's opaque text
# background, a copy of the text beneath the field that takes no pointer). For such an
# edit the contrast is measured here, between its text and that backing.
GLYPH_CONTRAST = """
    const el = document.querySelector(arguments[0]);
    const edit = el && el.closest('.afx-edit.afx-colored');
    const back = edit && getComputedStyle(edit.querySelector('.afx-glyphs span')).backgroundColor;
    const rgb = (c) => c.match(/[0-9.]+/g).map(Number);
    if (!back || rgb(back).length > 3 && rgb(back)[3] === 0) return null;
    const lum = (c) => {
        const [r, g, b] = rgb(c).slice(0, 3).map((v) => v / 255)
            .map((v) => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4));
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [a, b] = [lum(getComputedStyle(el).color), lum(back)].sort((x, y) => y - x);
    return (a + 0.05) / (b + 0.05);"""


def violations(s, when):
    """Fails with axe-core's critical and serious violations on the page."""
    if not s.js("return !!window.axe"):
        with open(AXE) as f:
            s.js(f.read())
    found = s.js_async("const r = await axe.run(document); return r.violations.map((v) => "
                       "[v.id, v.impact, v.nodes.map((n) => [n.target.join(' '), n.failureSummary])]);")
    bad = []
    for rule, impact, nodes in found:
        if impact not in ("critical", "serious"):
            continue
        if rule == "color-contrast":
            measured = [(t, s.js(GLYPH_CONTRAST, t)) for t, _ in nodes]
            nodes = [n for n, (_, c) in zip(nodes, measured) if c is None or c < 4.5]
            if not nodes:
                continue
        bad.append((rule, impact, nodes))
    if bad:
        raise Failure("%s: axe-core found %r" % (when, bad))


def the_drill(s):
    s.open()
    s.wait(lambda: s.text(DRILL["IDC_LEFT1"]) == "0", "the drill")
    violations(s, "the drill as it opens")
    s.click(DRILL["IDC_TABLE7"])
    s.click(DRILL["IDC_DIGIT6_4"])
    s.click(DRILL["IDC_JUDGE"])
    s.wait(lambda: s.text(DRILL["IDC_MARK6"]) == "誤", "the verdicts")
    violations(s, "the drill after 解答")
    print("ok: the drill has no critical or serious violation, before and after 解答")


def the_sheet(s):
    s.open("pimox.html")
    s.wait(lambda: s.js("return document.title") == "九九練習問題", "the sheet's title")
    violations(s, "the sheet as it opens")
    s.type_into(SHEET["IDC_ANSWER7_6"], "42")
    s.wait(lambda: s.text(SHEET["IDC_MARK7_6"]) == "○", "the mark")
    violations(s, "the sheet after an answer")
    print("ok: the sheet has no critical or serious violation, before and after an answer")


if __name__ == "__main__":
    if not os.path.isfile(AXE):
        print("SKIP: axe-core is not installed in %s (tests/web/axe-install.sh)" % sys.argv[3])
        sys.exit(77)
    run([the_drill, the_sheet], sys.argv[1], sys.argv[2])
