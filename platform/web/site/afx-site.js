// afx-site.js: the page's side of the site as an installed, offline app. Once the
// program's first dialog is painted, the service worker is registered: it then copies
// the site, what the page loaded from the browser's cache and the rest (the
// recordings) from the network, while the child already uses the page. The worker
// keeps each page on the version that answered its navigation (service-worker.js), so
// the page itself never waits for a new version nor loads again. The dialogs' fonts
// are loaded before the program starts: afx-web.js starts it once AfxSite.ready has
// settled.
"use strict";

(function () {
  const workers = navigator.serviceWorker;  // missing where the page is not a secure context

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

  const ready = Promise.resolve(fonts).catch((e) => console.warn(String(e)));

  // A page the worker already serves registers nothing (the browser itself looks for
  // a new version of the worker at each visit); it asks the worker to tidy instead, as
  // the page it replaced is gone by now.
  window.addEventListener("load", () => {
    if (!workers) return;
    const painted = globalThis.AfxWeb ? globalThis.AfxWeb.firstPainted : null;
    Promise.resolve(painted).catch(() => {}).then(() => {
      if (workers.controller) workers.controller.postMessage("tidy");
      else return workers.register("service-worker.js");
    }).catch((e) => console.warn(String(e)));
  });

  globalThis.AfxSite = { ready };
})();
