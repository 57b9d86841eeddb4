#!/usr/bin/python3
"""The drill's first visit is light: a host that holds back every response carrying recordings (a range of pimo.res over a
recording, or the whole file) still gives a page that opens and works: the table and
digit buttons answer, and the bytes sent until then, counted at the host, are far
below the 7 MB of recordings. A recording's button then asks for that recording alone
(one range of pimo.res, exactly its bytes); its handler waits for it and plays it,
and a click made meanwhile is handled afterwards. The page's Web Audio is a stand-in
that notes the samples it is given and ends each sound at once (sound.py plays to a
sound server): they are the recording's own, sample for sample. Once the host lets the recordings go, the
service worker copies the site, taking what the page loaded from the browser's cache:
the program and the recordings are sent once in the visit; a second visit sends next
to nothing.

    weight.py SITE_DIR DIAGNOSIS_DIR
"""
import http.server
import os
import struct
import sys
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
import web_serve  # noqa: E402
from web_common import DRILL, TIMEOUT, Failure, Session, skip_unless_browser  # noqa: E402

TABLE_7, VOICE_1, RECORDING_408 = DRILL["IDC_TABLE7"], DRILL["IDC_VOICE1"], 408
FAR_BELOW = 1 << 20  # bytes: a seventh of the recordings
DUPLICATES = 32 << 10  # bytes the browser may fetch twice on its own (the page's icon)


def answer(r): return DRILL["IDC_ANSWER%d" % r]
def digit(r, d): return DRILL["IDC_DIGIT%d_%d" % (r, d)]


# Web Audio as the page sees it, noting each sound's samples (a hash of their 16-bit
# values, interleaved) and ending it at once.
FAKE_AUDIO = """
window.AudioContext = class {
  constructor() { this.state = "running"; this.destination = {}; window.afxPlayed = []; }
  resume() { return Promise.resolve(); }
  createBuffer(channels, frames, rate) {
    const data = Array.from({ length: channels }, () => new Float32Array(frames));
    return { channels, frames, rate, getChannelData: (c) => data[c], data };
  }
  createBufferSource() {
    const source = { connect() {}, start() {
      const b = source.buffer;
      let h = 0;
      for (let i = 0; i < b.frames; ++i)
        for (let c = 0; c < b.channels; ++c) h = (h * 31 + Math.round(b.data[c][i] * 32768)) >>> 0;
      window.afxPlayed.push([b.channels, b.frames, b.rate, h]);
      setTimeout(() => source.onended && source.onended(), 0);
    } };
    return source;
  }
};
"""


