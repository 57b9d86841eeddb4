"""Shared parts of the browser tests: the site served on the loopback, one of three
browser engines driven through WebDriver with real input events (WebDriver actions, and
in Chromium the DevTools protocol's Input domain; never element.click() from a script),
the dialogs' controls found by their identifiers, waits on conditions, and a diagnosis
on every timeout: a screenshot, the page's DOM and its console.

The engine is AFX_WEB_ENGINE: "chromium" (the default; headless, through chromedriver),
"firefox" (headless firefox-esr, through its own Marionette server and
marionette_bridge.py) or "webkit" (WebKitGTK's MiniBrowser through WebKitWebDriver, on
a private Xvfb, since it has no headless mode). Every browser gets a private HOME and
XDG folders in a temporary folder, removed afterwards; PULSE_SERVER and PULSE_COOKIE
pass through, so the sound reaches the test's PulseAudio server.

A test script calls run(checks), where checks are functions of a Session; each check
prints "ok: ..." or fails with the reason. A check that needs what the engine lacks
(the DevTools protocol is Chromium's; WebKitGTK has no touch screen) raises Skip: it
prints "SKIP: check: reason".
Exits 77 (skipped) when the engine, its WebDriver or Selenium is not installed, or when
every check was skipped, 1 when a check failed.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

ENGINE = os.environ.get("AFX_WEB_ENGINE", "chromium")
CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
FIREFOX = "/usr/bin/firefox-esr"
WEBKIT_DRIVER = "/usr/bin/WebKitWebDriver"
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
XVFB = "/usr/bin/Xvfb"
PROGRAMS = {"chromium": (CHROMIUM, CHROMEDRIVER), "firefox": (FIREFOX,), "webkit": (WEBKIT_DRIVER, MINIBROWSER, XVFB)}
TIMEOUT = float(os.environ.get("WEB_TIMEOUT", "30"))
# The window every engine starts with; its page holds both dialogs at scale 1.
WINDOW = (1280, 1024)
HERE = os.path.dirname(os.path.abspath(__file__))
SERVE = os.path.join(HERE, "..", "..", "tools", "web_serve.py")
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "support"))
from control_ids import DRILL, SHEET  # noqa: E402,F401  the programs' control identifiers
from processes import stop_process  # noqa: E402

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.actions import interaction
    from selenium.webdriver.common.actions.action_builder import ActionBuilder
    from selenium.webdriver.common.actions.pointer_input import PointerInput
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.common.exceptions import NoSuchWindowException, TimeoutException
except ImportError:
    webdriver = None


class Failure(Exception):
    pass


class Skip(Exception):
    """A check this engine cannot carry out, with the reason."""


def skip_unless_browser():
    if ENGINE not in PROGRAMS:
        raise SystemExit("AFX_WEB_ENGINE=%s: not one of %s" % (ENGINE, ", ".join(PROGRAMS)))
    missing = [p for p in PROGRAMS[ENGINE] if not os.access(p, os.X_OK)]
    if webdriver is None:
        missing.append("python3-selenium")
    if missing:
        print("SKIP: no %s to test in (missing %s; tools/install-deps.sh web)" % (ENGINE, ", ".join(missing)))
        sys.exit(77)


def private_env(folder, extra=None):
    """The environment of a browser whose home and XDG folders lie in FOLDER; the
    sound server's address and cookie, and the display, pass through."""
    env = dict(os.environ)
    dirs = {"HOME": "home", "XDG_CONFIG_HOME": "config", "XDG_CACHE_HOME": "cache",
            "XDG_DATA_HOME": "data", "XDG_STATE_HOME": "state"}
    if not os.environ.get("XDG_RUNTIME_DIR"):
        dirs["XDG_RUNTIME_DIR"] = "run"
    for var, name in dirs.items():
        env[var] = os.path.join(folder, name)
        os.makedirs(env[var], mode=0o700, exist_ok=True)
    # GLib's settings in memory: nothing for dconf to write.
    env["GSETTINGS_BACKEND"] = "memory"
    env["NO_AT_BRIDGE"] = "1"
    env["MESA_SHADER_CACHE_DISABLE"] = "true"
    env.update(extra or {})
    return env


