#!/usr/bin/python3
"""The dialogs' fonts on the pages, in any of the three engines: every text of the drill, the
sheet and the version dialog is drawn with the web fonts served with the site ("Pimo
Mincho" for "ＭＳ 明朝", "Pimo PGothic" for "MS UI Gothic"), as the browser's own
account of the fonts it drew with says (the DevTools protocol's
CSS.getPlatformFontsForNode); on a device without the IPA fonts (a browser whose
fontconfig sees only DejaVu) the drill is laid out to the pixel as on one with them; a
character a child types that the served fonts lack is still drawn, by a font of the
device. The browser's account of the fonts it drew with is Chromium's (the DevTools
protocol): in the other engines the checks that need it are skipped, and the layout on
a device without the IPA fonts is checked by the controls' rectangles alone.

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


def drawn_with(s, what, family):
    """Checks the topmost window's texts are drawn in FAMILY, a web font, only."""
    s.js("document.querySelectorAll('[data-top]').forEach((e) => delete e.dataset.top);"
         "arguments[0].dataset.top = '1';", s.topmost())
    used = fonts_of(s, ".afx-window[data-top] .afx-client *")
    glyphs = used.pop((family, True), 0)
    if used or glyphs < 10:
        raise Failure("%s: drawn with %d glyphs of %s and also %s" % (what, glyphs, family, used))
    return glyphs


def rectangles(s):
    return s.js("""
        return [...document.querySelectorAll('.afx-window:not([hidden]) [data-id]')].map((e) => {
          const r = e.getBoundingClientRect();
          return [e.dataset.id, r.left, r.top, r.width, r.height];
        });""")


def dialogs_drawn_with_the_served_fonts(s):
    s.open("index.html")
    drill = drawn_with(s, "the drill", "Pimo Mincho")
    s.open("pimox.html")
    sheet = drawn_with(s, "the sheet", "Pimo Mincho")
    # The version dialog, from the system menu's last item (a right-click on the
    # sheet's background).
    client = s.topmost().find_element(By.CSS_SELECTOR, ".afx-client")
    ActionChains(s.d).move_to_element_with_offset(client, 440, 150).context_click().perform()
    menu = s.wait(lambda: s.d.find_elements(By.CSS_SELECTOR, ".afx-menu"), "the system menu")[0]
    ActionChains(s.d).move_to_element(menu.find_elements(By.CSS_SELECTOR, ".afx-menu-item")[-1]).click().perform()
    s.wait(lambda: s.js("return document.title") == "バージョン情報 pimox", "the version dialog")
    version = drawn_with(s, "the version dialog", "Pimo PGothic")
    print("ok: the drill (%d glyphs) and the sheet (%d) are drawn in Pimo Mincho, the version dialog (%d) "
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
            drawn_with(bare, "the drill without the device's IPA fonts", "Pimo Mincho")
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
    s.cdp("Input.insertText", {"text": "2" + UNCOMMON})
    s.wait(lambda: s.text(SHEET_ANSWER_2_1) == "2" + UNCOMMON, "the typed text")
    # The field's copy of its text, in the field's font.
    used = fonts_of(s, '.afx-edit[data-id="%d"] .afx-glyphs span' % SHEET_ANSWER_2_1)
    served = used.pop(("Pimo Mincho", True), 0)
    device = {f: n for (f, custom), n in used.items() if not custom and n > 0}
    if served != 1 or sum(device.values()) != 1:
        raise Failure("2%s drawn with %d glyphs of Pimo Mincho and %s" % (UNCOMMON, served, used))
    print("ok: a typed %s, which the served fonts lack, is drawn by the device's %s" % (UNCOMMON, list(device)))


if __name__ == "__main__":
    run([dialogs_drawn_with_the_served_fonts, layout_without_the_devices_fonts,
         typed_text_beyond_the_fonts_still_shows], sys.argv[1], sys.argv[2])