def wave_hash(image):
    """[channels, frames, rate, hash] of a 16-bit PCM WAVE image, as FAKE_AUDIO notes it."""
    pos, channels, rate = 12, None, None
    while pos + 8 <= len(image):
        cid, n = image[pos:pos + 4], struct.unpack_from("<I", image, pos + 4)[0]
        if cid == b"fmt ":
            channels, rate = struct.unpack_from("<HI", image, pos + 10)
        if cid == b"data":
            values = struct.unpack_from("<%dh" % (n // 2), image, pos + 8)
            h = 0
            for v in values:
                h = (h * 31 + v) % (1 << 32)
            return [channels, len(values) // channels, rate, h]
        pos += 8 + n + (n & 1)
    raise SystemExit("no data chunk")


def recordings(res):
    """{id: (first, last)}: where each "SOUND" entry's data lies in the .res file."""
    spans = {}
    pos = 0
    while pos + 32 <= len(res):
        size, header = struct.unpack_from("<II", res, pos)
        h = res[pos + 8:pos + header]
        if h[:12] == "SOUND\0".encode("utf-16-le") and struct.unpack_from("<H", h, 12)[0] == 0xFFFF:
            spans[struct.unpack_from("<H", h, 14)[0]] = (pos + header, pos + header + size - 1)
        pos += header + size
        pos += (4 - pos % 4) % 4
    return spans


class Host(web_serve.Handler):
    """web_serve's handler, counting what it sends and holding back what carries a
    recording until the test lets it go."""
    lock = threading.Lock()
    log = []             # [path, Range header, status, bytes sent, carries recordings]
    released = threading.Event()        # the ranges over recordings
    released_whole = threading.Event()  # the whole file (the worker's copy), let go later
    held = []            # requests waiting: [path, Range header]
    spans = {}

    def carries_recordings(self, path):
        if path != "/pimo.res":
            return False
        wanted = self.headers.get("Range")
        span = web_serve.byte_range(wanted, 1 << 62) if wanted else None
        if not isinstance(span, tuple):
            return True  # the whole file
        first, last = span
        return any(first <= b and a <= last for a, b in Host.spans.values())

    def send(self, body):
        path = self.path.split("?", 1)[0]
        entry = [path, self.headers.get("Range"), None, 0, self.carries_recordings(path)]
        if entry[4]:
            with Host.lock:
                Host.held.append(entry)
            (Host.released if entry[1] else Host.released_whole).wait(4 * TIMEOUT)
        out = self.wfile
        status = []
        send_response = self.send_response

        def respond(code, message=None):
            status.append(code)
            send_response(code, message)

        class Tally:
            def write(_, data):
                with Host.lock:
                    entry[3] += len(data)
                return out.write(data)

            def flush(_):
                out.flush()

        self.wfile = Tally()
        self.send_response = respond
        try:
            super().send(body)
        finally:
            self.wfile = out
            del self.send_response
            entry[2] = status[0] if status else None
            with Host.lock:
                Host.log.append(entry)


class LoopbackSite:
    def __init__(self, folder):
        Host.root = folder
        web_serve.precompress(folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Host)
        self.url = "http://127.0.0.1:%d/" % self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        Host.released.set()
        Host.released_whole.set()
        self.server.shutdown()


def sent():
    with Host.lock:
        return sum(e[3] for e in Host.log)


def main():
    folder, diagnosis = sys.argv[1], sys.argv[2]
    skip_unless_browser()
    res = open(os.path.join(folder, "pimo.res"), "rb").read()
    Host.spans = recordings(res)
    if len(Host.spans) != 174:
        raise SystemExit("%d recordings in pimo.res, not 174" % len(Host.spans))
    site = LoopbackSite(folder)
    s = Session(site, diagnosis)
    s.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": FAKE_AUDIO})
    failed = []

    def check(ok, what):
        print(("ok: " if ok else "FAIL: ") + what)
        if not ok:
            failed.append(what)

    try:
        # The page opens and its table and digit buttons work with no recording here.
        s.open()
        s.click(TABLE_7)
        s.wait(lambda: s.text(DRILL["IDC_LEFT1"]) == "7", "table 7 with the recordings held back")
        s.click(digit(6, 4))
        s.wait(lambda: s.text(answer(6)) == "4", "a digit with the recordings held back")
        recorded = [e for e in Host.log if e[4]]
        before = sent()
        check(not recorded and before < FAR_BELOW,
              "the drill works before any recording arrived: %.0f KB sent until then, %d responses of "
              "pimo.res with recordings held back" % (before / 1024, len(Host.held)))

        # "音声" of line 1 asks for recording 408 alone; its handler waits for it.
        first, last = Host.spans[RECORDING_408]
        asked = "bytes=%d-%d" % (first, last)
        s.click(VOICE_1)
        s.wait(lambda: any(e[0] == "/pimo.res" and e[1] == asked for e in Host.held), "the range of recording 408")
        s.click(digit(1, 5))
        waiting = s.text(answer(1)) == "" and not s.js("return window.afxPlayed && afxPlayed.length")
        Host.released.set()
        s.wait(lambda: s.text(answer(1)) == "5", "the click made meanwhile")
        fetched = [e for e in Host.log if e[1] == asked]
        size = last - first + 1
        played = s.js("return window.afxPlayed")
        check(waiting and fetched and fetched[0][2] == 206 and size < fetched[0][3] < size + 4096,
              "音声 fetched recording 408 alone (%s: %s), then took the click made meanwhile"
              % (asked, fetched[0][2] if fetched else "not sent"))
        check(played == [wave_hash(res[first:last + 1])],
              "what the page played is recording 408, sample for sample (%s)" % played)

        # The service worker copies the rest; nothing is sent whole twice.
        Host.released_whole.set()
        s.wait(lambda: s.js_async("const r = await navigator.serviceWorker.getRegistration();"
                                  "return !!(r && r.active && r.active.state === 'activated');"),
               "the service worker active", timeout=4 * TIMEOUT)
        with Host.lock:
            whole = {}
            for path, _, status, n, _ in Host.log:
                if status == 200:
                    whole.setdefault(path, []).append(n)
            total = sum(e[3] for e in Host.log)
        # The browser fetches the page's icon on its own schedule, which may cross the
        # worker's copy of it; nothing larger may come twice.
        twice = {p: n for p, n in whole.items() if len(n) > 1}
        again = sum(sum(n[1:]) for n in twice.values())
        check(again < DUPLICATES and not any(p.startswith("/pimo.") and not p.endswith(".ico") for p in twice),
              "the first visit sent the program and the recordings once (%.0f KB in all; sent twice: %s)"
              % (total / 1024, twice or "nothing"))
        with Host.lock:
            Host.log.clear()
        s.open()
        again = sent()
        check(again < 16 * 1024, "a second visit sent %.1f KB" % (again / 1024))
    except Failure as e:
        failed.append(str(e))
        print("FAIL: %s" % e)
    finally:
        s.close()
        site.close()
    print("%d failed" % len(failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
