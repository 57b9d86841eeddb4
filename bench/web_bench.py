#!/usr/bin/python3
"""Figures of the web build in one browser engine (AFX_WEB_ENGINE, driven by
tests/web/web_common.py: headless Chromium, headless Firefox, WebKitGTK's MiniBrowser on
a private Xvfb), run by bench/web_bench.sh once per engine inside the private
PulseAudio server of tests/fixtures/pulse-server.sh. The site is served by the counting
host of bench/web_visits.py (tools/web_serve.py, gzip as static hosts serve it).

1. Navigation to the first painted dialog: from the navigation's start (the page's
   time origin) to the animation frame the page asks for once its first dialog is in
   the document (AfxWeb.firstPaint, the moment the frame that paints the dialog
   begins). Every engine gives that mark at the same step, so the engines compare; the
   engine's own "first-contentful-paint" entry is shown beside it where it has one
   (each engine stamps it at a step of its own: Chromium when the frame is presented).
   Median of N loads:
   - cold: each load in a fresh profile (empty HTTP cache, no service worker);
   - from the service worker's cache: loads of a profile the worker already serves;
   - for comparison, a hand-written HTML page holding the same 197 controls as plain
     elements placed by a style sheet (the browser's twin of bench/raw_dialog.cpp,
     written into a scratch folder from the drill's resource script), with only a
     one-line script asking for the same animation frame, from the HTTP cache; and
     the sheet's page.
2. Bytes the host sends (bodies and headers as sent, counted by the host): on a first
   visit for the requests that reached the host before the paint mark (on the page's
   clock, mapped as in 3; the worker asks for its copy of the site only after it), also
   by the browser's own account where it gives Resource Timing's transfer sizes; on the
   whole first visit (the worker's copy of the site included, once it is active); and
   on a second visit.
3. Click on a voice button to its first sample: from the mouse release on the button
   (in Chromium the DevTools protocol's mouse events, elsewhere a WebDriver pointer
   action), at the time stamp the engine gave the page's "pointerup" event, to the first
   non-silent frame that a recorder of the null sink's monitor reads. The page's clock
   (timeOrigin + now) is mapped to this process's wall clock by the quickest of five
   script round trips after each press, and half that round trip, the most the mapping
   can be wrong by, is shown; so is the release command's own round trip, which the
   figure leaves out (a WebDriver action returns well after its events). Median of N
   presses:
   - a recording not here yet, fetched from the host by range on the press (a first
     visit, before the worker serves the page): "音声" and "正解" of the nine lines of
     table 7, one press each (at most 18);
   - a recording already loaded: "音声" of line 1 of table 7 again and again;
   - the same with a finger: a tap (Chromium: the DevTools protocol's touch events on an
     emulated touch screen; Firefox: a WebDriver pointer of type touch), from the
     page's "pointerup" of type touch; not measured where the engine has no touch
     screen (WebKitGTK's WebDriver carries a finger out as the mouse).
   The figure includes the page's event queue, the program's handler, Web Audio's
   start, the engine's output buffer and the sound server; it is above the true figure
   by the hand-over of the sample to this recorder (2 ms fragments). The recordings
   begin with about 50 ms of silence, included.
4. The machine's load (the 1-minute average of /proc/loadavg, every 2 s) while it ran.

Where the engine cannot give a figure, the line says why. The last lines give each
figure again, tab-separated after "figure", for the table in docs/measurements.md, which
`web_bench.py --table LOG...` makes from the outputs of the engines.

    web_bench.py SITE_DIR [RUNS]
    web_bench.py --table LOG...
"""
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "web"))
sys.path.insert(0, HERE)
import web_common  # noqa: E402
from web_common import DRILL, Failure, Session, skip_unless_browser  # noqa: E402
from web_visits import LoopbackSite, sent_before, taken  # noqa: E402

