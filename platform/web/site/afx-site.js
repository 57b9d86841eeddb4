// afx-site.js: the page's side of the site as an installed, offline app. Before the
// program starts, a newer version of the site that the service worker has already
// fetched whole takes this page over, which then loads again, so that the program runs
// on one version's files only. Once the program's first dialog is painted, the service
// worker is registered: it then copies the site, what the page loaded from the
// browser's cache and the rest (the recordings) from the network, while the child
// already uses the page. The dialogs' fonts are loaded before the program starts.
// afx-web.js starts the program when AfxSite.ready says so.
"use strict";

(function () {
  const workers = navigator.serviceWorker;  // missing where the page is not a secure context

  // True when the page is being loaded again into the newer version.
  async function takenOver() {
    if (!workers || !workers.controller) return false;
    const registration = await workers.getRegistration();
    const waiting = registration && registration.waiting;
    if (!waiting) return false;
    // Taken over once the newer version is active: this page's controller changes. A
    // version that an even newer one replaces meanwhile never becomes active: the page
    // loads again all the same and finds what is there then. The wait is bounded, so
    // that a page never stays blank for a version that does not come.
    const changed = new Promise((resolve) => {
      workers.addEventListener("controllerchange", resolve, { once: true });
      waiting.addEventListener("statechange", () => {
        if (waiting.state === "activated" || waiting.state === "redundant") resolve();
      });
      setTimeout(resolve, 10000);
    });
    const channel = new MessageChannel();
    const answer = new Promise((resolve) => {
      channel.port1.onmessage = (e) => resolve(e.data === true);
      waiting.addEventListener("statechange", () => { if (waiting.state === "redundant") resolve(false); });
      setTimeout(() => resolve(false), 10000);  // no answer: this page runs the version it has
    });
    console.log("afx-site: a newer version waits");
    waiting.postMessage("take-over", [channel.port2]);
    if (!(await answer)) return false;
    console.log("afx-site: taken over by the newer version");
    await changed;
    location.reload();
    return true;
  }

  // The dialogs' fonts (the families of afx-fonts.css), loaded before the program
  // measures them for its dialog units; one that fails to load leaves its text to the
  // device's fonts.
  const families = new Set();
  for (const sheet of document.styleSheets) {
    try {
      for (const rule of sheet.cssRules) if (rule instanceof CSSFontFaceRule) families.add(rule.style.getPropertyValue("font-family"));
    } catch (e) { /* a sheet the page may not read */ }
  }
  const fonts = document.fonts ? Promise.all([...families].map((f) => document.fonts.load(`16px ${f}`).catch(() => {}))) : null;

  const ready = Promise.all([takenOver(), fonts]).then(([reloading]) => !reloading, (e) => {
    console.warn(String(e));
    return true;
  });

  // A page the worker already serves registers nothing: the browser itself looks for
  // a new version of the worker at each visit.
  window.addEventListener("load", () => {
    if (!workers || workers.controller) return;
    const painted = globalThis.AfxWeb ? globalThis.AfxWeb.firstPainted : null;
    Promise.resolve(painted).catch(() => {}).then(() => workers.register("service-worker.js"))
      .catch((e) => console.warn(String(e)));
  });

  globalThis.AfxSite = { ready };
})();
