#!/usr/bin/python3
"""Both pages on the screens children use, in any of the three engines, each a window
whose page is the device's viewport in CSS pixels, in a browser at the device's scale:
Chromebooks (1366 x 768, 1280 x 800), an iPad (1180 x 820 and 820 x 1180, scale 2), a
phone held sideways (844 x 390, scale 3), a 1920 x 1080 screen at 200 % (960 x 540) and
at 100 % with a device scale of 2. The tablets and the phone are driven with a finger
where the engine has one (WebKitGTK has none: the mouse there). On each, every control lies inside
the viewport; a dialog the viewport holds keeps its exact size, one that it does not
hold is drawn smaller as one piece (one scale factor for all of it, the largest that
fits); the page never scrolls; "終了" ends the program. On the smallest, a tap on the
keypad and typing into the sheet work, and the sheet's menu and version dialog fit. Turning the device and resizing the window
refit the dialog and keep everything the child has done (at scale 1: the sizes are
what changes there).

    viewport.py SITE_DIR DIAGNOSIS_DIR
"""
import sys

from web_common import DRILL, SHEET, ActionChains, By, Failure, Session, run

QUIT = 2  # "終了" on both pages (IDCANCEL)

# (name, width, height, device scale, mobile): mobile devices are driven with a finger
# where the engine has one, the others with the mouse.
DEVICES = [
    ("Chromebook 1366 x 768", 1366, 768, 1, False),
    ("Chromebook 1280 x 800", 1280, 800, 1, False),
    ("iPad landscape 1180 x 820", 1180, 820, 2, True),
    ("iPad portrait 820 x 1180", 820, 1180, 2, True),
    ("phone sideways 844 x 390", 844, 390, 3, True),
    ("1920 x 1080 at 200 % (960 x 540)", 960, 540, 2, False),
    ("1920 x 1080 at device scale 2", 1920, 1080, 2, False),
]
SMALLEST = min(DEVICES, key=lambda d: d[1] * d[2])

PAGES = [("the drill", ""), ("the sheet", "pimox.html")]


# The drill's controls (voice_drill/res/resource.h) and the sheet's (practice_sheet/res/resource.h).
def drill_left(r): return DRILL[f"IDC_LEFT{r}"]
def drill_answer(r): return DRILL[f"IDC_ANSWER{r}"]
def drill_mark(r): return DRILL[f"IDC_MARK{r}"]
def drill_digit(r, d): return DRILL[f"IDC_DIGIT{r}_{d}"]
def drill_table(t): return DRILL[f"IDC_TABLE{t}"]
DRILL_JUDGE = DRILL["IDC_JUDGE"]


def sheet_answer(t, m): return SHEET[f"IDC_ANSWER{t}_{m}"]
def sheet_mark(t, m): return SHEET[f"IDC_MARK{t}_{m}"]


def on(s, device, page):
    _, w, h, scale, mobile = device
    s.size_window(w, h)
    s.finger = s.touch_screen(mobile)
    s.open(page)


def press(s, cid):
    """A finger on a mobile device the engine has a touch screen for, the mouse elsewhere."""
    if s.finger:
        s.tap(cid)
    else:
        s.click(cid)


def settle(s):
    s.js("return new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))")


def layout(s):
    """The viewport, the scroll sizes, and the topmost window: its layout size, its drawn
    rectangle, and each shown control's layout size and drawn rectangle."""
    return s.js("""
        const de = document.documentElement;
        const ws = [...document.querySelectorAll('.afx-window:not([hidden])')];
        ws.sort((a, b) => Number(a.style.zIndex) - Number(b.style.zIndex));
        const w = ws[ws.length - 1];
        const rect = (el) => { const b = el.getBoundingClientRect(); return [b.left, b.top, b.right, b.bottom]; };
        const controls = [...w.querySelectorAll('.afx-client > [data-item]')].filter((c) => !c.hidden).map((c) => ({
            id: Number(c.dataset.id), item: Number(c.dataset.item), w: c.offsetWidth, h: c.offsetHeight, r: rect(c)}));
        return {vw: de.clientWidth, vh: de.clientHeight, iw: innerWidth, ih: innerHeight,
                sw: de.scrollWidth, sh: de.scrollHeight, bsw: document.body.scrollWidth, bsh: document.body.scrollHeight,
                sx: scrollX, sy: scrollY, zoom: visualViewport.scale, dpr: devicePixelRatio,
                win: {w: w.offsetWidth, h: w.offsetHeight, r: rect(w)}, controls};""")