ENGINE = web_common.ENGINE
# The figures of the table in docs/measurements.md, in its order.
FIGURES = [
    ("cold", "navigation to the painted dialog, cold (fresh profile, no worker)"),
    ("warm", "navigation to the painted dialog, from the service worker's cache"),
    ("fcp", "the engine's own first-contentful-paint entry, the cold loads"),
    ("sheet", "the sheet's page, from the worker's cache"),
    ("raw", "hand-written page of the same 197 controls, HTTP cache"),
    ("fetched", "click to the first sample, recording fetched on the press"),
    ("loaded", "click to the first sample, recording already loaded"),
    ("tapped", "a finger's tap to the first sample, recording already loaded"),
    ("usable", "bytes sent until the dialog is painted, first visit"),
    ("first", "bytes sent, whole first visit (the worker's copy included)"),
    ("second", "bytes sent, second visit"),
    ("load", "the machine's load while it ran (1-minute average)"),
]
NAMES = {"chromium": "Chromium", "firefox": "Firefox", "webkit": "WebKit"}
TABLE_7 = DRILL["IDC_TABLE7"]
VOICE = [DRILL["IDC_VOICE%d" % r] for r in range(1, 10)]      # "音声" of lines 1 to 9
CORRECT = [DRILL["IDC_CORRECT%d" % r] for r in range(1, 10)]  # "正解" of lines 1 to 9
# The paint mark of the hand-written page: the same animation frame the program's page
# asks for once its dialog is in the document.
RAW_MARK = "requestAnimationFrame(() => { window.rawPaint = performance.now(); });\n"


