#!/usr/bin/python3
"""The site as an installed, offline app, in any of the three engines (run inside
tests/fixtures/pulse-server.sh, for the sound):

- Both pages are installable apps with their own manifests (Chromium's own check, over
  the DevTools protocol: in the other engines this check is skipped).
- After one visit, the service worker holds every file of the site and nothing else,
  in one cache named by the site's version. With the server taken down, both pages
  open again and work: the drill plays recording 422 to the sink, the sheet marks an
  answer.
- A new version of the site on the host: the next visit still runs the old version
  whole while the new one is fetched; the visit after runs the new one whole. A page
  of the old version left open meanwhile keeps getting the old version's files, and
  the old cache goes once that page is closed: only the new one's is left. A host caught half-way through publishing a
  version (one file of the version before) is refused: the running version stays.

    offline.py SITE_DIR DIAGNOSIS_DIR SOUNDS_DIR
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

from web_common import DRILL, HERE, SHEET, Failure, Site, run
import sound

WORKER = os.path.join(HERE, "..", "..", "platform", "web", "site", "service-worker.js.in")
WRITE_WORKER = os.path.join(HERE, "..", "..", "tools", "web_site_worker.py")
# The name the site's build gives its caches and notes (cmake/WebSite.cmake).
SITE_NAME = "pimo-site"
SITE = sys.argv[1] if len(sys.argv) > 1 else "."
CORRECT_6, TABLE_7, LEFT_1 = DRILL["IDC_CORRECT6"], DRILL["IDC_TABLE7"], DRILL["IDC_LEFT1"]
SHEET_ANSWER_2_3, SHEET_MARK_2_3 = SHEET["IDC_ANSWER2_3"], SHEET["IDC_MARK2_3"]


def port_of(site):
    return int(site.url.rstrip("/").rsplit(":", 1)[1])


def site_files(folder):
    return sorted(os.path.relpath(os.path.join(d, f), folder).replace(os.sep, "/")
                  for d, _, fs in os.walk(folder) for f in fs)


def version_of(folder):
    with open(os.path.join(folder, "service-worker.js"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("const VERSION = "):
                return json.loads(line.split("=", 1)[1].strip().rstrip(";"))
    raise Failure("no version in %s/service-worker.js" % folder)


def cached(s):
    """{cache name: [file names]} of the page's origin, the names relative to the site."""
    return s.js_async("""
        const out = {};
        for (const name of await caches.keys()) {
          const c = await caches.open(name);
          out[name] = (await c.keys()).map((r) => r.url.slice(location.origin.length + 1)).sort();
        }
        return out;""")


def wait_worker_ready(s, folder):
    """Waits until the service worker is active and the origin's caches are this
    folder's version alone (an older version's cache goes once no page of it is left),
    and checks that cache holds the site's files and nothing else."""
    want = SITE_NAME + "-" + version_of(folder)
    s.wait(lambda: s.js_async("const r = await navigator.serviceWorker.getRegistration();"
                              "return !!(r && r.active && r.active.state === 'activated');"),
           "the service worker active")
    s.wait(lambda: list(cached(s)) == [want], "the caches to be %s alone" % want)
    have = cached(s)
    # The worker's own script the browser keeps itself.
    files = [f for f in site_files(folder) if f != "service-worker.js"]
    if have[want] != files:
        raise Failure("the cache holds %s, the site %s" % (have[want], files))


def newest_version(s):
    """The newest version the worker holds complete, by its notes (IndexedDB
    SITE_NAME; never opened here before the worker made it)."""
    return s.js_async("""
        const name = @@NAME@@;
        if (!(await indexedDB.databases()).some((d) => d.name === name)) return null;
        const db = await new Promise((ok, fail) => {
          const r = indexedDB.open(name);
          r.onsuccess = () => ok(r.result);
          r.onerror = () => fail(r.error);
        });
        try {
          const all = await new Promise((ok, fail) => {
            const r = db.transaction("versions").objectStore("versions").getAll();
            r.onsuccess = () => ok(r.result);
            r.onerror = () => fail(r.error);
          });
          const done = all.filter((v) => v.done).sort((a, b) => b.done - a.done);
          return done.length ? done[0].version : null;
        } finally {
          db.close();
        }""".replace("@@NAME@@", json.dumps(SITE_NAME)))