def check_fit(s, device, what):
    """The topmost window inside the viewport, whole, at one scale: 1 when it fits,
    else the largest that fits. Returns the scale."""
    name, w, h = device[0], device[1], device[2]
    L = layout(s)
    if (L["vw"], L["vh"]) != (w, h) or L["zoom"] != 1 or L["dpr"] != s.scale:
        raise Failure("%s on the %s: the page's viewport is %d x %d at zoom %r, %r device pixels a pixel" % (
            what, name, L["vw"], L["vh"], L["zoom"], L["dpr"]))
    if (L["sw"], L["sh"], L["bsw"], L["bsh"]) != (w, h, w, h) or (L["iw"], L["ih"]) != (w, h) or (L["sx"], L["sy"]) != (0, 0):
        raise Failure("%s on the %s scrolls: %r" % (what, name, {k: L[k] for k in ("sw", "sh", "bsw", "bsh", "iw", "ih", "sx", "sy")}))
    win = L["win"]
    left, top, right, bottom = win["r"]
    scale_x, scale_y = (right - left) / win["w"], (bottom - top) / win["h"]
    fits = win["w"] <= w and win["h"] <= h
    expected = 1 if fits else min(w / win["w"], h / win["h"])
    eps = 1e-3
    if abs(scale_x - scale_y) > eps or abs(scale_x - expected) > eps:
        raise Failure("%s on the %s: a window of %d x %d drawn at %.4f x %.4f, not %.4f" % (
            what, name, win["w"], win["h"], scale_x, scale_y, expected))
    slack = 0.01
    outside = [c["id"] for c in L["controls"]
               if c["r"][0] < -slack or c["r"][1] < -slack or c["r"][2] > w + slack or c["r"][3] > h + slack]
    if left < -slack or top < -slack or right > w + slack or bottom > h + slack or outside:
        raise Failure("%s on the %s: the window %r, controls %r outside the viewport" % (what, name, win["r"], outside[:10]))
    # One piece: every control drawn at the window's scale, where its layout put it.
    for c in L["controls"]:
        if c["w"] and c["h"]:
            cx, cy = (c["r"][2] - c["r"][0]) / c["w"], (c["r"][3] - c["r"][1]) / c["h"]
            if abs(cx - expected) > eps or abs(cy - expected) > eps:
                raise Failure("%s on the %s: control %d drawn at %.4f x %.4f, the window at %.4f" % (
                    what, name, c["id"], cx, cy, expected))
    if not L["controls"]:
        raise Failure("%s on the %s: no control shown" % (what, name))
    return expected


def every_device_shows_all_of_both_pages(s):
    seen = []
    # The devices of each scale in a browser at that scale (the script's own at 1).
    for scale in sorted(set(d[3] for d in DEVICES)):
        browser = s if scale == s.scale else Session(s.site, s.diagnosis_dir, scale=scale)
        try:
            for device in [d for d in DEVICES if d[3] == scale]:
                for page_name, page in PAGES:
                    on(browser, device, page)
                    fit = check_fit(browser, device, page_name)
                    seen.append("%s %dx%d@%g %.3f" % (page_name.split(" ")[1], device[1], device[2], scale, fit))
                    press(browser, QUIT)
                    browser.wait(lambda: browser.js("return document.documentElement.dataset.exitCode") == "0",
                                 "終了 ending %s on the %s" % (page_name, device[0]))
        finally:
            if browser is not s:
                browser.close()
    scales = [x for x in seen if not x.endswith(" 1.000")]
    if not scales or len(scales) == len(seen):
        raise Failure("the table does not hold both a dialog drawn smaller and one at its size: %r" % seen)
    print("ok: on each of %d devices both pages are whole, unscrolled, at one scale; 終了 ends them (%s)" % (
        len(DEVICES), ", ".join(seen)))


