#!/usr/bin/python3
"""Serves a folder of static files on the loopback, as a static web host would: each
file with its type (application/wasm for .wasm), gzip'd when the browser accepts it,
with the pages' Content-Security-Policy also sent as a header, and an ETag, so that a
browser that asks again for a file it holds gets "304 Not Modified" while the file is
unchanged. A request for one range of bytes (Range: bytes=A-B, A- or -N) gets those
bytes as stored, never compressed ("206 Partial Content"), unless its If-Range names
another version than the file's (then the whole file, 200); a range past the end gets
"416". The gzip'd form has an ETag of its own (as a host must give a different body).
Prints the address.

    tools/web_serve.py SITE_DIR [PORT]     (PORT 0, the default, picks a free one)
"""
import gzip
import hashlib
import http.server
import os
import re
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".res": "application/octet-stream",
    ".idx": "application/octet-stream",
    ".ico": "image/x-icon",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
    ".woff2": "font/woff2",
    ".txt": "text/plain; charset=utf-8",
}
CSP = ("default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; connect-src 'self'; style-src 'self'; "
       "img-src 'self' blob:; media-src 'self'; font-src 'self'; manifest-src 'self'; worker-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'")


_gzipped = {}


def compressed(path, data):
    """The file gzip'd, once per version of it, as a static host keeps it."""
    key = (path, os.stat(path).st_mtime_ns, len(data))
    if key not in _gzipped:
        _gzipped[key] = gzip.compress(data, 6)
    return _gzipped[key]


def precompress(root):
    """Compresses every file of the folder before the first request, as a static host
    keeps its files compressed ahead: the first visit does not wait on it."""
    for folder, _, files in os.walk(root):
        for f in files:
            full = os.path.join(folder, f)
            with open(full, "rb") as fh:
                compressed(full, fh.read())


def etag(data, coding=""):
    return '"%s%s"' % (hashlib.sha256(data).hexdigest()[:20], coding)


def byte_range(header, size):
    """(first, last) of a single-range header "bytes=A-B", "bytes=A-" or "bytes=-N" over
    a file of `size` bytes; None for a header this host does not serve as a range (then
    the whole file is sent), "unsatisfiable" for a range that lies past the end."""
    m = re.fullmatch(r"bytes=(\d*)-(\d*)", header.strip())
    if not m or m.group(1) == m.group(2) == "":
        return None
    if m.group(1) == "":
        n = int(m.group(2))
        if n == 0:
            return "unsatisfiable"
        return max(0, size - n), size - 1
    first = int(m.group(1))
    last = int(m.group(2)) if m.group(2) else size - 1
    if m.group(2) and last < first:
        return None
    if first >= size:
        return "unsatisfiable"
    return first, min(last, size - 1)


class Handler(http.server.BaseHTTPRequestHandler):
    root = "."

    def log_message(self, fmt, *args):
        if os.environ.get("WEB_SERVE_LOG"):
            super().log_message(fmt, *args)

    def do_GET(self):
        self.send(True)

    def do_HEAD(self):
        self.send(False)

    def send(self, body):
        path = self.path.split("?", 1)[0].split("#", 1)[0]
        if path.endswith("/"):
            path += "index.html"
        name = os.path.normpath(path.lstrip("/"))
        full = os.path.join(self.root, name)
        if name.startswith("..") or os.path.isabs(name) or not os.path.isfile(full):
            self.send_error(404)
            return
        with open(full, "rb") as f:
            data = f.read()
        ext = os.path.splitext(name)[1]
        tag = etag(data)
        gzip_ok = "gzip" in self.headers.get("Accept-Encoding", "")
        matches = [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]
        if tag in matches or etag(data, "-gz") in matches:
            self.send_response(304)
            self.send_header("ETag", etag(data, "-gz") if gzip_ok else tag)
            self.send_header("Cache-Control", "no-cache")
            self.end_headers()
            return
        wanted = self.headers.get("Range")
        span = byte_range(wanted, len(data)) if wanted else None
        # If-Range: the range only of the version it names, by its strong ETag.
        if span is not None and "If-Range" in self.headers and self.headers["If-Range"].strip() != tag:
            span = None
        if span == "unsatisfiable":
            self.send_response(416)
            self.send_header("Content-Range", "bytes */%d" % len(data))
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        self.send_response(206 if span else 200)
        self.send_header("Content-Type", TYPES.get(ext, "application/octet-stream"))
        self.send_header("Content-Security-Policy", CSP)
        self.send_header("X-Content-Type-Options", "nosniff")
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Accept-Ranges", "bytes")
        if span:
            first, last = span
            self.send_header("ETag", tag)
            self.send_header("Content-Range", "bytes %d-%d/%d" % (first, last, len(data)))
            data = data[first:last + 1]
        elif gzip_ok:
            self.send_header("ETag", etag(data, "-gz"))
            data = compressed(full, data)
            self.send_header("Content-Encoding", "gzip")
        else:
            self.send_header("ETag", tag)
        if not span:
            self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        if body:
            try:
                self.wfile.write(data)
            except (BrokenPipeError, ConnectionResetError):
                pass  # the browser gave the request up (a page left, a reload)


def main():
    if len(sys.argv) < 2 or not os.path.isdir(sys.argv[1]):
        sys.exit("usage: web_serve.py SITE_DIR [PORT]")
    Handler.root = sys.argv[1]
    precompress(Handler.root)
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
