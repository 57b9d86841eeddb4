#!/usr/bin/python3
"""Figures of the web build, measured in headless Chromium (run by bench/web_bench.sh,
inside the private PulseAudio server of tests/fixtures/pulse-server.sh):

1. Transfer size of each page: every file it loads, gzip'd (level 6, as static hosts
   serve them) and as stored.
2. Navigation to the first painted dialog: the page's first contentful paint (the
   browser's own "first-contentful-paint" entry: the dialog's text is the first
   content each page paints), median of N loads, for the drill's page and for a
   hand-written HTML page holding the same 197 controls as plain elements placed by a
   style sheet, with no script at all (the browser's twin of bench/raw_dialog.cpp,
   written into a scratch folder from the drill's resource script), and their ratio.
3. Click on "音声" to its first sample: from the DevTools protocol's mouse release on
   "音声" of line 1 (table 7, recording 408) to the first non-silent frame that a
   recorder of the null sink's monitor reads, both on this process's monotonic clock;
   median of N runs after one warm-up. The figure includes the page's event queue, the
   program's handler, Web Audio's start, Chromium's output buffer and the sound
   server; it is above the true figure by the hand-over of the sample to this
   recorder (2 ms fragments). Recording 408 begins with 50 ms of silence, included.

    web_bench.py SITE_DIR [RUNS]
"""
import gzip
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
from web_common import DRILL, Session, Site, skip_unless_browser  # noqa: E402

PAGES = {
    "drill (index.html)": ["index.html", "afx-web.js", "afx-web.css", "pimo.js", "pimo.wasm", "pimo.res", "pimo.ico"],
    "sheet (pimox.html)": ["pimox.html", "afx-web.js", "afx-web.css", "pimox.js", "pimox.wasm", "pimox.res",
                           "pimox.ico"],
}


def sizes(site):
    print("transfer size per page (gzip -6 / as stored):")
    for page, files in PAGES.items():
        total_gz = total = 0
        parts = []
        for f in files:
            data = open(os.path.join(site, f), "rb").read()
            gz = len(gzip.compress(data, 6))
            total += len(data)
            total_gz += gz
            parts.append("%s %.0f KB" % (f, gz / 1024))
        print("  %-20s %7.0f KB / %7.0f KB   (%s)" % (page, total_gz / 1024, total / 1024, ", ".join(parts)))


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


def first_paint(s, page, runs):
    times = []
    for _ in range(runs):
        s.d.get(s.site.url + page)
        t = s.wait(lambda: s.js("const e = performance.getEntriesByName('first-contentful-paint')[0];"
                                "return e ? e.startTime : null"), "the first contentful paint of " + page)
        times.append(t)
    return statistics.median(times)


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


def click_to_sound(s, runs):
    s.d.get(s.site.url)
    s.wait(lambda: s.js("return document.documentElement.dataset.painted === '1'"), "the drill")
    s.click(DRILL["IDC_TABLE7"])
    s.wait(lambda: s.text(DRILL["IDC_LEFT1"]) == "7", "table 7")
    r = s.js("const b = document.querySelector('[data-id=\"%d\"]').getBoundingClientRect();"
             "return [b.left + b.width / 2, b.top + b.height / 2]" % DRILL["IDC_VOICE1"])
    rec = Onsets()
    figures = []
    try:
        time.sleep(2.5)
        for i in range(runs + 1):
            before = len(rec.onsets)
            point = {"x": r[0], "y": r[1], "button": "left", "clickCount": 1}
            s.cdp("Input.dispatchMouseEvent", dict(point, type="mousePressed"))
            clicked = time.monotonic()
            s.cdp("Input.dispatchMouseEvent", dict(point, type="mouseReleased"))
            end = time.monotonic() + 10
            while len(rec.onsets) == before and time.monotonic() < end:
                time.sleep(0.005)
            if len(rec.onsets) == before:
                raise SystemExit("no sound reached the sink")
            if i:
                figures.append((rec.onsets[before] - clicked) * 1000)
            time.sleep(1.8)  # the recording (1 s) and 200 ms of silence after it
    finally:
        rec.stop()
    return figures


def main():
    skip_unless_browser()
    site_dir = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 11
    sizes(site_dir)
    scratch = tempfile.mkdtemp(prefix="afx-web-bench-")
    try:
        for f in os.listdir(site_dir):
            shutil.copy(os.path.join(site_dir, f), scratch)
        count = raw_page(site_dir, os.path.join(scratch, "raw"))
        site = Site(scratch)
        s = Session(site, os.path.join(scratch, "diagnosis"))
        try:
            first_paint(s, "", 1)  # warm the caches
            first_paint(s, "raw/raw.html", 1)
            drill = first_paint(s, "", runs)
            raw = first_paint(s, "raw/raw.html", runs)
            sheet = first_paint(s, "pimox.html", runs)
            print("navigation to first painted dialog (median of %d): drill %.0f ms, hand-written page of the same "
                  "%d controls %.0f ms, ratio %.2f; sheet %.0f ms" % (runs, drill, count, raw, drill / raw, sheet))
            if os.environ.get("PULSE_SERVER"):
                f = click_to_sound(s, runs)
                print("click on 音声 to its first sample (median of %d): %.1f ms (min %.1f, max %.1f)"
                      % (len(f), statistics.median(f), min(f), max(f)))
            else:
                print("click to sound: not measured (no PULSE_SERVER; run bench/web_bench.sh)")
        finally:
            s.close()
            site.close()
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
