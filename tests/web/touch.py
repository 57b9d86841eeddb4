#!/usr/bin/python3
"""Both pages under a finger, on a tablet's and a phone's screen (as an iPad, a Chromebook
in tablet mode or a phone held sideways: in Chromium emulated mobile viewports with touch
events, in Firefox windows of their size and WebDriver's touch pointer; WebKitGTK has
no touch screen, and every check is skipped there): the page
is laid out at the device's own width and scale, and tells the engine that a finger on
it only taps (no double-tap zoom, no panning, no callout, no text selection); a tap on a
button is one click at once, a double tap two clicks and no zoom; a swipe over the
keypad moves nothing; dragging across the keypad selects no text; a long press on a
button opens no menu and selects nothing, one on the dialog's background opens the
system menu while the finger is down; the answer fields ask for a digit keyboard
(inputmode) and still take any text, judged as typed.

    touch.py SITE_DIR DIAGNOSIS_DIR
"""
import sys

from web_common import DRILL, SHEET, By, Failure, run

# The drill's controls (voice_drill/res/resource.h).
def left(r): return DRILL[f"IDC_LEFT{r}"]
def answer(r): return DRILL[f"IDC_ANSWER{r}"]
def digit(r, d): return DRILL[f"IDC_DIGIT{r}_{d}"]
def table(t): return DRILL[f"IDC_TABLE{t}"]


SHEET_CLEAR9 = SHEET["IDC_CLEAR_TABLE9"]


def sheet_answer(t, m): return SHEET[f"IDC_ANSWER{t}_{m}"]
def sheet_mark(t, m): return SHEET[f"IDC_MARK{t}_{m}"]


# (name, width, height, device scale) of the screens a finger is tested on.
DEVICES = [("tablet", 1180, 820, 2), ("phone sideways", 844, 390, 3)]


def on_device(s, device, page=""):
    _, w, h, scale = device
    s.set_viewport(w, h, scale=scale, mobile=True)
    s.need_touch()
    s.open(page)
    # What the page is given of the gestures (a script watching, as a test would; the
    # program's own handling is unchanged).
    s.js("""window.seen = {down: 0};
            addEventListener('pointerdown', (e) => { seen.down = e.timeStamp; }, true);""")


def held_for(s, ms):
    return s.js("return performance.now() - seen.down > arguments[0]", ms)


def page_state(s):
    return s.js("""return {scale: visualViewport.scale, x: scrollX, y: scrollY,
                           vx: visualViewport.pageLeft, vy: visualViewport.pageTop,
                           selected: String(getSelection()), menus: document.querySelectorAll('.afx-menu').length}""")


def unmoved(s, what):
    st = page_state(s)
    if (st["scale"], st["x"], st["y"], st["vx"], st["vy"]) != (1, 0, 0, 0, 0):
        raise Failure("%s moved or zoomed the page: %r" % (what, st))
    return st


def what_the_engine_is_told(s):
    """The viewport tag and the touch actions of the page and of every control: on a
    real device these decide whether a tap waits for a second one, and whether a
    double tap zooms (an emulated touch screen has no such gestures to show it)."""
    return s.js("""
        const bad = [];
        const meta = document.querySelector('meta[name=viewport]');
        const tag = meta ? meta.content.replace(/ /g, '') : '';
        if (!tag.includes('width=device-width') || !tag.includes('initial-scale=1')) bad.push('viewport ' + tag);
        const taps = ['manipulation', 'pinch-zoom', 'none'];
        // A touch action holds for the element and everything inside it.
        const tapsOnly = (el) => {
            for (; el; el = el.parentElement) if (taps.includes(getComputedStyle(el).touchAction)) return true;
            return false;
        };
        // user-select is not inherited: "auto" (Firefox's computed value) is used as the
        // parent's "none", except on an editable element.
        const userSelect = (el) => {
            for (; el; el = el.parentElement) {
                const cs = getComputedStyle(el);
                const v = cs.webkitUserSelect && cs.webkitUserSelect !== 'auto' ? cs.webkitUserSelect : cs.userSelect;
                if (v !== 'auto' || el.isContentEditable || (el.tagName === 'INPUT' && !['radio', 'checkbox', 'button'].includes(el.type)))
                    return v === 'auto' ? 'contain' : v;
            }
            return 'text';
        };
        for (const el of [document.body, ...document.querySelectorAll('.afx-window, [data-item]')]) {
            const cs = getComputedStyle(el);
            const what = el.dataset && el.dataset.id ? 'control ' + el.dataset.id : el.className || el.tagName;
            if (!tapsOnly(el)) bad.push(what + ' touch-action ' + cs.touchAction);
            if (el.closest('.afx-window') && !el.closest('.afx-edit') && userSelect(el) !== 'none')
                bad.push(what + ' user-select ' + userSelect(el));
            if (el.closest('.afx-window') && 'webkitTouchCallout' in cs && cs.webkitTouchCallout !== 'none')
                bad.push(what + ' touch callout ' + cs.webkitTouchCallout);
        }
        return bad;""")


