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
  whole while the new one is fetched; the visit after runs the new one whole (on a
  busy machine, where the browser lets it take over later, one of the next three
  does, each visit running one version whole), and only its cache is left. A host caught half-way through publishing a version (one file of
  the version before) is refused: the running version stays.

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
    """Waits until the service worker controls nothing yet but has cached this folder's
    version, and checks that cache holds the site's files and nothing else."""
    want = "pimo-site-" + version_of(folder)
    s.wait(lambda: s.js_async("const r = await navigator.serviceWorker.getRegistration();"
                              "return !!(r && r.active && r.active.state === 'activated');"),
           "the service worker active")
    have = cached(s)
    if list(have) != [want]:
        raise Failure("caches %s, not just %s" % (sorted(have), want))
    # The worker's own script the browser keeps itself.
    files = [f for f in site_files(folder) if f != "service-worker.js"]
    if have[want] != files:
        raise Failure("the cache holds %s, the site %s" % (have[want], files))


def drill_plays_422(s):
    """Opens the drill; table 7, then "正解" of line 6: recording 422 reaches the sink.
    The recorder is on the sink before the page opens, as in sound.py."""
    recording, _ = sound.wave_samples(os.path.join(sound.SOUNDS, "422.wav"))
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
    if right < 0.97:
        raise Failure("recording 422 did not reach the sink offline: likeness %.2f" % right)
    return right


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
    subprocess.run(["/usr/bin/python3", WRITE_WORKER, WORKER, folder], check=True, stdout=subprocess.DEVNULL)
    if half:
        with open(script, "w", encoding="utf-8") as f:
            f.write(old_script)


def marks(s):
    return s.js("return [document.documentElement.dataset.mark || null, globalThis.AfxSiteMark || null]")


def next_worker(s):
    """Asks for the site's worker again and returns what became of a new one:
    "installed", "redundant" (its install failed) or "none"."""
    return s.js_async("""
        const r = await navigator.serviceWorker.getRegistration();
        await r.update().catch(() => {});
        const w = r.installing || r.waiting;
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
        s.open("index.html")
        if marks(s) != [None, None]:
            raise Failure("version 1 shows %s" % marks(s))

        republish(folder, "2")
        s.open("index.html")
        if marks(s) != [None, None]:
            raise Failure("the visit that finds version 2 runs %s, not version 1 whole" % marks(s))
        state = s.wait(lambda: s.js_async("const r = await navigator.serviceWorker.getRegistration();"
                                          "return r.waiting ? r.waiting.state : null;"), "version 2 installed")
        # The visit after takes the page over to version 2 as soon as the browser lets
        # version 2 become active: at once on an idle machine, once the worker of version
        # 1 has finished what it was doing on a busy one (the page then runs version 1
        # whole and the next visit comes to version 2). Every visit runs one version.
        visits = []
        while not visits or visits[-1] != ["2", "2"]:
            if len(visits) == 3:
                s.diagnose("the visits after version 2 was fetched")
                raise Failure("the visits after run %s, not version 2 whole" % visits)
            s.open("index.html")
            visits.append(marks(s))
            if visits[-1] not in (["2", "2"], [None, None]):
                raise Failure("a visit runs a mix of two versions: %s" % visits[-1])
        wait_worker_ready(s, folder)
        print("ok: version 2 is fetched at the next visit (%s) and runs whole at the %s one after; "
              "version 1's cache is gone" % (state, ["first", "second", "third"][len(visits) - 1]))

        second = version_of(folder)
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
        if list(cached(s)) != ["pimo-site-" + second]:
            raise Failure("caches after the refused version: %s" % sorted(cached(s)))
        print("ok: a version published half-way is refused; version 2 keeps running whole")
    finally:
        if site:
            site.close()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    run([both_pages_are_installable, offline_after_the_first_visit, a_new_version_replaces_the_old_whole],
        SITE, sys.argv[2])
