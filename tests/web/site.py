#!/usr/bin/python3
"""The site as a static host serves it (tools/web_serve.py on the loopback): every file
that the pages load is there with its type (application/wasm for the programs), the
pages' Content-Security-Policy allows only their own files (no inline script, no eval,
'wasm-unsafe-eval' for WebAssembly), and nothing in the pages, their script, style or
the programs' JavaScript names another origin or evaluates a string. Each program's
.res.idx holds the headers of its .res file and nothing else, and the host serves
ranges of a file as stored (never compressed), of the version If-Range names only.

    site.py SITE_DIR
"""
import os
import re
import struct
import sys
import urllib.error
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from web_common import Site  # noqa: E402

TYPES = {
    "index.html": "text/html", "pimox.html": "text/html", "afx-web.js": "text/javascript",
    "afx-web.css": "text/css", "pimo.js": "text/javascript", "pimox.js": "text/javascript",
    "pimo.wasm": "application/wasm", "pimox.wasm": "application/wasm",
    "pimo.res": "application/octet-stream", "pimox.res": "application/octet-stream",
    "pimo.res.idx": "application/octet-stream", "pimox.res.idx": "application/octet-stream",
    "pimo.ico": "image/x-icon", "pimox.ico": "image/x-icon",
    "afx-site.js": "text/javascript", "service-worker.js": "text/javascript",
    "pimo.webmanifest": "application/manifest+json", "pimox.webmanifest": "application/manifest+json",
    "icon-192.png": "image/png", "icon-512.png": "image/png",
    "icon-maskable-192.png": "image/png", "icon-maskable-512.png": "image/png",
    "afx-fonts.css": "text/css", "fonts/pimo-mincho.woff2": "font/woff2", "fonts/pimo-pgothic.woff2": "font/woff2",
    "fonts/IPA_Font_License_Agreement_v1.0.txt": "text/plain",
}


def policy_of(html):
    m = re.search(r'<meta http-equiv="Content-Security-Policy" content="([^"]*)">', html)
    return m.group(1) if m else None


def directory_matches(res, idx):
    """True when idx is the headers of res, one after another: each header found where
    the file holds it (after the data and padding of the one before), the last entry
    ending the file."""
    pos = i = 0
    while i < len(idx):
        size, header = struct.unpack_from("<II", idx, i)
        if header < 32 or idx[i:i + header] != res[pos:pos + header]:
            return False
        i += header
        pos += header + size
        pos += (4 - pos % 4) % 4
    return i == len(idx) > 0 and pos - len(res) in (0, 1, 2, 3)


def fetch(url, headers):
    """(status, headers, body) of a GET, without the transfer's own decoding."""
    try:
        with urllib.request.urlopen(urllib.request.Request(url, headers=headers)) as r:
            return r.status, r.headers, r.read()
    except urllib.error.HTTPError as e:
        return e.code, e.headers, e.read()


