// afx-web.js: the page's side of the layer's web backend (platform/web/). It builds the
// DOM controls the backend asks for, carries out its writes, and turns what the user
// does into events in one queue that the program's message loop takes, one at a time,
// when it is ready for the next. Nothing here decides what an event means: clicks,
// keys and edits go to the program's code (the layer's core) through the queue.
"use strict";

(function () {
  const program = document.documentElement.dataset.program;
  const queue = [];
  let wake = null;
  const windows = new Map();  // window id -> {root, client, controls[], ...}
  let nextId = 1;

  // The numbers exchanged with the program (events, keys, kinds and flags of controls),
  // written here from platform/web/PageProtocol.h as the site is built.
  // @PAGE_PROTOCOL@
  const EV = PAGE.Event, FLAG = PAGE.Flag, CONTROL = PAGE.Control;

  // Events are queued in the order they happen; the program is woken in a task of its
  // own, after the browser has finished with the event (a cancelled click on a radio
  // button puts its check back only then, and the program's own check must come after).
  function post(kind, win, a, b, c) {
    queue.push([kind, win, a | 0, b | 0, c | 0]);
    if (wake) {
      const w = wake;
      wake = null;
      setTimeout(w, 0);
    }
  }

  function itemOf(w, el) {
    while (el && el !== w.client) {
      if (el.dataset && el.dataset.item !== undefined) return Number(el.dataset.item);
      el = el.parentElement;
    }
    return -1;
  }

  function focusedItem(w) {
    return w.client.contains(document.activeElement) ? itemOf(w, document.activeElement) : -1;
  }

  // Which windows take input: only the topmost. The ones beneath are inert (no focus,
  // no pointer), as a platform disables the owner of a modal window.
  function restack() {
    const shown = [...windows.values()].filter((w) => w.shown).sort((a, b) => a.order - b.order);
    shown.forEach((w, i) => {
      w.root.style.zIndex = String(10 + i);
      w.root.inert = i !== shown.length - 1;
    });
    fitAll();
  }

  // A window larger than the page is drawn smaller as a whole, with one scale factor,
  // so that all of it stays in view (a phone, a tablet in portrait); it is never drawn
  // larger than its layout, and a window the page holds keeps its exact size. The page
  // is the layout viewport: an on-screen keyboard, which narrows only the visual one,
  // leaves the dialog as it is.
  function fit(w) {
    const vw = document.documentElement.clientWidth, vh = document.documentElement.clientHeight;
    const bw = w.root.offsetWidth, bh = w.root.offsetHeight;
    const scale = Math.min(1, vw / bw, vh / bh);
    w.root.style.transform = scale < 1 ? `scale(${scale})` : "";
    w.root.style.left = `${Math.max(0, (vw - bw * scale) / 2)}px`;
    w.root.style.top = `${Math.max(0, (vh - bh * scale) / 2)}px`;
  }
  function fitAll() {
    for (const w of windows.values()) if (w.shown) fit(w);
  }
  // Rotation and window resizes: each engine reports them through one of these.
  window.addEventListener("resize", fitAll);
  window.addEventListener("orientationchange", fitAll);
  if (window.visualViewport) window.visualViewport.addEventListener("resize", fitAll);

  function css(color) {
    return `rgb(${color & 255},${(color >> 8) & 255},${(color >> 16) & 255})`;
  }

  // Long presses on a touch screen open the same menu as a right-click. Some browsers
  // send a context menu event for a long press themselves: the one that comes first
  // opens the menu, the other is dropped.
  function longPress(el, then) {
    let timer = 0, x = 0, y = 0, fired = -Infinity;  // no long press yet: nothing to drop
    const cancel = () => { clearTimeout(timer); timer = 0; };
    el.addEventListener("contextmenu", (e) => {
      if (timer) cancel();
      else if (performance.now() - fired < 1500) {
        e.preventDefault();
        e.stopImmediatePropagation();
      }
    }, true);
    el.addEventListener("pointerdown", (e) => {
      if (e.pointerType !== "touch") return;
      x = e.clientX; y = e.clientY;
      cancel();
      timer = setTimeout(() => { timer = 0; fired = performance.now(); then(e.target, x, y); }, 600);
    });
    el.addEventListener("pointermove", (e) => {
      if (timer && Math.hypot(e.clientX - x, e.clientY - y) > 10) cancel();
    });
    el.addEventListener("pointerup", cancel);
    el.addEventListener("pointercancel", cancel);
  }

  function makeWindow(caption, themed, closeBox) {
    const id = nextId++;
    const root = document.createElement("div");
    root.className = "afx-window" + (themed ? " afx-themed" : " afx-classic");
    root.hidden = true;
    // A dialog to assistive technologies, named by its title.
    root.setAttribute("role", "dialog");
    const title = document.createElement("div");
    title.className = "afx-title";
    const text = document.createElement("span");
    text.id = `afx-title-${id}`;
    text.textContent = caption;
    title.append(text);
    root.setAttribute("aria-labelledby", text.id);
    if (closeBox) {
      const close = document.createElement("button");
      close.type = "button";
      close.className = "afx-close";
      close.tabIndex = -1;
      close.setAttribute("aria-label", "閉じる");
      close.textContent = "×";
      close.addEventListener("click", () => post(EV.Close, id));
      title.append(close);
    }
    const client = document.createElement("div");
    client.className = "afx-client";
    // What the program has to tell of its results, read out without the focus moving;
    // drawn nowhere.
    const said = document.createElement("div");
    said.className = "afx-said";
    said.setAttribute("role", "status");
    said.setAttribute("aria-live", "polite");
    root.append(title, client, said);
    document.body.append(root);
    const w = { id, root, title, client, said, caption, controls: [], shown: false, order: 0, pendingFocus: -1,
                saying: [] };
    windows.set(id, w);
    return w;
  }

  function background(w, target) {
    if (target === w.client || w.title.contains(target) && !target.closest(".afx-close")) return true;
    const i = itemOf(w, target);
    return i >= 0 && w.controls[i].dataset.background === "1";
  }

  function topmost() {
    let top = null;
    for (const w of windows.values()) if (w.shown && (!top || w.order > top.order)) top = w;
    return top;
  }

  // A press outside the topmost window changes nothing, not even the focus; a key
  // that reaches no window (the focus on the page itself) is the topmost window's.
  document.addEventListener("mousedown", (e) => {
    const top = topmost();
    if (top && !top.root.contains(e.target) && !e.target.closest(".afx-menu-shade")) e.preventDefault();
  }, true);
  document.addEventListener("keydown", (e) => {
    const top = topmost();
    if (top && top.keys && !e.target.closest(".afx-window, .afx-menu-shade")) top.keys(e);
  });

  // Browsers start sound only from a user's gesture (iPadOS and iOS only from inside
  // the gesture's own event handler, not from the program's later turn): the audio
  // context is made and started on the page's first press or key, before the program
  // sees it, and started again on later ones until it runs.
  const gestures = ["pointerdown", "pointerup", "touchend", "keydown"];
  function unlockAudio() {
    const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
    try {
      if (!api.audio && Context) api.audio = new Context();
      if (!api.audio) return;
      if (api.audio.state === "running") {
        for (const g of gestures) document.removeEventListener(g, unlockAudio, true);
        return;
      }
      api.audio.resume().catch(() => {});
    } catch (e) {
      // No sound here: play() says so when the program asks.
    }
  }
  for (const g of gestures) document.addEventListener(g, unlockAudio, true);
  // WebKit shows a button's pressed look (:active) under a finger only on a page that
  // listens to touches.
  document.addEventListener("touchstart", () => {}, { passive: true });

  function hookWindowEvents(w) {
    const root = w.root;
    w.keys = (e) => {
      if (e.isComposing || e.keyCode === 229) return;  // the input method's own keys
      const item = focusedItem(w);
      const plain = !e.altKey && !e.ctrlKey && !e.metaKey;
      if (plain && !e.shiftKey && PAGE.Key[e.key]) {
        e.preventDefault();
        post(EV.Key, w.id, PAGE.Key[e.key], item);
      } else if (plain && e.key === "Tab") {
        e.preventDefault();
        post(EV.Tab, w.id, item, e.shiftKey ? 0 : 1);
      } else if (plain && !e.shiftKey && e.key.startsWith("Arrow") && item >= 0 && w.controls[item].dataset.arrows !== "1") {
        e.preventDefault();
        post(EV.Arrow, w.id, item, PAGE.Arrow[e.key.slice("Arrow".length)]);
      } else if (e.altKey && e.key === " ") {
        e.preventDefault();
        const r = root.getBoundingClientRect();
        post(EV.Menu, w.id, r.left, r.top);
      } else if (plain && (e.shiftKey && e.key === "F10" || !e.shiftKey && e.key === "ContextMenu")) {
        // The keyboard's right-click: the menu opens at the focused control.
        e.preventDefault();
        const r = (item >= 0 ? w.controls[item] : root).getBoundingClientRect();
        post(EV.Menu, w.id, r.left, r.bottom);
      }
    };
    root.addEventListener("keydown", w.keys);
    root.addEventListener("contextmenu", (e) => {
      e.preventDefault();
      if (background(w, e.target)) post(EV.Menu, w.id, e.clientX, e.clientY);
    });
    longPress(root, (target, x, y) => { if (background(w, target)) post(EV.Menu, w.id, x, y); });
  }

  // Settled once the program's first window is painted (afx-site.js waits for it).
  let paintedNow = null;
  const painted = new Promise((resolve) => { paintedNow = resolve; });

  const api = {
    firstPainted: painted,
    // The directory of the program's resources (the headers of its .res file), fetched
    // while the program itself loads; the program then reads the data it needs from the
    // .res file, each piece when it is first needed (readResources).
    directory: fetch(`${program}.res.idx`).then((r) => {
      if (!r.ok) throw new Error(`${program}.res.idx: ${r.status}`);
      return r.arrayBuffer();
    }),

    // The bytes [offset, offset + size) of the program's .res file, which is `total`
    // bytes long, by an HTTP Range request; null when they cannot be had. Every read
    // after the first names the version it read (If-Range with its ETag): a host that
    // has another version by then sends the whole new file, which is refused. A host
    // that sends the whole file for a range sends it once: it is kept for the later
    // reads.
    resourceFile: { whole: null, tag: null },
    async readResources(offset, size, total) {
      const file = api.resourceFile;
      try {
        if (!file.whole) {
          const headers = { Range: `bytes=${offset}-${offset + size - 1}` };
          if (file.tag) headers["If-Range"] = file.tag;
          const r = await fetch(`${program}.res`, { headers });
          const tag = r.headers.get("ETag");
          if (r.status === 206) {
            const range = /^bytes (\d+)-(\d+)\/(\d+)$/.exec(r.headers.get("Content-Range") || "");
            const body = new Uint8Array(await r.arrayBuffer());
            if (!range || Number(range[1]) !== offset || Number(range[2]) !== offset + size - 1 ||
                Number(range[3]) !== total || body.length !== size)
              throw new Error(`${program}.res: not the range asked for (${r.headers.get("Content-Range")})`);
            if (tag && !file.tag) file.tag = tag;
            return body;
          }
          if (r.status !== 200) throw new Error(`${program}.res: ${r.status}`);
          if (file.tag && tag !== file.tag) throw new Error(`${program}.res: another version of the file`);
          const body = new Uint8Array(await r.arrayBuffer());
          if (body.length !== total) throw new Error(`${program}.res: ${body.length} bytes, not ${total}`);
          file.whole = body;
        }
        return file.whole.subarray(offset, offset + size);
      } catch (e) {
        console.warn(String(e));
        return null;
      }
    },

    waitEvent() {
      return queue.length ? Promise.resolve() : new Promise((resolve) => { wake = resolve; });
    },
    takeEvent(out) {
      const e = queue.shift();
      for (let i = 0; i < 5; ++i) HEAP32[(out >> 2) + i] = e[i];
    },

    // The dialog font's base units: the width of the 52 Latin letters, and the height
    // of a line. Measured with the font at 1000 px and scaled back: at the dialog's own
    // size each engine rounds the font's advances and its ascent and descent its own
    // way (WebKit 6 px narrower over the letters, Firefox a line 1 px taller); at 1000 px
    // they all give the font's design, so a dialog has the same units, and so the same
    // picture, in every engine. (Firefox draws no font larger than 2000 px.)
    measureFont(font) {
      const ctx = document.createElement("canvas").getContext("2d");
      const large = 1000;
      let scale = 1;
      ctx.font = font.replace(/([0-9.]+)px/, (_, px) => { scale = large / Number(px); return `${large}px`; });
      const m = ctx.measureText("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
      const height = (m.fontBoundingBoxAscent + m.fontBoundingBoxDescent) / scale;
      return [Math.round(m.width / scale), Math.round(height)];
    },

    createDialog(caption, themed, closeBox, font, width, height) {
      const w = makeWindow(caption, themed, closeBox);
      w.client.style.font = font;
      w.client.style.width = `${width}px`;
      w.client.style.height = `${height}px`;
      hookWindowEvents(w);
      return w.id;
    },

    addControl(id, item, controlId, kind, text, x, y, width, height, flags) {
      const w = windows.get(id);
      let el, input = null;
      switch (kind) {
        case CONTROL.Button: {  // push button
          el = document.createElement("button");
          el.type = "button";
          el.className = "afx-button" + (flags & FLAG.Default ? " afx-default" : "");
          el.addEventListener("click", () => post(EV.Click, id, item));
          break;
        }
        case CONTROL.Check: {  // radio button or check box: the layer sets the check, not the click
          el = document.createElement("label");
          el.className = "afx-check";
          input = document.createElement("input");
          input.type = flags & FLAG.CheckBox ? "checkbox" : "radio";
          input.addEventListener("click", (e) => {
            e.preventDefault();
            post(EV.Click, id, item);
          });
          const span = document.createElement("span");
          el.append(input, span);
          break;
        }
        case CONTROL.Group: {  // group box
          el = document.createElement("fieldset");
          el.className = "afx-group";
          el.append(document.createElement("legend"));
          el.firstChild.append(document.createElement("span"));
          break;
        }
        case CONTROL.Edit: {  // edit
          el = document.createElement("div");
          el.className = "afx-edit" + (flags & FLAG.Border ? " afx-border" : "");
          input = document.createElement("input");
          input.type = "text";
          input.autocomplete = "off";
          input.spellcheck = false;
          input.setAttribute("autocapitalize", "off");
          input.readOnly = !!(flags & FLAG.ReadOnly);
          // The keyboard a touch screen opens on the fields the user types into, as the
          // page's program asks (data-keyboard); a hint only: the field still takes any text.
          const keyboard = document.documentElement.dataset.keyboard;
          if (keyboard && !input.readOnly) input.inputMode = keyboard;
          input.style.textAlign = flags & FLAG.Center ? "center" : flags & FLAG.Right ? "right" : "left";
          // Black behind the glyphs only: a copy of the text, drawn beneath the field.
          const shadow = document.createElement("div");
          shadow.className = "afx-glyphs";
          shadow.style.textAlign = input.style.textAlign;
          shadow.style.lineHeight = `${height - (flags & FLAG.Border ? 4 : 0)}px`;
          shadow.append(document.createElement("span"));
          el.append(shadow, input);
          const state = { committed: "", composing: false };
          el.afx = state;
          const changed = () => {
            shadow.firstChild.textContent = input.value;
            if (state.composing) return;
            state.committed = input.value;
            post(EV.Change, id, item);
          };
          input.addEventListener("compositionstart", () => { state.composing = true; });
          input.addEventListener("compositionend", () => { state.composing = false; changed(); });
          input.addEventListener("input", (e) => {
            if (e.isComposing) state.composing = true;
            changed();
          });
          break;
        }
        case CONTROL.Static: {  // label
          el = document.createElement("div");
          el.className = "afx-static";
          el.style.textAlign = flags & FLAG.Center ? "center" : flags & FLAG.Right ? "right" : "left";
          el.append(document.createElement("span"));
          break;
        }
        case CONTROL.Icon: {  // icon
          el = document.createElement("img");
          el.className = "afx-icon";
          el.alt = "";
          break;
        }
      }
      // What the dialog rules say of the control: it keeps the arrow keys for itself
      // (they move an edit's caret), or it is part of the dialog's face, where a
      // right-click opens the system menu.
      if (flags & FLAG.KeepsArrows) el.dataset.arrows = "1";
      if (flags & FLAG.Face) el.dataset.background = "1";
      el.dataset.item = String(item);
      // Automation finds a control by its identifier, as on the desktop ("id 1263").
      el.dataset.id = String(controlId);
      if (input) input.dataset.item = String(item);
      const focusable = input || (kind === CONTROL.Button ? el : null);
      if (focusable) focusable.tabIndex = flags & FLAG.TabStop ? 0 : -1;
      if (flags & FLAG.Disabled) (input || el).disabled = true;
      if (!(flags & FLAG.Visible)) el.hidden = true;
      el.style.left = `${x}px`;
      el.style.top = `${y}px`;
      if (kind !== CONTROL.Icon) {
        el.style.width = `${width}px`;
        el.style.height = `${height}px`;
      } else {
        el.style.width = el.style.height = `${width}px`;
      }
      w.controls[item] = el;
      w.client.append(el);
      api.setText(id, item, text);
    },

    setColors(id, item, text, back, opaque, brush) {
      const w = windows.get(id);
      if (item < 0) {
        w.client.style.backgroundColor = css(brush);
        return;
      }
      const el = w.controls[item];
      el.classList.add("afx-colored");
      el.style.setProperty("--afx-text", css(text));
      el.style.setProperty("--afx-glyph-back", opaque ? css(back) : "transparent");
      el.style.setProperty("--afx-brush", css(brush));
    },

    setText(id, item, text) {
      const el = windows.get(id).controls[item];
      if (el.classList.contains("afx-edit")) {
        const input = el.lastChild;
        // Writing the text a field already shows leaves it alone (caret, selection,
        // a composition in progress).
        if (input.value === text) return;
        input.value = text;
        el.afx.committed = text;
        el.firstChild.firstChild.textContent = text;
        return;
      }
      if (el.tagName === "IMG") return;
      const target = el.classList.contains("afx-check") ? el.lastChild
                   : el.tagName === "FIELDSET" ? el.firstChild.firstChild
                   : el.tagName === "BUTTON" ? el : el.firstChild;
      target.textContent = "";
      // "&x" underlines x; "&&" is one "&".
      const noPrefix = el.dataset.noprefix === "1";
      let plain = "";
      for (let i = 0; i < text.length; ++i) {
        if (!noPrefix && text[i] === "&" && i + 1 < text.length) {
          ++i;
          if (text[i] !== "&") {
            target.append(plain);
            plain = "";
            const u = document.createElement("u");
            u.textContent = text[i];
            target.append(u);
            continue;
          }
        }
        plain += text[i];
      }
      target.append(plain);
    },
    // A control's name and description for assistive technologies, as the program's
    // rules give them; a label's name is its text.
    setAccessible(id, item, name, description) {
      const el = windows.get(id).controls[item];
      if (el.classList.contains("afx-static")) return;
      const target = el.querySelector("input") || el;
      const set = (attribute, value) => {
        if (value === (target.getAttribute(attribute) || "")) return;
        if (value) target.setAttribute(attribute, value);
        else target.removeAttribute(attribute);
      };
      if (target.tagName === "IMG") set("alt", name);
      else set("aria-label", name);
      set("aria-description", description);
    },
    // The results one handler showed, told together once it is done. Each telling is a
    // new node of the live region, so that the same words are told again.
    announce(id, text) {
      const w = windows.get(id);
      if (!w.saying.length) {
        setTimeout(() => {
          const p = document.createElement("p");
          p.textContent = w.saying.join("、");
          w.saying = [];
          w.said.replaceChildren(p);
        }, 0);
      }
      w.saying.push(text);
    },
    setNoPrefix(id, item) { windows.get(id).controls[item].dataset.noprefix = "1"; },
    // What the user may type, paste or commit into an edit (not what the page writes).
    setUserLimit(id, item, limit) { windows.get(id).controls[item].lastChild.maxLength = limit; },

    // An edit's text: during a composition, the text committed so far.
    editText(id, item) {
      const el = windows.get(id).controls[item];
      return el.afx.composing ? el.afx.committed : el.lastChild.value;
    },
    setCheck(id, item, on) {
      windows.get(id).controls[item].firstChild.checked = !!on;
    },
    setIcon(id, item, bytes) {
      const url = URL.createObjectURL(new Blob([bytes], { type: "image/x-icon" }));
      if (item >= 0) windows.get(id).controls[item].src = url;
      else if (!document.querySelector("link[rel=icon]")) {
        const link = document.createElement("link");
        link.rel = "icon";
        link.href = url;
        document.head.append(link);
      }
    },
    setFocus(id, item) {
      const w = windows.get(id);
      if (!w.shown) {
        w.pendingFocus = item;
        return;
      }
      const el = w.controls[item];
      if (el) (el.querySelector("input") || el).focus({ preventScroll: true });
    },
    focusedItem(id) { return focusedItem(windows.get(id)); },
    canFocus(id, item) {
      const el = windows.get(id).controls[item];
      const f = el.querySelector("input") || el;
      return !el.hidden && !f.disabled;
    },
    show(id) {
      const w = windows.get(id);
      if (w.shown) return;
      w.shown = true;
      w.order = nextId++;
      w.root.hidden = false;
      document.title = w.caption;
      restack();
      const f = w.pendingFocus;
      w.pendingFocus = -1;
      if (f >= 0) api.setFocus(id, f);
      else w.root.focus({ preventScroll: true });
      if (!api.painted) {
        api.painted = true;
        requestAnimationFrame(() => {
          api.firstPaint = performance.now();
          document.documentElement.dataset.painted = "1";
          paintedNow();
        });
      }
    },
    hide(id) {
      const w = windows.get(id);
      if (!w || !w.shown) return;
      w.shown = false;
      w.root.hidden = true;
      restack();
      const top = [...windows.values()].filter((v) => v.shown).sort((a, b) => b.order - a.order)[0];
      if (top) {
        document.title = top.caption;
        if (top.lastFocus && top.lastFocus.isConnected) top.lastFocus.focus({ preventScroll: true });
      }
    },
    destroy(id) {
      const w = windows.get(id);
      if (!w) return;
      api.hide(id);
      w.root.remove();
      windows.delete(id);
    },
    // Remembers a window's focus while another opens above it.
    keepFocus(id) {
      const w = windows.get(id);
      if (w) w.lastFocus = document.activeElement;
    },

    messageBox(text, caption, icon, withCancel) {
      const w = makeWindow(caption, false, true);
      w.root.classList.add("afx-box");
      w.root.setAttribute("role", "alertdialog");
      const body = document.createElement("div");
      body.className = "afx-box-body";
      if (icon) {
        const i = document.createElement("span");
        i.className = `afx-box-icon afx-box-icon-${icon}`;
        body.append(i);
      }
      const p = document.createElement("p");
      p.id = `afx-box-text-${w.id}`;
      p.textContent = text;
      body.append(p);
      w.root.setAttribute("aria-describedby", p.id);
      const buttons = document.createElement("div");
      buttons.className = "afx-box-buttons";
      const add = (label, result) => {
        const b = document.createElement("button");
        b.type = "button";
        b.className = "afx-button";
        b.textContent = label;
        b.dataset.result = String(result);
        b.addEventListener("click", () => post(EV.Box, w.id, result));
        buttons.append(b);
        return b;
      };
      const ok = add("OK", PAGE.Box.Ok);
      if (withCancel) add("キャンセル", PAGE.Box.Cancel);
      w.client.append(body, buttons);
      w.keys = (e) => {
        if (e.key === "Escape") { e.preventDefault(); post(EV.Box, w.id, withCancel ? PAGE.Box.Cancel : PAGE.Box.Ok); }
        else if (e.key === "Enter") {
          e.preventDefault();
          const f = document.activeElement;
          post(EV.Box, w.id, f && f.dataset.result ? Number(f.dataset.result) : PAGE.Box.Ok);
        }
      };
      w.root.addEventListener("keydown", w.keys);
      w.pendingFocus = -1;
      w.shown = true;
      w.order = nextId++;
      w.root.hidden = false;
      restack();
      ok.focus({ preventScroll: true });
      return w.id;
    },

    // The system menu at a point of the page; items: [id, text, enabled, separator].
    showMenu(id, x, y, items) {
      const w = windows.get(id);
      const shade = document.createElement("div");
      shade.className = "afx-menu-shade";
      const menu = document.createElement("div");
      menu.className = "afx-menu";
      menu.setAttribute("role", "menu");
      const close = () => { shade.remove(); w.root.focus({ preventScroll: true }); };
      shade.addEventListener("pointerdown", (e) => { if (e.target === shade) close(); });
      shade.addEventListener("contextmenu", (e) => { e.preventDefault(); if (e.target === shade) close(); });
      for (const [cmd, text, enabled, separator] of items) {
        if (separator) {
          menu.append(document.createElement("hr"));
          continue;
        }
        const b = document.createElement("button");
        b.type = "button";
        b.className = "afx-menu-item";
        b.setAttribute("role", "menuitem");
        const [label, accel] = text.split("\t");
        const l = document.createElement("span");
        l.textContent = label.replace(/&(.)/g, "$1");
        const a = document.createElement("span");
        a.className = "afx-accel";
        a.textContent = accel || "";
        b.append(l, a);
        b.disabled = !enabled;
        b.addEventListener("click", () => { close(); post(EV.Command, id, cmd); });
        menu.append(b);
      }
      shade.addEventListener("keydown", (e) => { if (e.key === "Escape") { e.preventDefault(); close(); } });
      shade.append(menu);
      document.body.append(shade);
      const vw = document.documentElement.clientWidth, vh = document.documentElement.clientHeight;
      menu.style.left = `${Math.max(0, Math.min(x, vw - menu.offsetWidth))}px`;
      menu.style.top = `${Math.max(0, Math.min(y, vh - menu.offsetHeight))}px`;
      const first = menu.querySelector("button:not(:disabled)");
      if (first) first.focus({ preventScroll: true });
    },

    // Plays interleaved samples at their own rate (Web Audio converts them to the
    // output's); true once the last one has been
    // played, false at once when the page can play nothing, or when the end does not
    // come within 2 s past the sound's length (a busy device starts its output late).
    audio: null,
    async play(samples, channels, frames, rate) {
      try {
        if (!api.audio) {
          const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
          if (!Context) return false;
          api.audio = new Context();
        }
        const ctx = api.audio;
        const within = (promise, ms) => Promise.race([promise, new Promise((r) => setTimeout(() => r(false), ms))]);
        if (ctx.state !== "running") {
          const resumed = await within(ctx.resume().then(() => true, () => false), 1000);
          if (!resumed || ctx.state !== "running") return false;
        }
        const buffer = ctx.createBuffer(channels, Math.max(1, frames), rate);
        for (let c = 0; c < channels; ++c) {
          const out = buffer.getChannelData(c);
          for (let i = 0; i < frames; ++i) out[i] = samples[i * channels + c];
        }
        const source = ctx.createBufferSource();
        source.buffer = buffer;
        source.connect(ctx.destination);
        const ended = new Promise((resolve) => { source.onended = () => resolve(true); });
        source.start();
        api.soundStarted = performance.now();
        return await within(ended, (frames / rate) * 1000 + 2000);
      } catch (e) {
        console.warn(String(e));
        return false;
      }
    },

    // The page of a program of the site ("" for none), as the site's build lists them
    // in each page: data-programs="name:page name:page …".
    programPage(name) {
      for (const entry of (document.documentElement.dataset.programs || "").split(" ")) {
        const colon = entry.indexOf(":");
        if (colon > 0 && entry.slice(0, colon) === name) return entry.slice(colon + 1);
      }
      return "";
    },
    // Starts another program of the site in a new window or tab; false when the
    // browser refuses (a pop-up blocker).
    openProgram(name) {
      const page = api.programPage(name);
      if (!page) return false;
      const opened = window.open(page, "_blank");
      if (!opened) return false;
      opened.opener = null;
      return true;
    },

    // The program has ended: a page the browser lets a script close closes; any other
    // says so and offers to start the program again.
    ended(code) {
      document.documentElement.dataset.exitCode = String(code);
      window.close();
      setTimeout(() => {
        for (const w of windows.values()) w.root.remove();
        windows.clear();
        const end = document.getElementById("afx-ended");
        end.hidden = false;
        document.title = `${end.dataset.title}（終了）`;
        document.getElementById("afx-restart").focus();
      }, 100);
    },
  };

  globalThis.AfxWeb = api;
  globalThis.Module = {
    // The program takes no arguments; its messages go to the console only.
    arguments: [],
    print: (t) => console.log(t),
    printErr: (t) => console.warn(t),
  };

  document.addEventListener("DOMContentLoaded", () => {
    const restart = document.getElementById("afx-restart");
    if (restart) restart.addEventListener("click", () => location.reload());
    const failed = () => {
      const end = document.getElementById("afx-ended");
      if (end) end.hidden = false;
    };
    const s = document.createElement("script");
    s.src = `${program}.js`;
    s.addEventListener("error", failed);
    // The site's own start-up first (afx-site.js: the dialogs' fonts).
    Promise.resolve(globalThis.AfxSite && globalThis.AfxSite.ready).then(() => document.body.append(s));
  });
})();
