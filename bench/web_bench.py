#!/usr/bin/python3
"""Figures of the web build, per browser engine (headless Chromium; the other engines
where tests/web/web_common.py can drive them), run by bench/web_bench.sh inside the
private PulseAudio server of tests/fixtures/pulse-server.sh. The site is served by the
counting host of bench/web_visits.py (tools/web_serve.py, gzip as static hosts serve it).

1. Navigation to the first painted dialog: the page's first contentful paint (the
   browser's own "first-contentful-paint" entry: the dialog's text is the first
   content each page paints), median of N loads:
   - cold: each load in a fresh profile (empty HTTP cache, no service worker);
   - from the service worker's cache: loads of a profile the worker already serves;
   - for comparison, a hand-written HTML page holding the same 197 controls as plain
     elements placed by a style sheet, with no script at all (the browser's twin of
     bench/raw_dialog.cpp, written into a scratch folder from the drill's resource
     script), from the HTTP cache; and the sheet's page.
2. Bytes the host sends (bodies and headers as sent): on a first visit until the dialog
   is painted, on the whole first visit (the worker's copy of the site included, once it
   is active) and on a second visit.
3. Click on a voice button to its first sample: from the DevTools protocol's mouse
   release on the button to the first non-silent frame that a recorder of the null
   sink's monitor reads, both on this process's monotonic clock; median of N presses:
   - a recording not here yet, fetched from the host by range on the press (a first
     visit, before the worker serves the page): "音声" and "正解" of the nine lines of
     table 7, one press each (at most 18);
   - a recording already loaded: "音声" of line 1 of table 7 again and again.
   The figure includes the page's event queue, the program's handler, Web Audio's
   start, Chromium's output buffer and the sound server; it is above the true figure by
   the hand-over of the sample to this recorder (2 ms fragments). The recordings begin
   with about 50 ms of silence, included.

    web_bench.py SITE_DIR [RUNS]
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
from web_common import DRILL, Session, skip_unless_browser  # noqa: E402
from web_visits import LoopbackSite, taken  # noqa: E402

TABLE_7 = DRILL["IDC_TABLE7"]
VOICE = [DRILL["IDC_VOICE%d" % r] for r in range(1, 10)]      # "音声" of lines 1 to 9
CORRECT = [DRILL["IDC_CORRECT%d" % r] for r in range(1, 10)]  # "正解" of lines 1 to 9


def raw_page(site, folder):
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
    html.append("</div></body></html>")
    os.makedirs(folder, exist_ok=True)
    open(os.path.join(folder, "raw.html"), "w", encoding="utf-8").write("".join(html))
    open(os.path.join(folder, "raw.css"), "w").write("\n".join(css))
    return len(controls)


def first_paint(s, page):
    s.d.get(s.site.url + page)
    return s.wait(lambda: s.js("const e = performance.getEntriesByName('first-contentful-paint')[0];"
                               "return e ? e.startTime : null"), "the first contentful paint of " + page)


def painted(s):
    s.wait(lambda: s.js("return document.documentElement.dataset.painted === '1'"), "the dialog painted")


def worker_active(s):
    s.wait(lambda: s.js_async("const r = await navigator.serviceWorker.getRegistration();"
                              "return !!(r && r.active && r.active.state === 'activated' && "
                              "navigator.serviceWorker.controller !== undefined);"),
           "the service worker active", timeout=120)


class Onsets:
    """A recorder of the monitor that notes when sound starts after at least 200 ms of
    silence."""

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
            now = time.monotonic()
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


class NoSound(Exception):
    pass


def press(s, rec, cid):
    """Mouse release on control cid to the first onset at the sink, in ms; waits until
    the recording has ended and 200 ms of silence followed."""
    r = s.js("const b = document.querySelector('[data-id=\"%d\"]').getBoundingClientRect();"
             "return [b.left + b.width / 2, b.top + b.height / 2]" % cid)
    before = len(rec.onsets)
    point = {"x": r[0], "y": r[1], "button": "left", "clickCount": 1}
    s.cdp("Input.dispatchMouseEvent", dict(point, type="mousePressed"))
    s.cdp("Input.dispatchMouseEvent", dict(point, type="mouseReleased"))
    clicked = time.monotonic()
    end = clicked + 10
    while len(rec.onsets) == before and time.monotonic() < end:
        time.sleep(0.002)
    if len(rec.onsets) == before:
        raise NoSound("no sound reached the sink within 10 s")
    time.sleep(1.9)  # the longest recording (1.6 s) and 200 ms of silence after it
    return (rec.onsets[before] - clicked) * 1000


def table(s, cid, number):
    s.click(cid)
    s.wait(lambda: s.text(DRILL["IDC_LEFT1"]) == number, "table " + number)


def median(xs):
    return "%.0f ms (min %.0f, max %.0f)" % (statistics.median(xs), min(xs), max(xs))


def engine_figures(name, open_session, site, runs, sound):
    print("== %s" % name)
    # Cold loads, each in a fresh profile; the last profile stays for the rest.
    cold = []
    for i in range(runs):
        s = open_session(site)
        taken()  # the visits before this one
        cold.append(first_paint(s, ""))
        painted(s)
        # What the page itself loaded until its dialog was painted, by the browser's own
        # account (the worker starts its copy of the site at that moment).
        usable = s.js("const t = AfxWeb.firstPaint;"
                      "const es = performance.getEntriesByType('navigation').concat("
                      "  performance.getEntriesByType('resource').filter((e) => e.responseEnd <= t));"
                      "return [es.reduce((n, e) => n + e.transferSize, 0), es.length];")
        if i < runs - 1:
            s.close()
    print("navigation to the first painted dialog, cold (median of %d): %s" % (runs, median(cold)))
    print("bytes the page loaded until its dialog was painted, first visit: %.0f KB in %d responses"
          % (usable[0] / 1024, usable[1]))
    try:
        fetched = []
        if sound:
            rec = Onsets()
            try:
                time.sleep(2.5)
                table(s, TABLE_7, "7")
                for cid in (VOICE + CORRECT)[:runs]:
                    fetched.append(press(s, rec, cid))
            except NoSound as e:
                print("click to the first sample: not measured (%s)" % e)
                sound = False
            finally:
                rec.stop()
        worker_active(s)
        time.sleep(1)
        first = taken()
        print("bytes of the whole first visit (the worker's copy of the site included): %.0f KB in %d responses"
              % (first[0] / 1024, first[1]))
        cached = [first_paint(s, "") for _ in range(runs)]
        painted(s)
        time.sleep(1)
        second = taken()
        print("navigation to the first painted dialog from the worker's cache (median of %d): %s"
              % (runs, median(cached)))
        print("bytes of a second visit: %.1f KB in %d responses (%d loads)" % (second[0] / 1024, second[1], runs))
        sheet = [first_paint(s, "pimox.html") for _ in range(runs)]
        print("the sheet's page from the worker's cache (median of %d): %s" % (runs, median(sheet)))
        first_paint(s, "raw/raw.html")
        raw = [first_paint(s, "raw/raw.html") for _ in range(runs)]
        print("a hand-written page of the same controls, from the HTTP cache (median of %d): %s"
              % (runs, median(raw)))
        if sound:
            print("click to the first sample, a recording fetched on the press (median of %d): %s"
                  % (len(fetched), median(fetched)))
            first_paint(s, "")
            painted(s)
            rec = Onsets()
            try:
                time.sleep(2.5)
                table(s, TABLE_7, "7")
                loaded = [press(s, rec, VOICE[0]) for _ in range(runs + 1)][1:]
            except NoSound as e:
                loaded = None
                print("click to the first sample, a recording already loaded: not measured (%s)" % e)
            finally:
                rec.stop()
            if loaded:
                print("click to the first sample, a recording already loaded (median of %d): %s"
                      % (len(loaded), median(loaded)))
        else:
            print("click to sound: not measured (no PULSE_SERVER; run bench/web_bench.sh)")
    finally:
        s.close()


def main():
    skip_unless_browser()
    site_dir = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 11
    scratch = tempfile.mkdtemp(prefix="afx-web-bench-")
    try:
        shutil.copytree(site_dir, scratch, dirs_exist_ok=True)
        raw_page(site_dir, os.path.join(scratch, "raw"))
        site = LoopbackSite(scratch)
        diagnosis = os.path.join(scratch, "diagnosis")
        engines = [("Chromium", lambda site: Session(site, diagnosis))]
        try:
            for name, open_session in engines:
                engine_figures(name, open_session, site, runs, bool(os.environ.get("PULSE_SERVER")))
        finally:
            site.close()
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
