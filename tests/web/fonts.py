#!/usr/bin/python3
"""The dialogs' fonts on the pages, in any of the three engines: every text of the drill, the
sheet and the version dialog is drawn with the web fonts served with the site ("Pimo
Mincho" for "ＭＳ 明朝", "Pimo PGothic" for "MS UI Gothic"), as the browser's own
account of the fonts it drew with says (the DevTools protocol's
CSS.getPlatformFontsForNode); on a device without the IPA fonts (a browser whose
fontconfig sees only DejaVu) the drill is laid out to the pixel as on one with them; a
character a child types that the served fonts lack is still drawn, by a font of the
device. Every engine is asked what the page's own fonts say (document.fonts, and
canvas drawings of each character held against a contrasting device font: SERVED_JS);
the browser's account of the fonts it drew with is Chromium's alone (the DevTools
protocol) and is checked there on top.

    fonts.py SITE_DIR DIAGNOSIS_DIR
"""
import os
import shutil
import sys
import tempfile

from web_common import SHEET, ActionChains, By, Failure, Session, run

SHEET_ANSWER_2_1 = SHEET["IDC_ANSWER2_1"]
# Not among the pages' texts: the served fonts lack it.
UNCOMMON = "鶴"


def fonts_of(s, selector):
    """{family: glyphs} the browser drew the texts of the elements matching SELECTOR
    with, and whether each family was a web font."""
    s.cdp("DOM.enable")
    s.cdp("CSS.enable")
    root = s.cdp("DOM.getDocument", {"depth": 0})["root"]["nodeId"]
    used = {}
    for node in s.cdp("DOM.querySelectorAll", {"nodeId": root, "selector": selector})["nodeIds"]:
        for f in s.cdp("CSS.getPlatformFontsForNode", {"nodeId": node})["fonts"]:
            family = (f["familyName"], f["isCustomFont"])
            used[family] = used.get(family, 0) + f["glyphCount"]
    return used


# What the page's own fonts say of the texts of the elements matching arguments[0], in any engine:
# the first family each text asks for, whether a loaded face of the page serves that
# family, and the characters the served face does not draw. A character is the served
# face's when a canvas drawing of it in that family, followed by a contrasting device
# font (arguments[1]: a Gothic for a Mincho, a Mincho for a Gothic), differs from one
# in the contrasting font alone; a character the face lacks falls back to the
# contrasting font and the two drawings are the same.
SERVED_JS = """
    const [selector, contrast] = arguments;
    const unquote = (f) => f.trim().replace(/^["']|["']$/g, '');
    const served = new Set();
    document.fonts.forEach((f) => { if (f.status === 'loaded') served.add(unquote(f.family)); });
    const c = document.createElement('canvas');
    c.width = c.height = 80;
    const g = c.getContext('2d', {willReadFrequently: true});
    const draw = (font, ch) => {
        g.clearRect(0, 0, 80, 80);
        g.font = font;
        g.textBaseline = 'top';
        g.fillText(ch, 8, 8);
        return g.getImageData(0, 0, 80, 80).data;
    };
    const same = (a, b) => a.every((v, i) => v === b[i]);
    const asks = {}, unserved = [], lacking = [];
    let chars = 0;
    for (const el of document.querySelectorAll(selector)) {
        // Its own text (a text field's, its value; a radio button's value is no text).
        const own = el.tagName === 'INPUT' ? (el.type === 'text' ? el.value : '')
            : Array.from(el.childNodes).filter((n) => n.nodeType === 3).map((n) => n.data).join('');
        const text = own.replace(/\\s/g, '');
        if (!text) continue;
        const family = unquote(getComputedStyle(el).fontFamily.split(',')[0]);
        asks[family] = (asks[family] || 0) + text.length;
        if (!served.has(family)) { unserved.push(family + ': ' + text.slice(0, 12)); continue; }
        for (const ch of new Set(text)) {
            chars++;
            if (same(draw(`60px "${family}", ${contrast}`, ch), draw(`60px ${contrast}`, ch))) lacking.push(ch);
        }
    }
    return {asks, unserved, lacking: [...new Set(lacking)].join(''), chars};"""


def served_faces(s, selector, contrast):
    return s.js(SERVED_JS, selector, contrast)


def drawn_with(s, what, family, contrast):
    """Checks the topmost window's texts are drawn in FAMILY, a web font, only: by the
    page's own fonts in every engine (SERVED_JS, with CONTRAST the device font held
    against it), and in Chromium by the browser's account of the fonts it drew with."""
    s.js("document.querySelectorAll('[data-top]').forEach((e) => delete e.dataset.top);"
         "arguments[0].dataset.top = '1';", s.topmost())
    r = served_faces(s, ".afx-window[data-top] .afx-client *", contrast)
    if r["unserved"] or r["lacking"] or r["chars"] < 10:
        raise Failure("%s: texts asking for fonts the page does not serve %s; characters the served faces "
                      "do not draw %r (%d characters held against %s)" % (
                          what, r["unserved"][:5], r["lacking"], r["chars"], contrast))
    if s.engine != "chromium":
        return "%d characters of %s" % (r["chars"], "/".join(sorted(r["asks"])))
    used = fonts_of(s, ".afx-window[data-top] .afx-client *")
    glyphs = used.pop((family, True), 0)
    if used or glyphs < 10:
        raise Failure("%s: drawn with %d glyphs of %s and also %s" % (what, glyphs, family, used))
    return "%d glyphs" % glyphs


def rectangles(s):
    return s.js("""
        return [...document.querySelectorAll('.afx-window:not([hidden]) [data-id]')].map((e) => {
          const r = e.getBoundingClientRect();
          return [e.dataset.id, r.left, r.top, r.width, r.height];
        });""")