def drill_plays_422(s):
    """Opens the drill; table 7, then "正解" of line 6: recording 422 reaches the sink.
    The recorder is on the sink before the page opens, as in sound.py, and as there a
    busy machine's browser output that fell behind gets up to three tries."""
    recording, _ = sound.wave_samples(os.path.join(sound.SOUNDS, "422.wav"))
    seen = []
    for attempt in range(1, 4):
        rec = sound.Recorder()
        try:
            s.open("index.html")
            if not s.js("return !!navigator.serviceWorker.controller"):
                raise Failure("the drill's page was not served by the service worker")
            s.click(TABLE_7)
            s.wait(lambda: s.text(LEFT_1) == "7", "table 7")
            s.click(CORRECT_6)
            s.click(sound.DIGIT_1_0)  # handled once the recording has played
            s.wait(lambda: s.text(sound.ANSWER_1) == "0", "the digit after the recording")
            rec.wait_for(recording)
        finally:
            capture = rec.stop()
        right = sound.likeness(recording, capture)
        if right >= 0.97:
            return right
        seen.append("%.2f" % right)
        print("note: try %d: recording 422 reached the sink offline with likeness %.2f" % (attempt, right))
    raise Failure("recording 422 did not reach the sink offline in three tries: likeness %s" % ", ".join(seen))


def both_pages_are_installable(s):
    """Each page's manifest as the browser reads it, and the browser's own verdict on
    installing it, once the service worker holds the site."""
    s.open("index.html")
    wait_worker_ready(s, SITE)
    for page, name in (("index.html", "九九 音声ドリル"), ("pimox.html", "九九 練習問題")):
        if page != "index.html":
            s.open(page)
        m = s.cdp("Page.getAppManifest")
        if m.get("errors"):
            raise Failure("%s: manifest errors %s" % (page, m["errors"]))
        data = json.loads(m["data"])
        purposes = sorted((i["sizes"], i["purpose"]) for i in data["icons"])
        if (data["name"], data["display"]) != (name, "standalone") or purposes != [
                ("192x192", "any"), ("192x192", "maskable"), ("512x512", "any"), ("512x512", "maskable")]:
            raise Failure("%s: manifest %s" % (page, data))
        errors = s.cdp("Page.getInstallabilityErrors").get("installabilityErrors")
        if errors:
            raise Failure("%s is not installable: %s" % (page, errors))
    print("ok: both pages are installable apps with their own manifests")


def offline_after_the_first_visit(s):
    if not os.environ.get("PULSE_SERVER"):
        raise Failure("run inside tests/fixtures/pulse-server.sh")
    site = Site(SITE)
    s.site = site
    try:
        s.open("index.html")
        wait_worker_ready(s, SITE)
        s.open("pimox.html")
    finally:
        site.close()
    # No server from here on.
    likeness = drill_plays_422(s)
    s.open("pimox.html")
    s.click(SHEET_ANSWER_2_3)
    s.keys("6")
    s.wait(lambda: s.text(SHEET_MARK_2_3) == "○", "○ for 2 x 3 = 6 offline")
    s.open("")
    if s.js("return document.documentElement.dataset.program") != "pimo":
        raise Failure("the site's folder does not open the drill offline")
    print("ok: after one visit, with no server: the drill plays 422 (likeness %.2f), the sheet marks, "
          "the cache holds the site's %d files but the worker only" % (likeness, len(site_files(SITE)) - 1))


def republish(folder, mark, half=False):
    """The folder as the next version: index.html and afx-web.js carry MARK. Half
    published: the worker of that version, afx-web.js still of the one before."""
    page = os.path.join(folder, "index.html")
    script = os.path.join(folder, "afx-web.js")
    old_script = open(script, encoding="utf-8").read()
    with open(page, encoding="utf-8") as f:
        html = f.read()
    html = re.sub(r'<html lang="ja"( data-mark="[^"]*")?', '<html lang="ja" data-mark="%s"' % mark, html, count=1)
    with open(page, "w", encoding="utf-8") as f:
        f.write(html)
    with open(script, "a", encoding="utf-8") as f:
        f.write('\nglobalThis.AfxSiteMark = "%s";\n' % mark)
    subprocess.run(["/usr/bin/python3", WRITE_WORKER, WORKER, folder, SITE_NAME], check=True, stdout=subprocess.DEVNULL)
    if half:
        with open(script, "w", encoding="utf-8") as f:
            f.write(old_script)