def taps_are_clicks_and_nothing_zooms(s):
    for device in DEVICES:
        on_device(s, device)
        bad = what_the_engine_is_told(s)
        if bad:
            raise Failure("on the %s the page lets a finger do more than tap: %s" % (device[0], bad[:8]))
        # Laid out at the device's width, at its own scale.
        unmoved(s, "opening the page")
        width = s.js("return document.documentElement.clientWidth")
        if width != device[1]:
            raise Failure("on the %s the page is laid out %d wide, not %d" % (device[0], width, device[1]))
        s.tap(table(3))
        s.wait(lambda: s.text(left(1)) == "3", "table 3 after a tap on the %s" % device[0])
        # One tap, one digit: the click comes without waiting to see whether a second
        # tap follows.
        s.tap(digit(1, 5))
        s.wait(lambda: s.text(answer(1)) == "5", "one digit after a tap on the %s" % device[0])
        # Two taps in quick succession are two presses, not a zoom; three are three.
        s.tap(digit(2, 7), count=2)
        s.wait(lambda: s.text(answer(2)) == "77", "two digits after a double tap on the %s" % device[0])
        s.tap(digit(3, 1), count=3)
        s.wait(lambda: s.text(answer(3)) == "111", "three digits after three taps on the %s" % device[0])
        if s.text(answer(1)) != "5":
            raise Failure("line 1 changed to %r by taps elsewhere" % s.text(answer(1)))
        unmoved(s, "tapping the keypad on the %s" % device[0])
        # A double tap on the page beside the dialog does not zoom either.
        s.tap_at(2, 2, count=2)
        s.js("return new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))")
        unmoved(s, "a double tap beside the dialog on the %s" % device[0])
    print("ok: on a tablet and a phone, a tap is one digit, a double tap two, three taps three; nothing zooms or scrolls")


def swipes_and_drags_over_the_keypad(s):
    on_device(s, DEVICES[0])
    s.tap(table(4))
    s.wait(lambda: s.text(left(1)) == "4", "table 4 after a tap")
    # A finger that slides over the keypad presses nothing and moves nothing.
    x, y = s.center(digit(5, 2))
    s.finger_down(x, y)
    for i in range(1, 11):
        s.finger_move(x + 4 * i, y - 30 * i)
    s.finger_move(x + 40, y - 300, after=0.3)  # the finger comes to rest before it lifts: no fling
    s.finger_up()
    s.tap(digit(5, 0))
    s.wait(lambda: s.text(answer(5)) == "0", "the tap after the swipe, and the swipe itself pressing nothing")
    unmoved(s, "a swipe over the keypad")
    # Dragging from the first label of the dialog to its last, across the keypad,
    # selects no text.
    labels = s.topmost().find_elements(By.CSS_SELECTOR, ".afx-static:not([hidden])")
    (x0, y0), (x1, y1) = s.center(labels[0]), s.center(labels[-1])
    s.drag(x0, y0, x1, y1)
    st = unmoved(s, "a drag across the keypad")
    if st["selected"]:
        raise Failure("a drag across the keypad selected %r" % st["selected"][:40])
    print("ok: a swipe over the keypad moves and presses nothing; a drag across it selects no text")