def dialogs_drawn_with_the_served_fonts(s):
    s.open("index.html")
    drill = drawn_with(s, "the drill", "Pimo Mincho", "IPAGothic")
    s.open("pimox.html")
    sheet = drawn_with(s, "the sheet", "Pimo Mincho", "IPAGothic")
    # The version dialog, from the system menu's last item (a right-click on the
    # sheet's background).
    client = s.topmost().find_element(By.CSS_SELECTOR, ".afx-client")
    ActionChains(s.d).move_to_element_with_offset(client, 440, 150).context_click().perform()
    menu = s.wait(lambda: s.d.find_elements(By.CSS_SELECTOR, ".afx-menu"), "the system menu")[0]
    ActionChains(s.d).move_to_element(menu.find_elements(By.CSS_SELECTOR, ".afx-menu-item")[-1]).click().perform()
    s.wait(lambda: s.js("return document.title") == "バージョン情報 pimox", "the version dialog")
    version = drawn_with(s, "the version dialog", "Pimo PGothic", "IPAMincho")
    print("ok: the drill (%s) and the sheet (%s) are drawn in Pimo Mincho, the version dialog (%s) "
          "in Pimo PGothic, nothing in any other font" % (drill, sheet, version))


def layout_without_the_devices_fonts(s):
    s.open("index.html")
    here = rectangles(s)
    # The system's rendering settings (hinting changes the glyphs' advances), DejaVu's
    # folder as the only fonts.
    cache = tempfile.mkdtemp(prefix="afx-fc-")
    conf = tempfile.NamedTemporaryFile("w", suffix=".conf", delete=False)
    conf.write('<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd"><fontconfig>'
               '<dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>%s</cachedir>'
               '<include ignore_missing="yes">/etc/fonts/conf.d</include></fontconfig>'
               % cache)
    conf.close()
    bare = Session(s.site, s.diagnosis_dir, {"FONTCONFIG_FILE": conf.name})
    try:
        bare.open("index.html")
        # IPAMincho, were it there, would draw 鶴 otherwise than the fallback does.
        if bare.js("const c = document.createElement('canvas').getContext('2d');"
                   "c.font = '40px IPAMincho, monospace'; const a = c.measureText('鶴').width;"
                   "c.font = '40px monospace'; return a !== c.measureText('鶴').width;"):
            raise Failure("the browser without the IPA fonts still has them")
        if bare.engine == "chromium":  # the fonts drawn with, in the engine that tells them
            drawn_with(bare, "the drill without the device's IPA fonts", "Pimo Mincho", "monospace")
        there = rectangles(bare)
    finally:
        bare.close()
        os.unlink(conf.name)
        shutil.rmtree(cache, ignore_errors=True)
    if here != there:
        moved = [(a, b) for a, b in zip(here, there) if a != b]
        raise Failure("%d of %d controls lie elsewhere without the device's fonts, e.g. %s"
                      % (len(moved), len(here), moved[:3]))
    print("ok: without the device's IPA fonts the drill's %d controls lie where they do with them" % len(here))


def typed_text_beyond_the_fonts_still_shows(s):
    s.open("pimox.html")
    s.click(SHEET_ANSWER_2_1)
    s.insert_text("2" + UNCOMMON)
    s.wait(lambda: s.text(SHEET_ANSWER_2_1) == "2" + UNCOMMON, "the typed text")
    # The field's copy of its text, in the field's font: the served face draws the 2 and
    # lacks the other, which is still drawn, by a font of the device.
    glyphs = '.afx-edit[data-id="%d"] .afx-glyphs span' % SHEET_ANSWER_2_1
    r = served_faces(s, glyphs, "IPAGothic")
    if r["unserved"] or r["lacking"] != UNCOMMON:
        raise Failure("2%s in the field: texts asking for fonts the page does not serve %s; characters the "
                      "served face does not draw %r" % (UNCOMMON, r["unserved"], r["lacking"]))
    inked = s.js("""
        const el = [...document.querySelectorAll(arguments[0])].find((e) => e.textContent.includes(arguments[1]));
        if (!el) return -1;
        const c = document.createElement('canvas');
        c.width = c.height = 80;
        const g = c.getContext('2d', {willReadFrequently: true});
        const cs = getComputedStyle(el);
        g.font = `60px ${cs.fontFamily}`;
        g.textBaseline = 'top';
        g.fillText(arguments[1], 8, 8);
        return g.getImageData(0, 0, 80, 80).data.filter((v, i) => i % 4 === 3 && v > 0).length;""", glyphs, UNCOMMON)
    if inked <= 0:
        raise Failure("%s in the field's font draws nothing (%d pixels)" % (UNCOMMON, inked))
    if s.engine != "chromium":
        print("ok: a typed %s, which the served fonts lack, is still drawn (%d pixels at 60 px), by a font of the "
              "device" % (UNCOMMON, inked))
        return
    used = fonts_of(s, glyphs)
    served = used.pop(("Pimo Mincho", True), 0)
    device = {f: n for (f, custom), n in used.items() if not custom and n > 0}
    if served != 1 or sum(device.values()) != 1:
        raise Failure("2%s drawn with %d glyphs of Pimo Mincho and %s" % (UNCOMMON, served, used))
    print("ok: a typed %s, which the served fonts lack, is drawn by the device's %s" % (UNCOMMON, list(device)))


if __name__ == "__main__":
    run([dialogs_drawn_with_the_served_fonts, layout_without_the_devices_fonts,
         typed_text_beyond_the_fonts_still_shows], sys.argv[1], sys.argv[2])