def marks(s):
    return s.js("return [document.documentElement.dataset.mark || null, globalThis.AfxSiteMark || null]")


def next_worker(s):
    """Asks for the site's worker again and returns what became of a new one: the
    state it went to from "installing" ("redundant" when its install failed), or
    "none"."""
    return s.js_async("""
        const r = await navigator.serviceWorker.getRegistration();
        await r.update().catch(() => {});
        const w = r.installing;
        if (!w) return "none";
        if (w.state !== "installing") return w.state;
        return await new Promise((done) => w.addEventListener("statechange", () => {
          if (w.state !== "installing") done(w.state);
        }));""")


def a_new_version_replaces_the_old_whole(s):
    folder = tempfile.mkdtemp(prefix="afx-site-")
    site = None
    try:
        shutil.copytree(SITE, folder, dirs_exist_ok=True)
        site = Site(folder)
        s.site = site
        s.open("index.html")
        wait_worker_ready(s, folder)
        first = version_of(folder)
        s.open("index.html")
        if marks(s) != [None, None]:
            raise Failure("version 1 shows %s" % marks(s))
        # A page of version 1 that stays open while version 2 comes.
        s.d.switch_to.new_window("tab")
        old_page = s.d.current_window_handle
        s.open("pimox.html")
        s.d.switch_to.window(s.first_window)

        republish(folder, "2")
        second = version_of(folder)
        s.open("index.html")
        if marks(s) != [None, None]:
            raise Failure("the visit that finds version 2 runs %s, not version 1 whole" % marks(s))
        s.wait(lambda: newest_version(s) == second, "version 2 fetched whole")
        s.open("index.html")
        if marks(s) != ["2", "2"]:
            raise Failure("the visit after version 2 was fetched whole runs %s, not version 2 whole" % marks(s))

        # The page of version 1 still gets version 1's files, whichever worker the
        # browser has let serve it by now, and version 1's cache stays while it is open.
        s.d.switch_to.window(old_page)
        script = s.js_async("const r = await fetch('afx-web.js'); return await r.text();")
        if "AfxSiteMark" in script:
            raise Failure("a page of version 1 got version 2's afx-web.js")
        if sorted(cached(s)) != sorted(SITE_NAME + "-" + v for v in (first, second)):
            raise Failure("caches while a page of version 1 is open: %s" % sorted(cached(s)))
        s.d.close()
        s.d.switch_to.window(s.first_window)
        s.open("index.html")
        if marks(s) != ["2", "2"]:
            raise Failure("a later visit runs %s, not version 2 whole" % marks(s))
        wait_worker_ready(s, folder)
        print("ok: version 2 is fetched at the next visit and runs whole at the one after; a page of version 1 "
              "left open keeps version 1's files; version 1's cache goes with it")

        republish(folder, "3", half=True)
        got = next_worker(s)
        if got != "redundant":
            raise Failure("a half-published version 3 was %s, not refused" % got)
        s.open("index.html")
        if marks(s) != ["2", "2"]:
            raise Failure("after a refused version 3 the page runs %s" % marks(s))
        # Asked again (after any try of the visit's own), version 3 is refused again.
        got = next_worker(s)
        if got != "redundant":
            raise Failure("a half-published version 3 asked for again was %s" % got)
        if list(cached(s)) != [SITE_NAME + "-" + second]:
            raise Failure("caches after the refused version: %s" % sorted(cached(s)))
        print("ok: a version published half-way is refused; version 2 keeps running whole")
    finally:
        if site:
            site.close()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    run([both_pages_are_installable, offline_after_the_first_visit, a_new_version_replaces_the_old_whole],
        SITE, sys.argv[2])