def main():
    folder = sys.argv[1]
    site = Site(folder)
    failures = []

    def check(ok, what):
        print(("ok: " if ok else "FAIL: ") + what)
        if not ok:
            failures.append(what)

    try:
        for name, expected in TYPES.items():
            with urllib.request.urlopen(site.url + name) as r:
                got = r.headers.get("Content-Type", "")
                r.read()
                check(got.split(";")[0] == expected, "%s served as %s (%s)" % (name, expected, got))
        for page in ("index.html", "pimox.html"):
            html = open(os.path.join(folder, page), encoding="utf-8").read()
            policy = policy_of(html)
            check(policy is not None, "%s carries a Content-Security-Policy" % page)
            if policy:
                directives = dict((d.split()[0], d.split()[1:]) for d in policy.split(";") if d.strip())
                check(directives.get("default-src") == ["'none'"], "%s: default-src 'none'" % page)
                check(directives.get("script-src") == ["'self'", "'wasm-unsafe-eval'"],
                      "%s: scripts only from the site, WebAssembly allowed, no eval" % page)
                check(not any("unsafe-inline" in v or v in ("*", "'unsafe-eval'") for vs in directives.values()
                              for v in vs), "%s: nothing inline, no wildcard" % page)
            check(not re.search(r"<script(?![^>]*\bsrc=)", html), "%s: no inline script" % page)
            check(not re.search(r"\son\w+=", html) and " style=" not in html, "%s: no inline handlers or styles" % page)
        for name in ("index.html", "pimox.html", "afx-site.js", "afx-web.js", "afx-web.css", "pimo.js", "pimox.js",
                     "service-worker.js", "pimo.webmanifest", "pimox.webmanifest", "afx-fonts.css"):
            text = open(os.path.join(folder, name), encoding="utf-8").read()
            check(not re.search(r"(https?:)?//[a-z0-9.-]+\.[a-z]{2,}/", text, re.I),
                  "%s names no other origin" % name)
            if name.endswith(".js"):
                check(not re.search(r"\beval\s*\(|new Function\s*\(", text), "%s evaluates no string" % name)
        for program in ("pimo", "pimox"):
            res = open(os.path.join(folder, program + ".res"), "rb").read()
            idx = open(os.path.join(folder, program + ".res.idx"), "rb").read()
            check(directory_matches(res, idx), "%s.res.idx is the directory of %s.res" % (program, program))
        # Ranges of the drill's .res file, asked as a browser does (gzip accepted).
        res = open(os.path.join(folder, "pimo.res"), "rb").read()
        url = site.url + "pimo.res"
        _, whole, _ = fetch(url, {"Accept-Encoding": "gzip"})
        status, plain, _ = fetch(url, {})
        tag = plain.get("ETag")
        check(whole.get("Content-Encoding") == "gzip" and whole.get("ETag") != tag,
              "the whole file gzip'd has an ETag of its own (%s, plain %s)" % (whole.get("ETag"), tag))
        check(fetch(url, {"If-None-Match": whole.get("ETag"), "Accept-Encoding": "gzip"})[0] == 304,
              "the gzip'd file's ETag is current (304)")
        n = len(res)
        for what, headers, want_status, want in (
                ("first bytes", {"Range": "bytes=0-31"}, 206, (0, 31)),
                ("middle", {"Range": "bytes=5000-70000"}, 206, (5000, 70000)),
                ("to the end", {"Range": "bytes=%d-" % (n - 100)}, 206, (n - 100, n - 1)),
                ("last N", {"Range": "bytes=-16"}, 206, (n - 16, n - 1)),
                ("past the end, cut", {"Range": "bytes=%d-%d" % (n - 4, n + 100)}, 206, (n - 4, n - 1)),
                ("of this version", {"Range": "bytes=64-127", "If-Range": tag}, 206, (64, 127)),
                ("of another version", {"Range": "bytes=64-127", "If-Range": '"0123"'}, 200, None),
                ("named by the gzip'd ETag", {"Range": "bytes=64-127", "If-Range": whole.get("ETag")}, 200, None),
                ("starting past the end", {"Range": "bytes=%d-" % n}, 416, None),
                ("not bytes", {"Range": "lines=1-2"}, 200, None)):
            status, h, body = fetch(url, dict(headers, **{"Accept-Encoding": "gzip"}))
            ok = status == want_status
            if want_status == 206:
                first, last = want
                ok = ok and body == res[first:last + 1] and "Content-Encoding" not in h and \
                    h.get("Content-Range") == "bytes %d-%d/%d" % (first, last, n) and h.get("ETag") == tag
            elif want_status == 200:
                ok = ok and h.get("Content-Encoding") == "gzip" and len(body) < n
            else:
                ok = ok and h.get("Content-Range") == "bytes */%d" % n
            check(ok, "range %s: %d %s" % (what, status, h.get("Content-Range")))
    finally:
        site.close()
    print("%d failed" % len(failures))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