def long_presses(s):
    on_device(s, DEVICES[0], "pimox.html")
    s.wait(lambda: s.js("return document.title") == "九九練習問題", "the sheet's title")
    s.tap(sheet_answer(2, 5))
    s.wait(lambda: s.focused_id() == sheet_answer(2, 5), "the answer field focused by a tap")
    s.keys("10")
    s.wait(lambda: s.text(sheet_answer(2, 5)) == "10", "10 typed after the tap")
    # A long press on a button (クリア9, of a table still empty) opens no menu and
    # selects nothing.
    x, y = s.center(SHEET_CLEAR9)
    s.finger_down(x, y)
    s.wait(lambda: held_for(s, 1000), "a finger held on クリア9 for a second")
    s.finger_up()
    st = unmoved(s, "a long press on a button")
    if st["selected"] or st["menus"]:
        raise Failure("a long press on a button selected %r and opened %d menus" % (st["selected"], st["menus"]))
    # A long press on the dialog's background opens the system menu, once, while the
    # finger is still down.
    client = s.topmost().find_element(By.CSS_SELECTOR, ".afx-client")
    x, y = s.js("const b = arguments[0].getBoundingClientRect(); return [b.left + 440, b.top + 150]", client)
    s.finger_down(x, y)
    s.wait(lambda: len(s.d.find_elements(By.CSS_SELECTOR, ".afx-menu")) == 1, "the menu under a held finger")
    s.wait(lambda: held_for(s, 1500), "the finger held on the background")
    s.finger_up()
    st = unmoved(s, "a long press on the background")
    if st["menus"] != 1 or st["selected"]:
        raise Failure("after a long press on the background: %r" % st)
    labels = [e.text.split("\n")[0] for e in s.d.find_elements(By.CSS_SELECTOR, ".afx-menu-item")]
    if not labels or labels[-1] != "バージョン情報 pimox(A)...":
        raise Failure("the menu holds %r" % labels)
    s.tap_at(3, 3)
    s.wait(lambda: not s.d.find_elements(By.CSS_SELECTOR, ".afx-menu"), "the menu closed by a tap beside it")
    if s.text(sheet_answer(2, 5)) != "10":
        raise Failure("the answer is %r after the long presses" % s.text(sheet_answer(2, 5)))
    print("ok: a long press selects nothing and opens no menu on a button, and opens the system menu on the background")


def the_answer_fields_ask_for_digits(s):
    # Every field a child types into asks a touch screen for its digit keyboard; the
    # fields the programs write (numbers, marks) ask for nothing.
    for page, typed in (("", [answer(r) for r in range(1, 10)]),
                        ("pimox.html", [sheet_answer(t, m) for t in range(2, 10) for m in range(1, 10)])):
        on_device(s, DEVICES[0], page)
        fields = s.js("""return [...document.querySelectorAll('.afx-edit')].map((e) => {
            const i = e.querySelector('input');
            return [Number(e.dataset.id), i.type, i.readOnly, i.inputMode];});""")
        asking = sorted(f[0] for f in fields if f[3] == "numeric")
        if asking != sorted(typed) or any(f[1] != "text" for f in fields) or any(f[2] for f in fields if f[3]):
            raise Failure("page %r: fields asking for digits %r, fields %r" % (page or "index.html", asking, fields[:6]))
    # Any text is still taken and judged as typed: a full-width digit committed by an
    # input method is wrong, the half-width one right.
    s.tap(sheet_answer(2, 3))
    s.wait(lambda: s.focused_id() == sheet_answer(2, 3), "the field of 2 x 3 focused by a tap")
    s.insert_text("６")
    s.wait(lambda: s.text(sheet_mark(2, 3)) == "×", "× for a full-width ６")
    if s.text(sheet_answer(2, 3)) != "６":
        raise Failure("the field holds %r, not the full-width ６" % s.text(sheet_answer(2, 3)))
    s.tap(sheet_answer(2, 4))
    s.wait(lambda: s.focused_id() == sheet_answer(2, 4), "the field of 2 x 4 focused by a tap")
    s.keys("8")
    s.wait(lambda: s.text(sheet_mark(2, 4)) == "○", "○ for 8")
    s.keys("x")
    s.wait(lambda: s.text(sheet_answer(2, 4)) == "8x" and s.text(sheet_mark(2, 4)) == "×", "a letter taken, and wrong")
    print("ok: the answer fields ask for a digit keyboard and still take any text, judged as typed")


if __name__ == "__main__":
    # Each check on an emulated device; the browser gets its own screen back after it.
    run([taps_are_clicks_and_nothing_zooms, swipes_and_drags_over_the_keypad, long_presses,
         the_answer_fields_ask_for_digits], sys.argv[1], sys.argv[2], after_each=lambda s: s.reset_device())