class PrivateDisplay:
    """An Xvfb of its own (it picks a free display number), for an engine that has no
    headless mode."""

    def __init__(self, folder, screen="1920x1200x24"):
        r, w = os.pipe()
        self.log = open(os.path.join(folder, "xvfb.log"), "w")
        self.proc = subprocess.Popen([XVFB, "-displayfd", str(w), "-noreset", "-nolisten", "tcp",
                                      "-screen", "0", screen], pass_fds=(w,), stdout=self.log,
                                     stderr=subprocess.STDOUT)
        os.close(w)
        with os.fdopen(r) as f:
            number = f.readline().strip()
        if not number.isdigit():
            self.close()
            raise SystemExit("Xvfb did not start (see %s)" % self.log.name)
        self.display = ":" + number

    def close(self):
        stop_process(self.proc)
        self.log.close()


class Site:
    """The site folder served by tools/web_serve.py on a free loopback port, or on a
    given one (the same origin again, after the server was taken down)."""

    def __init__(self, folder, port=0):
        if not os.path.isfile(os.path.join(folder, "index.html")):
            raise SystemExit("no site in %s (tools/web-build.sh)" % folder)
        self.proc = subprocess.Popen(["/usr/bin/python3", SERVE, folder, str(port)], stdout=subprocess.PIPE, text=True)
        self.url = self.proc.stdout.readline().strip()
        if not self.url.startswith("http://127.0.0.1:"):
            raise SystemExit("the site server did not start")

    def close(self):
        stop_process(self.proc, 5)