def raw_page(folder):
    """The drill's 197 controls as a static page, at the desktop's base units 11 x 23."""
    rc = open(os.path.join(HERE, "..", "voice_drill", "res", "pimo.rc"), encoding="utf-8").read()
    controls = re.findall(r'CONTROL\s+"([^"]*)",\s*(\w+),\s*(\w+),\s*([^,]+),\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)', rc)
    css = ["body{margin:0;background:#3a6ea5}",
           "#d{position:absolute;left:0;top:0;width:%dpx;height:%dpx;background:#d4d0c8;"
           "font:21px 'IPAMincho',serif}" % (370 * 11 // 4, 275 * 23 // 8),
           "#d>*{position:absolute;box-sizing:border-box;margin:0;font:inherit}"]
    html = ['<!DOCTYPE html><html lang="ja"><head><meta charset="utf-8"><title>raw</title>'
            '<link rel="stylesheet" href="raw.css"></head><body><div id="d">']
    for n, (text, _id, cls, style, x, y, cx, cy) in enumerate(controls):
        x, y, cx, cy = int(x) * 11 // 4, int(y) * 23 // 8, int(cx) * 11 // 4, int(cy) * 23 // 8
        css.append("#c%d{left:%dpx;top:%dpx;width:%dpx;height:%dpx}" % (n, x, y, cx, cy))
        if cls == "CLS_EDIT":
            html.append('<input id="c%d" type="text" value="%s">' % (n, text))
        elif cls == "CLS_STATIC":
            html.append('<div id="c%d">%s</div>' % (n, text))
        elif "BS_GROUPBOX" in style:
            html.append('<fieldset id="c%d"><legend>%s</legend></fieldset>' % (n, text))
        elif "RADIO" in style:
            html.append('<label id="c%d"><input type="radio">%s</label>' % (n, text))
        else:
            html.append('<button id="c%d" type="button">%s</button>' % (n, text))
    html.append('</div><script src="raw.js"></script></body></html>')
    os.makedirs(folder, exist_ok=True)
    open(os.path.join(folder, "raw.html"), "w", encoding="utf-8").write("".join(html))
    open(os.path.join(folder, "raw.css"), "w").write("\n".join(css))
    open(os.path.join(folder, "raw.js"), "w").write(RAW_MARK)
    return len(controls)


class Load:
    """The machine's load while the benchmark runs: the 1-minute average, every 2 s."""

    def __init__(self):
        self.samples = []
        self.done = threading.Event()
        threading.Thread(target=self.sample, daemon=True).start()

    def sample(self):
        while True:
            with open("/proc/loadavg") as f:
                self.samples.append(float(f.read().split()[0]))
            if self.done.wait(2):
                return

    def stop(self):
        self.done.set()
        xs = self.samples
        return "load %.0f to %.0f (median %.0f) on %d cores" % (min(xs), max(xs), statistics.median(xs), os.cpu_count())


def load_and_mark(s, page, mark):
    """Navigates to PAGE and returns its paint mark (ms after the navigation's start)."""
    s.d.get(s.site.url + page)
    return s.wait(lambda: s.js("return %s || null" % mark), "the paint mark of " + (page or "the drill's page"))


def drill(s):
    return load_and_mark(s, "", "globalThis.AfxWeb && AfxWeb.firstPaint")


def contentful_paint(s):
    """The engine's own first-contentful-paint entry of the page shown, or None when the
    engine gives none (a page painted long ago has it at once where there is one)."""
    end = time.monotonic() + 3
    while time.monotonic() < end:
        t = s.js("const e = performance.getEntriesByName('first-contentful-paint')[0]; return e ? e.startTime : null")
        if t is not None:
            return t
        time.sleep(0.1)
    return None


def has_worker(s):
    """Why the engine gives the page no service worker, or None when it does."""
    return s.js("if (!window.isSecureContext) return 'the page is not a secure context';"
                "if (!('serviceWorker' in navigator)) return 'navigator.serviceWorker is missing';"
                "return null;")


def worker_active(s):
    s.wait(lambda: s.js_async("const r = await navigator.serviceWorker.getRegistration();"
                              "return !!(r && r.active && r.active.state === 'activated');"),
           "the service worker active", timeout=120)


def controlled(s):
    return s.js("return !!navigator.serviceWorker.controller")


class Onsets:
    """A recorder of the monitor that notes when sound starts after at least 200 ms of
    silence, on the wall clock (ms), which the page's clock is mapped to."""

    def __init__(self):
        self.proc = subprocess.Popen(["parec", "-d", "test.monitor", "--format=s16le", "--channels=2",
                                      "--rate=11025", "--latency-msec=2"], stdout=subprocess.PIPE, bufsize=0)
        self.onsets = []
        self.silent = 0
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        while True:
            chunk = self.proc.stdout.read(44)
            if not chunk:
                return
            now = time.time() * 1000
            for i in range(0, len(chunk) - 3, 4):
                if chunk[i:i + 4] == b"\0\0\0\0":
                    self.silent += 1
                    continue
                if self.silent >= 2205:
                    self.onsets.append(now)
                self.silent = 0

    def stop(self):
        self.proc.terminate()
        self.proc.wait(5)


# Notes when each pointer release (a mouse's or a finger's, with its type) reached the
# page, on the page's clock (the engine's own event time stamp); the figures start there, since a WebDriver action returns a while
# after its events were dispatched (over 300 ms in Firefox and WebKit on a busy machine).
# One listener per page, however often the list is started again.
WATCH_RELEASES = ("window.afxBenchUps = [];"
                  "if (!window.afxBenchWatching) {"
                  "  window.afxBenchWatching = true;"
                  "  document.addEventListener('pointerup', (e) => {"
                  "    window.afxBenchUps.push([performance.timeOrigin + e.timeStamp, e.pointerType]); }, true); }")


def page_clock(s):
    """(offset, error): what to add to a time on the page's clock (timeOrigin + now, in
    ms) for the wall clock of this process, from the quickest of five round trips, and
    half that round trip, the most the offset can be wrong by."""
    best = None
    for _ in range(5):
        before = time.time() * 1000
        page = s.js("return performance.timeOrigin + performance.now()")
        after = time.time() * 1000
        if best is None or after - before < 2 * best[1]:
            best = ((before + after) / 2 - page, (after - before) / 2)
    return best


def release_on(s, x, y, finger=False):
    """A mouse press and release at a point of the viewport, or with FINGER a tap; returns
    how long the release's command took, in ms. In Chromium the DevTools protocol's mouse
    events (as the figures measured before), elsewhere one WebDriver pointer action."""
    if finger:
        s.finger_down(x, y)
        # Lifted 50 ms later, stamped with the moment it is sent (the engine takes the
        # touch events' own time stamps).
        time.sleep(0.05)
        sent = time.monotonic()
        s.finger_up(0)
    elif s.engine == "chromium":
        point = {"x": x, "y": y, "button": "left", "clickCount": 1}
        s.cdp("Input.dispatchMouseEvent", dict(point, type="mousePressed"))
        sent = time.monotonic()
        s.cdp("Input.dispatchMouseEvent", dict(point, type="mouseReleased"))
    else:
        sent = time.monotonic()
        s.click_point(x, y)
    return (time.monotonic() - sent) * 1000


def press(s, rec, cid, notes, finger=False):
    """Mouse release (or a finger's) on control cid (the page's time stamp of it) to the first onset at
    the sink, in ms, or None when no sound reached the sink within 10 s; waits until the
    recording has ended and 200 ms of silence followed. NOTES gathers the release
    command's round trip and the clock mapping's error."""
    r = s.js("const b = document.querySelector('[data-id=\"%d\"]').getBoundingClientRect();"
             "return [b.left + b.width / 2, b.top + b.height / 2]" % cid)
    before = len(rec.onsets)
    ups = s.js("return window.afxBenchUps.length")
    notes["trip"].append(release_on(s, r[0], r[1], finger))
    end = time.monotonic() + 10
    while len(rec.onsets) == before and time.monotonic() < end:
        time.sleep(0.002)
    if len(rec.onsets) == before:
        # A sound that comes even later must not pass for the next press's.
        while len(rec.onsets) == before and time.monotonic() < end + 5:
            time.sleep(0.05)
        time.sleep(1.9)
        return None
    time.sleep(1.9)  # the longest recording (1.6 s) and 200 ms of silence after it
    seen = s.js("return window.afxBenchUps.slice(%d)" % ups)
    kind = "touch" if finger else "mouse"
    released = [t for t, k in seen if k == kind]
    if len(released) != 1:
        raise Failure("the page saw %d releases of a %s pointer for one press (all: %s)" % (len(released), kind, seen))
    offset, error = page_clock(s)
    notes["error"].append(error)
    return rec.onsets[before] - (released[0] + offset)


def table(s, cid, number):
    s.click(cid)
    s.wait(lambda: s.text(DRILL["IDC_LEFT1"]) == number, "table " + number)


def spread(xs):
    return "%.0f ms (min %.0f, max %.0f)" % (statistics.median(xs), min(xs), max(xs))


def answers(n):
    return "%d response%s" % (n, "" if n == 1 else "s")


def short(xs):
    """A median and its spread for the table: "123 ms (98–140, n 5)"."""
    return "%.0f ms (%.0f–%.0f, n %d)" % (statistics.median(xs), min(xs), max(xs), len(xs))


def sounds(s, cids, what, skip=0, finger=False):
    """Release to onset of each press of CIDS but the first SKIP (with FINGER, taps), as
    the table's entry."""
    if finger and not s.touch_screen(True):
        print("%s: not measured (the engine has no touch screen)" % what)
        return "not measured: no touch screen in this engine's WebDriver"
    rec = Onsets()
    notes = {"trip": [], "error": []}
    try:
        time.sleep(2.5)
        s.js(WATCH_RELEASES)
        table(s, TABLE_7, "7")
        each = [press(s, rec, cid, notes, finger) for cid in cids][skip:]
    finally:
        rec.stop()
        if finger:
            s.touch_screen(False)
    got = [t for t in each if t is not None]
    lost = "" if len(got) == len(each) else "; %d of %d presses gave no sound within 10 s" % (len(each) - len(got), len(each))
    if not got:
        print("%s: not measured (no press gave sound within 10 s)" % what)
        return "not measured: no press gave sound within 10 s"
    print("%s (median of %d%s): %s%s; the page's clock read within %s, the release's command took %s"
          % (what, len(got), ", the first press left out" if skip else "", spread(got), lost,
             spread(notes["error"]), spread(notes["trip"])))
    return short(got) + lost


def engine_figures(name, site, runs, sound, diagnosis):
    row = {}
    print("== %s" % name)
    # Cold loads, each in a fresh profile; the last profile stays for the rest.
    cold, fcp, usable, own = [], [], [], []
    for i in range(runs):
        s = Session(site, diagnosis)
        taken()  # what the browser fetched on its own while starting
        try:
            cold.append(drill(s))
        except BaseException:
            s.close()
            raise
        # The requests that reached the host before the paint mark: the worker asks for
        # its copy of the site only once the dialog is painted.
        offset, _ = page_clock(s)
        painted_at = s.js("return performance.timeOrigin + AfxWeb.firstPaint") + offset
        fcp.append(contentful_paint(s))
        sent = sent_before(painted_at)
        # What the page itself loaded until its dialog was painted, by the browser's own
        # account (the worker starts its copy of the site at that moment): an engine
        # without transfer sizes gives 0 for each.
        own.append(s.js("const t = AfxWeb.firstPaint;"
                        "const es = performance.getEntriesByType('navigation').concat("
                        "  performance.getEntriesByType('resource').filter((e) => e.responseEnd <= t));"
                        "return [es.reduce((n, e) => n + (e.transferSize || 0), 0), es.length];"))
        usable.append(sent)
        if i < runs - 1:
            s.close()
    print("navigation to the first painted dialog, cold (median of %d): %s" % (runs, spread(cold)))
    row["cold"] = short(cold)
    if None in fcp:
        print("the engine's first-contentful-paint entry: not given (no paint timing)")
        row["fcp"] = "not given (no paint timing)"
    else:
        print("the engine's first-contentful-paint entry, the same loads: %s" % spread(fcp))
        row["fcp"] = short(fcp)
    sent = sorted(usable)[len(usable) // 2]
    print("bytes the host sent until the dialog was painted, first visit (median of %d): %.0f KB in %s"
          " (the requests that reached it before the paint mark)" % (runs, sent[0] / 1024, answers(sent[1])))
    row["usable"] = "%.0f KB (%s)" % (sent[0] / 1024, answers(sent[1]))
    mine = own[-1]
    if mine[0]:
        print("the same by the browser's own account (last load): %.0f KB in %s" % (mine[0] / 1024, answers(mine[1])))
    else:
        print("the same by the browser's own account: not given (no transfer sizes in Resource Timing)")
    try:
        if sound:
            row["fetched"] = sounds(s, (VOICE + CORRECT)[:runs], "click to the first sample, a recording fetched on the press")
        else:
            row["fetched"] = row["loaded"] = "not measured: no PULSE_SERVER (run bench/web_bench.sh)"
            print("click to sound: not measured (no PULSE_SERVER; run bench/web_bench.sh)")
        why = has_worker(s)
        if why is None:
            try:
                worker_active(s)
            except Failure as e:
                why = str(e)
        if why:
            print("service worker: none (%s); the second visits below come from the HTTP cache" % why)
        time.sleep(1)
        first = taken()
        print("bytes of the whole first visit (the worker's copy of the site included): %.0f KB in %s"
              % (first[0] / 1024, answers(first[1])))
        row["first"] = "%.0f KB (%s)" % (first[0] / 1024, answers(first[1]))
        warm = [drill(s) for _ in range(runs)]
        served = controlled(s) if why is None else False
        time.sleep(1)
        second = taken()
        if served:
            print("navigation to the first painted dialog from the worker's cache (median of %d): %s"
                  % (runs, spread(warm)))
            row["warm"] = short(warm)
        else:
            why = why or "the page was not controlled by the worker"
            print("navigation to the first painted dialog, no worker (%s), from the HTTP cache (median of %d): %s"
                  % (why, runs, spread(warm)))
            row["warm"] = "no worker (%s); HTTP cache: %s" % (why, short(warm))
        print("bytes of a second visit: %.1f KB in %s (%d loads)" % (second[0] / 1024, answers(second[1]), runs))
        row["second"] = "%.1f KB (%s, %d loads)" % (second[0] / 1024, answers(second[1]), runs)
        sheet = [load_and_mark(s, "pimox.html", "globalThis.AfxWeb && AfxWeb.firstPaint") for _ in range(runs)]
        print("the sheet's page, %s (median of %d): %s"
              % ("from the worker's cache" if served else "from the HTTP cache", runs, spread(sheet)))
        row["sheet"] = short(sheet) if served else "HTTP cache: " + short(sheet)
        load_and_mark(s, "raw/raw.html", "window.rawPaint")
        raw = [load_and_mark(s, "raw/raw.html", "window.rawPaint") for _ in range(runs)]
        print("a hand-written page of the same controls, from the HTTP cache (median of %d): %s"
              % (runs, spread(raw)))
        row["raw"] = short(raw)
        if sound:
            drill(s)
            # The first press may still fetch it.
            row["loaded"] = sounds(s, [VOICE[0]] * (runs + 1), "click to the first sample, a recording already loaded", 1)
            row["tapped"] = sounds(s, [VOICE[0]] * (runs + 1),
                                   "a finger's tap to the first sample, a recording already loaded", 1, finger=True)
    finally:
        s.close()
    return row


def main():
    skip_unless_browser()
    site_dir = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 11
    name = NAMES[ENGINE]
    load = Load()
    scratch = tempfile.mkdtemp(prefix="afx-web-bench-")
    try:
        shutil.copytree(site_dir, scratch, dirs_exist_ok=True)
        raw_page(os.path.join(scratch, "raw"))
        site = LoopbackSite(scratch)
        try:
            row = engine_figures(name, site, runs, bool(os.environ.get("PULSE_SERVER")),
                                 os.path.join(site_dir, "..", "diagnosis", "bench-" + ENGINE))
        finally:
            site.close()
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    row["load"] = load.stop()
    print("the machine while it ran: %s" % row["load"])
    for key, _ in FIGURES:
        print("figure\t%s\t%s\t%s" % (name, key, row.get(key, "not measured")))


def readme_table(logs):
    """The table of docs/measurements.md from the "figure" lines of each engine's output: a column per
    engine, a line per figure."""
    got = {}
    engines = []
    for log in logs:
        seen = False
        for line in open(log, encoding="utf-8"):
            parts = line.rstrip("\n").split("\t")
            if len(parts) == 4 and parts[0] == "figure":
                seen = True
                if parts[1] not in engines:
                    engines.append(parts[1])
                got[parts[1], parts[2]] = parts[3]
        if not seen:  # an engine that is not installed, or whose run failed
            name = NAMES.get(os.path.basename(log), os.path.basename(log))
            engines.append(name)
            for key, _ in FIGURES:
                got[name, key] = "not measured: the run gave no figures (see its output)"
    print("| figure (median, min–max, n loads or presses) | %s |" % " | ".join(engines))
    print("|---|%s" % ("---|" * len(engines)))
    for key, label in FIGURES:
        print("| %s | %s |" % (label, " | ".join(got.get((e, key), "not measured") for e in engines)))


if __name__ == "__main__":
    if sys.argv[1:2] == ["--table"]:
        readme_table(sys.argv[2:])
    else:
        main()
