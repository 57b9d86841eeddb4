#!/usr/bin/python3
"""Writes the site's service worker: its template with the list of every file of the
site folder and its SHA-256, and the site's version, a hash of that list. Any change
to any file makes a new version, which browsers then fetch whole (the worker's own
comment says how it replaces the old one).

    web_site_worker.py TEMPLATE SITE_DIR NAME   writes SITE_DIR/service-worker.js; NAME
                                                names the site's caches and notes on a
                                                device
"""
import hashlib
import json
import os
import sys

OUT = "service-worker.js"


def site_files(site):
    """Every file of the site but the worker, by its path from the site, sorted."""
    names = []
    for folder, _, files in os.walk(site):
        for f in files:
            name = os.path.relpath(os.path.join(folder, f), site).replace(os.sep, "/")
            if name != OUT:
                names.append(name)
    return sorted(names)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    template, site, site_name = sys.argv[1], sys.argv[2], sys.argv[3]
    files = []
    for name in site_files(site):
        with open(os.path.join(site, name), "rb") as f:
            files.append([name, hashlib.sha256(f.read()).hexdigest()])
    version = hashlib.sha256("".join("%s %s\n" % (n, h) for n, h in files).encode()).hexdigest()[:16]
    with open(template, encoding="utf-8") as f:
        text = f.read()
    listing = "[\n" + ",\n".join("  " + json.dumps(f) for f in files) + ",\n]"
    text = text.replace("@SITE_VERSION@", version).replace("@SITE_FILES@", listing).replace("@SITE_NAME@", site_name)
    with open(os.path.join(site, OUT), "w", encoding="utf-8") as f:
        f.write(text)
    print("site version %s: %d files" % (version, len(files)))


if __name__ == "__main__":
    main()
