#!/usr/bin/python3
"""The dialogs' pictures alike in the three engines (Chromium, Firefox, WebKit), each in
a page of the same size at scale 1: for the drill, the sheet and the sheet's version
dialog, the window's rectangle, every control's rectangle (getBoundingClientRect of
each [data-id] control) equal to the pixel, and the same texts (each control's text as
drawn, a field's value, the caption, the page's title). The base units the dialog
units come from, as each engine measured them, are shown on a difference.

    compare.py SITE_DIR DIAGNOSIS_DIR
"""
import os
import sys

import web_common
from web_common import By, ActionChains, Failure, Session, Site

ENGINES = ("chromium", "firefox", "webkit")

PICTURE = """
    const ws = [...document.querySelectorAll('.afx-window:not([hidden])')];
    ws.sort((a, b) => Number(a.style.zIndex) - Number(b.style.zIndex));
    const w = ws[ws.length - 1];
    // The text as drawn; engines end a button's or a flex item's text with line breaks
    // of their own.
    const drawn = (e) => e.innerText.trim().split(/\s+/).join(' ');
    const box = (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; };
    const controls = {};
    for (const e of w.querySelectorAll('[data-id]')) {
      if (e.hidden) continue;
      const i = e.querySelector('input');
      controls[e.dataset.id] = {rect: box(e), text: i ? i.value : drawn(e)};
    }
    return {title: document.title, caption: drawn(w.querySelector('.afx-title')), window: box(w),
            client: box(w.querySelector('.afx-client')), font: getComputedStyle(w.querySelector('.afx-client')).font,
            controls};"""


def version_dialog(s):
    client = s.topmost().find_element(By.CSS_SELECTOR, ".afx-client")
    ActionChains(s.d).move_to_element_with_offset(client, 440, 150).context_click().perform()
    menu = s.wait(lambda: s.d.find_elements(By.CSS_SELECTOR, ".afx-menu"), "the system menu")[0]
    ActionChains(s.d).move_to_element(menu.find_elements(By.CSS_SELECTOR, ".afx-menu-item")[-1]).click().perform()
    s.wait(lambda: s.js("return document.title") == "バージョン情報 pimox", "the version dialog")


# (what, page, how to reach the dialog from the one before)
DIALOGS = [("the drill", "index.html", None), ("the sheet", "pimox.html", None),
           ("the version dialog", "pimox.html", version_dialog)]


def pictures(engine, site, diagnosis_dir):
    web_common.ENGINE = engine
    s = Session(site, diagnosis_dir)
    try:
        # The site's worker installed and in charge first: a page it takes over while
        # a picture is taken loads again.
        s.open("index.html")
        s.js_async("if ('serviceWorker' in navigator) await navigator.serviceWorker.ready; return true;")
        out = {}
        for what, page, reach in DIALOGS:
            if not reach:
                s.open(page)
            else:  # from the dialog of the picture before
                reach(s)
            p = s.js(PICTURE)
            p["units"] = s.js("return AfxWeb.measureFont(arguments[0])", p["font"])
            out[what] = p
            s.screenshot(os.path.join(diagnosis_dir, "%s-%s.png" % (page.split(".")[0] + ("-version" if reach else ""), engine)))
        return out
    finally:
        s.close()


def differences(a, b):
    """What differs between two pictures of one dialog, as lines."""
    out = []
    for key in ("title", "caption", "window", "client"):
        if a[key] != b[key]:
            out.append("%s %r against %r" % (key, a[key], b[key]))
    ids = sorted(set(a["controls"]) | set(b["controls"]), key=int)
    for cid in ids:
        ca, cb = a["controls"].get(cid), b["controls"].get(cid)
        if ca is None or cb is None:
            out.append("control %s only in one of them" % cid)
        elif ca != cb:
            out.append("control %s: %r against %r" % (cid, ca, cb))
    return out


def main():
    site_dir, diagnosis_dir = sys.argv[1], sys.argv[2]
    os.makedirs(diagnosis_dir, exist_ok=True)
    for engine in ENGINES:
        web_common.ENGINE = engine
        web_common.skip_unless_browser()
    site = Site(site_dir)
    try:
        taken = {}
        for e in ENGINES:
            taken[e] = pictures(e, site, diagnosis_dir)
            print("%s: %s" % (e, ", ".join("%s %d controls" % (w, len(p["controls"])) for w, p in taken[e].items())))
    finally:
        site.close()
    failed = 0
    first = ENGINES[0]
    for what, _, _ in DIALOGS:
        ref = taken[first][what]
        for other in ENGINES[1:]:
            diff = differences(ref, taken[other][what])
            if diff:
                failed += 1
                print("FAIL: %s: %s and %s differ in %d ways (base units %s: %r, %s: %r):" % (
                    what, first, other, len(diff), first, ref["units"], other, taken[other][what]["units"]))
                for line in diff[:20]:
                    print("  " + line)
        if not any(differences(ref, taken[o][what]) for o in ENGINES[1:]):
            print("ok: %s: the window, %d controls and their texts alike in %s" % (
                what, len(ref["controls"]), ", ".join(ENGINES)))
    print("screenshots of each engine in %s" % diagnosis_dir)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