class Session:
    """One browser of the engine AFX_WEB_ENGINE, with a fresh profile and a private
    home, on the site, at a device scale (device pixels per CSS pixel) of SCALE."""

    def __init__(self, site, diagnosis_dir, env=None, scale=1):
        self.site = site
        self.engine = ENGINE
        self.diagnosis_dir = diagnosis_dir
        self.scale = scale
        self.folder = tempfile.mkdtemp(prefix="afx-%s-" % ENGINE)
        self.display = self.bridge = self.service = self.d = None
        self._touch = None  # whether a WebDriver finger reaches the page as one, once tried
        try:
            getattr(self, "_start_" + ENGINE)(env)
        except BaseException:
            self._stop()
            raise
        self.d.set_script_timeout(TIMEOUT)
        # A page that never finishes loading fails the check with a diagnosis, within the
        # test's own bound.
        self.d.set_page_load_timeout(2 * TIMEOUT)
        self.first_window = self.d.current_window_handle
        self.size_window(*WINDOW)
        self.console = []

    def _start_chromium(self, env):
        o = webdriver.ChromeOptions()
        o.binary_location = CHROMIUM
        args = ["--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--user-data-dir=" + os.path.join(self.folder, "profile"), "--window-size=%d,%d" % WINDOW,
                "--autoplay-policy=user-gesture-required"]
        if self.scale != 1:
            args.append("--force-device-scale-factor=%g" % self.scale)
        if os.geteuid() == 0:
            args.append("--no-sandbox")  # Chromium's sandbox refuses to run as root
        for a in args:
            o.add_argument(a)
        o.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        service = Service(CHROMEDRIVER, env=private_env(self.folder, env))
        self.d = webdriver.Chrome(service=service, options=o)

    def _start_firefox(self, env):
        from marionette_bridge import MarionetteBridge
        extra = dict(env or {}, MOZ_HEADLESS_WIDTH=str(WINDOW[0]), MOZ_HEADLESS_HEIGHT=str(WINDOW[1]))
        prefs = {"layout.css.devPixelsPerPx": "%g" % self.scale}
        self.bridge = MarionetteBridge(FIREFOX, os.path.join(self.folder, "profile"), private_env(self.folder, extra),
                                       prefs=prefs)
        self.d = webdriver.Remote(command_executor=self.bridge.url, options=webdriver.FirefoxOptions())

    def _start_webkit(self, env):
        from selenium.webdriver.webkitgtk.service import Service as WebKitService
        # GTK draws at a whole device scale of its own (GDK_SCALE), on a screen as much
        # larger in device pixels.
        if self.scale != int(self.scale):
            raise SystemExit("WebKitGTK takes whole device scales only, not %g" % self.scale)
        scale = int(self.scale)
        self.display = PrivateDisplay(self.folder, "%dx%dx24" % (1920 * scale, 1200 * scale))
        o = webdriver.WebKitGTKOptions()
        o.binary_location = MINIBROWSER
        o.add_argument("--automation")
        extra = dict(env or {}, DISPLAY=self.display.display, GDK_SCALE=str(scale))
        self.service = WebKitService(WEBKIT_DRIVER, env=private_env(self.folder, extra))
        self.service.start()
        self.d = webdriver.Remote(command_executor=self.service.service_url, options=o)

    def _stop(self):
        try:
            if self.d:
                self.d.quit()
        finally:
            if self.bridge:
                self.bridge.close()
            if self.service:
                self.service.stop()
            if self.display:
                self.display.close()
            shutil.rmtree(self.folder, ignore_errors=True)

    def close(self):
        self._stop()

    def keep_one_tab(self):
        """Closes every window but the session's first (engines list them in orders of
        their own), which no script may close."""
        for h in self.d.window_handles:
            if h != self.first_window:
                self.d.switch_to.window(h)
                self.d.close()
        self.d.switch_to.window(self.first_window)

    # -- pages and windows
    def open(self, page=""):
        name = page or "the site's folder"
        try:
            self.js("window.afxLeft = true")  # marks the document this navigation leaves
        except Exception:
            pass  # no document yet, or one the session may not script
        try:
            self.d.get(self.site.url + page)
        except TimeoutException as e:
            # chromedriver sometimes misses the end of a load that a service worker
            # answered (seen after the worker changed): the page itself tells whether
            # it loaded.
            try:
                state = self.js("return {left: !!window.afxLeft, at: location.pathname, state: document.readyState,"
                                " painted: document.documentElement.dataset.painted,"
                                " controlled: !!(navigator.serviceWorker && navigator.serviceWorker.controller),"
                                " loaded: performance.getEntriesByType('resource').map((r) => new URL(r.name).pathname)}")
                state["worker"] = self.js_async(
                    "const r = navigator.serviceWorker && await navigator.serviceWorker.getRegistration();"
                    "const s = (w) => w && w.state;"
                    "return r ? [s(r.installing), s(r.waiting), s(r.active)] : null;")
            except Exception as e2:
                state = "not readable (%s)" % e2
            if not (isinstance(state, dict) and not state["left"] and state["state"] == "complete"):
                self.diagnose("loading %s" % name)
                print("diagnosis: the page: %s" % state)
                raise Failure("%s did not finish loading in %.0f s: %s" % (name, 2 * TIMEOUT, e.msg))
            print("note: the driver missed the end of loading %s (%s); the page had loaded: %s"
                  % (name, e.msg.strip(), state))
        self.wait(lambda: self.js("return document.documentElement.dataset.painted === '1'"), "the first dialog painted")

    def js(self, script, *args):
        return self.d.execute_script(script, *args)

    def js_async(self, body):
        """The result of an async function's body run on the page; a thrown error
        comes back as a Failure."""
        r = self.d.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "(async () => { %s })().then((v) => done({v}), (e) => done({error: String(e)}));" % body)
        if "error" in r:
            raise Failure("the page's script failed: %s" % r["error"])
        return r.get("v")

    def cdp(self, cmd, params=None):
        """A DevTools protocol command: Chromium's only, so in another engine the check
        that asks for it is skipped, with the command named."""
        if self.engine != "chromium":
            raise Skip("needs the DevTools protocol's %s, which only Chromium has" % cmd)
        return self.d.execute_cdp_cmd(cmd, params or {})

    def size_window(self, width, height):
        """Sizes the window so that its page (the layout viewport) is WIDTH x HEIGHT:
        the window's own bars (measured, then remembered) are added. A new size reaches
        the page a while after the browser took it, so each try waits for the page to
        show it, and the bars are measured again only when it does not."""
        want = [width, height]
        if self.js("return [window.innerWidth, window.innerHeight]") == want:
            return
        bars = getattr(self, "_bars", [0, 0])
        for attempt in range(4):
            outer = [w + b for w, b in zip(want, bars)]
            self.d.set_window_size(*outer)
            end = time.monotonic() + (TIMEOUT if attempt == 3 else 3)
            while time.monotonic() < end:
                inner = self.js("return [window.innerWidth, window.innerHeight]")
                if inner == want:
                    self._bars = bars
                    return
                time.sleep(0.05)
            got = self.js("return [window.outerWidth, window.outerHeight, window.innerWidth, window.innerHeight]")
            bars = [got[0] - got[2], got[1] - got[3]]
        self.diagnose("the page at %d x %d" % (width, height))
        raise Failure("the page is %r, not %d x %d, in a window of %r" % (inner, width, height, outer))

    def screenshot(self, path):
        self.d.save_screenshot(path)

    def wait(self, cond, what, timeout=TIMEOUT):
        end = time.monotonic() + timeout
        last = None
        while time.monotonic() < end:
            try:
                last = cond()
                if last:
                    return last
            except Exception as e:  # the page may be between states
                last = e
            time.sleep(0.05)
        self.diagnose(what)
        raise Failure("timed out waiting for %s (last: %r)" % (what, last))

    def diagnose(self, what):
        name = "".join(c if c.isalnum() else "_" for c in what)[:60]
        os.makedirs(self.diagnosis_dir, exist_ok=True)
        shot = os.path.join(self.diagnosis_dir, name + ".png")
        try:
            self.d.save_screenshot(shot)
            print("diagnosis: screenshot %s" % shot)
            dom = os.path.join(self.diagnosis_dir, name + ".html")
            with open(dom, "w") as f:
                f.write(self.d.page_source)
            print("diagnosis: DOM %s" % dom)
        except Exception as e:
            print("diagnosis failed: %s" % e)
        for e in self.console_lines():
            print("console: %s %s" % (e.get("level"), e.get("message")))

    def console_lines(self):
        if self.engine == "webkit":
            return []  # WebKitWebDriver keeps no console
        try:
            return self.d.get_log("browser")
        except Exception as e:
            return [{"level": "?", "message": "no console: %s" % e}]

    # -- controls of the topmost window, by identifier
    def topmost(self):
        return self.js("""
            const ws = [...document.querySelectorAll('.afx-window:not([hidden])')];
            ws.sort((a, b) => Number(a.style.zIndex) - Number(b.style.zIndex));
            return ws.length ? ws[ws.length - 1] : null;""")

    def control(self, cid, window=None):
        root = window or self.topmost()
        if root is None:
            raise Failure("no window is shown")
        els = root.find_elements(By.CSS_SELECTOR, '[data-id="%d"]' % cid)
        if not els:
            raise Failure("no control %d" % cid)
        el = els[0]
        inner = el.find_elements(By.TAG_NAME, "input")
        return inner[0] if inner else el

    def text(self, cid):
        el = self.control(cid)
        return self.js("return arguments[0].value !== undefined && arguments[0].tagName === 'INPUT' ? "
                       "arguments[0].value : arguments[0].textContent", el)

    def checked(self, cid):
        return self.js("return arguments[0].checked", self.control(cid))

    def focused_id(self):
        return self.js("""
            const a = document.activeElement;
            const c = a && a.closest('[data-id]');
            return c ? Number(c.dataset.id) : null;""")

    # -- real input
    def click(self, cid):
        ActionChains(self.d).move_to_element(self.control(cid)).click().perform()

    def right_click_at(self, cid_or_el, dx=0, dy=0):
        el = cid_or_el if not isinstance(cid_or_el, int) else self.control(cid_or_el)
        ActionChains(self.d).move_to_element_with_offset(el, dx, dy).context_click().perform()

    def click_point(self, x, y):
        """A click at a point of the viewport, on whatever lies there (WebKit refuses to
        aim at an element another one covers)."""
        a = ActionChains(self.d)
        a.w3c_actions.pointer_action.move_to_location(int(x), int(y)).click()
        a.perform()

    def drag(self, x0, y0, x1, y1):
        """The mouse pressed at one point of the viewport and released at another."""
        a = ActionChains(self.d)
        a.w3c_actions.pointer_action.move_to_location(int(x0), int(y0)).pointer_down()
        a.w3c_actions.pointer_action.move_to_location(int((x0 + x1) / 2), int((y0 + y1) / 2))
        a.w3c_actions.pointer_action.move_to_location(int(x1), int(y1)).pointer_up()
        a.perform()

    def keys(self, *keys):
        window = self.d.current_window_handle
        try:
            ActionChains(self.d).send_keys(*keys).perform()
        except NoSuchWindowException:
            # A key that closed its window (Esc ending a sheet the drill opened): Firefox
            # then fails the key's release, which has no window left to go to.
            if window in self.d.window_handles:
                raise

    def shift_tab(self):
        ActionChains(self.d).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()

    def type_into(self, cid, text):
        self.click(cid)
        self.keys(text)

    def center(self, cid_or_el):
        """The middle of a control on the page, in CSS pixels of the viewport."""
        el = cid_or_el if not isinstance(cid_or_el, int) else self.control(cid_or_el)
        return self.js("const b = arguments[0].getBoundingClientRect();"
                       "return [b.left + b.width / 2, b.top + b.height / 2]", el)

    # -- the device: its viewport and a finger on its screen. Chromium takes both through
    # the DevTools protocol (device metrics, touch emulation, the Input domain's touch
    # events), Firefox its finger through WebDriver actions of pointer type "touch";
    # these methods are the only place that knows it.
    def set_viewport(self, width, height, scale=1, mobile=False):
        """The page's viewport as a device of width x height CSS pixels at a device
        scale; a mobile one lays the page out by its viewport tag, as phones and tablets
        do. Only Chromium emulates devices: elsewhere the window is sized to the
        viewport, at the session's own scale, and the page is laid out as on a desktop."""
        if self.engine != "chromium":
            self.size_window(width, height)
            return
        portrait = height > width
        self.cdp("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile,
            "screenWidth": width, "screenHeight": height,
            "screenOrientation": {"type": "portraitPrimary" if portrait else "landscapePrimary",
                                  "angle": 0 if portrait else 90}})

    def reset_device(self):
        """The browser's own screen again, without touch, its window at WINDOW."""
        self.touch_screen(False)
        if self.engine == "chromium":
            self.cdp("Emulation.clearDeviceMetricsOverride")
        self.size_window(*WINDOW)

    def touch_screen(self, on=True):
        """Makes the page see a touch screen (touch events, pointers of type touch) and
        says whether it does: WebKitGTK's WebDriver carries a finger out as the mouse."""
        if self.engine == "chromium":
            self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": on, "maxTouchPoints": 5})
            return True
        if on and self._touch is None:
            self._touch = self._try_a_finger()
        return bool(on and self._touch)

    def _try_a_finger(self):
        """Taps a corner of the current page and says whether the page saw a pointer of
        type touch. (It also spends Firefox's first tap of a session, which comes with
        pointer and touch events but no click.)"""
        self.js("window.afxFinger = []; addEventListener('pointerdown', (e) => afxFinger.push(e.pointerType), true);")
        a = self._finger()
        a.pointer_action.move_to_location(1, 1).pointer_down().pause(0.04).pointer_up()
        a.perform()
        kinds = self.wait(lambda: self.js("return window.afxFinger"), "the pointer of a tap in a corner")
        if kinds[0] != "touch":
            self._no_touch = "a WebDriver pointer of type touch reaches the page as pointerType %r" % kinds[0]
        return kinds[0] == "touch"

    def _finger(self):
        """WebDriver actions of the session's one finger (the engine keeps it down or up
        between calls)."""
        return ActionBuilder(self.d, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"))

    def need_touch(self):
        """Skips the check when the engine has no touch screen."""
        if not self.touch_screen(True):
            raise Skip("no touch screen: %s" % getattr(self, "_no_touch", "the engine has none"))

    def _touch_event(self, kind, points, after):
        """One touch event, stamped `after` seconds past the one before (or now, when
        that is later): the engine judges taps, double taps and flings by these times,
        so a busy machine delivers a gesture later but never slower."""
        self._touch_clock = max(time.time(), getattr(self, "_touch_clock", 0) + after)
        self.cdp("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points, "timestamp": self._touch_clock})

    def finger_down(self, x, y, after=0.3):
        if self.engine == "chromium":
            return self._touch_event("touchStart", [{"x": x, "y": y}], after)
        self.need_touch()
        a = self._finger()
        a.pointer_action.move_to_location(int(x), int(y)).pointer_down()
        a.perform()

    def finger_move(self, x, y, after=0.03):
        if self.engine == "chromium":
            return self._touch_event("touchMove", [{"x": x, "y": y}], after)
        self.need_touch()
        a = self._finger()
        a.pointer_action.pause(after).move_to_location(int(x), int(y))
        a.perform()

    def finger_up(self, after=0.04):
        if self.engine == "chromium":
            return self._touch_event("touchEnd", [], after)
        self.need_touch()
        a = self._finger()
        a.pointer_action.pointer_up()
        a.perform()

    def tap_at(self, x, y, count=1):
        """count taps at one point, each 40 ms long and 120 ms after the one before."""
        if self.engine == "chromium":
            for i in range(count):
                self.finger_down(x, y, 0.3 if i == 0 else 0.12)
                self.finger_up(0.04)
            return
        # One WebDriver call for the whole gesture: the engine keeps its times.
        self.need_touch()
        a = self._finger()
        a.pointer_action.move_to_location(int(x), int(y))
        for i in range(count):
            if i:
                a.pointer_action.pause(0.08)
            a.pointer_action.pointer_down().pause(0.04).pointer_up()
        a.perform()

    def tap(self, cid, count=1):
        x, y = self.center(cid)
        self.tap_at(x, y, count)

    def insert_text(self, text):
        """TEXT entered into the focused field at once, as an input method commits it
        (Chromium's Input.insertText), or elsewhere as WebDriver types it: Firefox types
        any character, WebKitWebDriver only those of its keyboard (a "鶴" typed there
        never reached the field)."""
        if self.engine == "chromium":
            self.cdp("Input.insertText", {"text": text})
        elif self.engine == "webkit" and not text.isascii():
            raise Skip("WebKitWebDriver types only the characters of a keyboard, not %r" % text)
        else:
            self.keys(text)


def run(checks, site_dir, diagnosis_dir, env=None, after_each=None):
    """Runs the checks in one browser; AFTER_EACH(session), when given, puts the browser
    back after each check, passed or not (a device a check emulated, say)."""
    skip_unless_browser()
    site = Site(site_dir)
    failed = skipped = 0
    s = None
    try:
        # One browser for the script; each check opens its page afresh (a new run of the
        # program) and leaves one tab behind.
        s = Session(site, diagnosis_dir, env)
        for check in checks:
            try:
                check(s)
            except Skip as e:
                skipped += 1
                print("SKIP: %s in %s: %s" % (check.__name__, ENGINE, e))
            except Exception as e:
                failed += 1
                print("FAIL: %s: %s" % (check.__name__, e))
                if not isinstance(e, Failure):
                    traceback.print_exc()
            finally:
                s.keep_one_tab()
                if after_each:
                    after_each(s)
    finally:
        if s:
            s.close()
        site.close()
    print("%s: %d passed, %d failed, %d skipped" % (ENGINE, len(checks) - failed - skipped, failed, skipped))
    sys.exit(1 if failed else 77 if skipped == len(checks) else 0)