def the_smallest_screen_works(s):
    device = SMALLEST
    on(s, device, "")
    press(s, drill_table(6))
    s.wait(lambda: s.text(drill_left(1)) == "6", "table 6 on the %s" % device[0])
    press(s, drill_digit(4, 2))
    press(s, drill_digit(4, 4))
    s.wait(lambda: s.text(drill_answer(4)) == "24", "24 tapped on the keypad on the %s" % device[0])
    press(s, DRILL_JUDGE)
    s.wait(lambda: s.text(drill_mark(4)) == "正", "6 x 4 = 24 judged on the %s" % device[0])
    on(s, device, "pimox.html")
    press(s, sheet_answer(7, 8))
    s.wait(lambda: s.focused_id() == sheet_answer(7, 8), "the answer field focused on the %s" % device[0])
    s.keys("56")
    s.wait(lambda: s.text(sheet_mark(7, 8)) == "○", "○ for 56 typed on the %s" % device[0])
    check_fit(s, device, "the sheet with its keyboard used")
    # The system menu and the version dialog fit too, and work.
    client = s.topmost().find_element(By.CSS_SELECTOR, ".afx-client")
    x, y = s.js("const b = arguments[0].getBoundingClientRect(); return [b.right - 20, b.top + b.height / 2]", client)
    if s.finger:
        s.finger_down(x, y)
        s.wait(lambda: s.d.find_elements(By.CSS_SELECTOR, ".afx-menu"), "the menu under a held finger")
        s.finger_up()
    else:
        s.right_click_at(client, int(client.size["width"] / 2) - 20, 0)
    menu = s.wait(lambda: s.d.find_elements(By.CSS_SELECTOR, ".afx-menu"), "the system menu")[0]
    r = s.js("const b = arguments[0].getBoundingClientRect(); return [b.left, b.top, b.right, b.bottom]", menu)
    if r[0] < 0 or r[1] < 0 or r[2] > device[1] or r[3] > device[2]:
        raise Failure("the menu %r is not inside %d x %d" % (r, device[1], device[2]))
    item = menu.find_elements(By.CSS_SELECTOR, ".afx-menu-item")[-1]
    if s.finger:
        s.tap_at(*s.center(item))
    else:
        ActionChains(s.d).move_to_element(item).click().perform()
    s.wait(lambda: s.js("return document.title") == "バージョン情報 pimox", "the version dialog")
    check_fit(s, device, "the version dialog")
    press(s, 1)
    s.wait(lambda: s.js("return document.title") == "九九練習問題", "the version dialog closed by OK")
    if s.text(sheet_mark(7, 8)) != "○" or s.text(sheet_answer(7, 8)) != "56":
        raise Failure("the sheet's work changed across the version dialog")
    print("ok: on the %s the keypad takes %s, the sheet takes typing, its menu and version dialog fit and work" % (
        device[0], "taps" if s.finger else "clicks (the engine has no touch screen)"))


def by_name(prefix):
    return next(d for d in DEVICES if d[0].startswith(prefix))


def turning_and_resizing_keep_the_work(s):
    # The device turned and the window resized while a child works: each size refits
    # the dialog, and the answers, the marks and the focus stay.
    turns = [by_name("iPad landscape"), by_name("iPad portrait"), by_name("phone"), by_name("Chromebook 1366"),
             by_name("iPad landscape")]
    on(s, turns[0], "pimox.html")
    typed = {(2, 3): "6", (5, 5): "25", (9, 9): "80", (4, 7): "28"}
    for (t, m), text in typed.items():
        press(s, sheet_answer(t, m))
        s.keys(text)
    s.wait(lambda: s.text(sheet_mark(9, 9)) == "×" and s.text(sheet_mark(4, 7)) == "○", "the typed answers marked")
    work = lambda: ([s.text(sheet_answer(t, m)) for t in range(2, 10) for m in range(1, 10)],
                    [s.text(sheet_mark(t, m)) for t in range(2, 10) for m in range(1, 10)], s.focused_id())
    before = work()
    for device in turns[1:]:
        _, w, h = device[:3]
        s.size_window(w, h)
        s.wait(lambda: s.js("return document.documentElement.clientWidth") == w, "the page %d wide" % w)
        settle(s)
        s.wait(lambda: check_fit(s, device, "the sheet after turning") is not None,
               "the sheet refitted on the %s" % device[0])
        if work() != before:
            raise Failure("turning to the %s changed the work: %r, not %r" % (device[0], work(), before))
    # The drill: a judged table survives the turns too.
    on(s, turns[0], "")
    press(s, drill_table(8))
    s.wait(lambda: s.text(drill_left(1)) == "8", "table 8")
    press(s, drill_digit(3, 2))
    press(s, drill_digit(3, 4))
    press(s, DRILL_JUDGE)
    s.wait(lambda: s.text(drill_mark(3)) == "正", "8 x 3 = 24 judged")
    drill = lambda: [s.text(c(r)) for c in (drill_left, drill_answer, drill_mark) for r in range(1, 10)]
    before = drill()
    for device in turns[1:]:
        _, w, h = device[:3]
        s.size_window(w, h)
        s.wait(lambda: s.js("return document.documentElement.clientWidth") == w, "the page %d wide" % w)
        settle(s)
        s.wait(lambda: check_fit(s, device, "the drill after turning") is not None,
               "the drill refitted on the %s" % device[0])
        if drill() != before:
            raise Failure("turning to the %s changed the drill: %r" % (device[0], drill()))
    press(s, drill_digit(3, 0))
    s.wait(lambda: s.text(drill_answer(3)) == "240", "a digit pressed after the turns")
    print("ok: turning and resizing (%s) refit both pages and keep the answers, the marks and the focus" % (
        " → ".join("%dx%d" % (d[1], d[2]) for d in turns)))


if __name__ == "__main__":
    # The browser gets its own window back after each check.
    run([every_device_shows_all_of_both_pages, the_smallest_screen_works, turning_and_resizing_keep_the_work],
        sys.argv[1], sys.argv[2], after_each=lambda s: s.reset_device())
