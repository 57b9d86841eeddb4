#!/usr/bin/python3
"""Bytes the host sends for the drill's page in the browser AFX_WEB_ENGINE names (headless
Chromium unless it names another; tests/web/web_common.py), on a first visit
(the page, then the service worker's copy of the whole site) and on a second one (from
the worker's cache: only the browser's check of the worker's script), counted at the
loopback server of tools/web_serve.py (bodies and headers as sent, gzip'd where the
browser accepts it).

    bench/web_visits.py SITE_DIR        (tools/web-build.sh makes build-web/site)
"""
import http.server
import os
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "web"))
sys.path.insert(0, os.path.join(HERE, "..", "tools"))
import web_serve  # noqa: E402
from web_common import Session, skip_unless_browser  # noqa: E402


class Counted(web_serve.Handler):
    """The host's handler, counting what it sends: in all, and per request with the
    wall-clock time (ms) at which the request arrived."""
    sent = 0
    requests = 0
    log = []  # [arrival, bytes sent] of each request
    lock = threading.Lock()

    def send(self, body):
        out = self.wfile
        entry = [time.time() * 1000, 0]

        class Tally:
            def write(_, data):
                with Counted.lock:
                    Counted.sent += len(data)
                    entry[1] += len(data)
                return out.write(data)

            def flush(_):
                out.flush()

        self.wfile = Tally()
        with Counted.lock:
            Counted.requests += 1
            Counted.log.append(entry)
        try:
            super().send(body)
        finally:
            self.wfile = out


class LoopbackSite:
    def __init__(self, folder):
        Counted.root = folder
        web_serve.precompress(folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Counted)
        self.url = "http://127.0.0.1:%d/" % self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()


def taken():
    """(bytes, responses) the host sent since the last call."""
    with Counted.lock:
        out = (Counted.sent, Counted.requests)
        Counted.sent = Counted.requests = 0
        Counted.log = []
    return out


def sent_before(moment):
    """(bytes, responses) the host sent, since the last taken(), for the requests that
    arrived before MOMENT (wall clock, ms); the count goes on."""
    with Counted.lock:
        early = [n for arrival, n in Counted.log if arrival < moment]
    return sum(early), len(early)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    skip_unless_browser()
    site = LoopbackSite(sys.argv[1])
    s = Session(site, "/tmp")
    try:
        s.open("index.html")
        s.wait(lambda: s.js_async("const r = await navigator.serviceWorker.getRegistration();"
                                  "return !!(r && r.active && r.active.state === 'activated');"),
               "the service worker active", timeout=120)
        time.sleep(1)
        first = taken()
        s.open("index.html")
        time.sleep(1)
        second = taken()
        s.open("pimox.html")
        time.sleep(1)
        sheet = taken()
    finally:
        s.close()
        site.close()
    print("drill's page, first visit (the page, then the worker's copy of the site): %.0f KB in %d responses"
          % (first[0] / 1024, first[1]))
    print("drill's page, second visit: %.1f KB in %d responses" % (second[0] / 1024, second[1]))
    print("sheet's page after it: %.1f KB in %d responses" % (sheet[0] / 1024, sheet[1]))


if __name__ == "__main__":
    main()
