#!/usr/bin/python3
"""The site as a static host serves it (tools/web_serve.py on the loopback): every file
that the pages load is there with its type (application/wasm for the programs), the
pages' Content-Security-Policy allows only their own files (no inline script, no eval,
'wasm-unsafe-eval' for WebAssembly), and nothing in the pages, their script, style or
the programs' JavaScript names another origin or evaluates a string.

    site.py SITE_DIR
"""
import os
import re
import sys
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from web_common import Site  # noqa: E402

TYPES = {
    "index.html": "text/html", "pimox.html": "text/html", "afx-web.js": "text/javascript",
    "afx-web.css": "text/css", "pimo.js": "text/javascript", "pimox.js": "text/javascript",
    "pimo.wasm": "application/wasm", "pimox.wasm": "application/wasm",
    "pimo.res": "application/octet-stream", "pimox.res": "application/octet-stream",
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
    finally:
        site.close()
    print("%d failed" % len(failures))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
