"""Shared parts of the browser tests: the site served on the loopback, headless
Chromium driven through WebDriver with real input events (WebDriver actions and the
DevTools protocol's Input domain, never element.click() from a script), the dialogs'
controls found by their identifiers, waits on conditions, and a diagnosis on every
timeout: a screenshot, the page's DOM and its console.

A test script calls run(checks), where checks are functions of a Session; each check
prints "ok: ..." or fails with the reason. Exits 77 (skipped) when Chromium, its
WebDriver or Selenium is not installed, 1 when a check failed.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

CHROMIUM = "/usr/bin/chromium"
DRIVER = "/usr/bin/chromedriver"
TIMEOUT = float(os.environ.get("WEB_TIMEOUT", "30"))
HERE = os.path.dirname(os.path.abspath(__file__))
SERVE = os.path.join(HERE, "..", "..", "tools", "web_serve.py")
sys.path.insert(0, os.path.join(HERE, "..", "support"))
from control_ids import DRILL, SHEET  # noqa: E402,F401  the programs' control identifiers

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
except ImportError:
    webdriver = None


class Failure(Exception):
    pass


def skip_unless_browser():
    missing = [p for p in (CHROMIUM, DRIVER) if not os.access(p, os.X_OK)]
    if webdriver is None:
        missing.append("python3-selenium")
    if missing:
        print("SKIP: no browser to test in (missing %s; tools/install-deps.sh web)" % ", ".join(missing))
        sys.exit(77)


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
        self.proc.terminate()
        self.proc.wait(5)


class Session:
    """One headless Chromium with a fresh profile, on the site."""

    def __init__(self, site, diagnosis_dir, env=None):
        self.site = site
        self.profile = tempfile.mkdtemp(prefix="afx-chromium-")
        self.diagnosis_dir = diagnosis_dir
        o = webdriver.ChromeOptions()
        o.binary_location = CHROMIUM
        args = ["--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--user-data-dir=" + self.profile, "--window-size=1280,1024",
                "--autoplay-policy=user-gesture-required"]
        if os.geteuid() == 0:
            args.append("--no-sandbox")  # Chromium's sandbox refuses to run as root
        for a in args:
            o.add_argument(a)
        o.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        service = Service(DRIVER, env=dict(os.environ, **(env or {})))
        self.d = webdriver.Chrome(service=service, options=o)
        self.d.set_script_timeout(TIMEOUT)
        self.console = []

    def close(self):
        try:
            self.d.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    def keep_one_tab(self):
        handles = self.d.window_handles
        for h in handles[1:]:
            self.d.switch_to.window(h)
            self.d.close()
        self.d.switch_to.window(handles[0])

    # -- pages and windows
    def open(self, page=""):
        self.d.get(self.site.url + page)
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
        return self.d.execute_cdp_cmd(cmd, params or {})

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
            for e in self.d.get_log("browser"):
                print("console: %s %s" % (e.get("level"), e.get("message")))
        except Exception as e:
            print("diagnosis failed: %s" % e)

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

    def drag(self, x0, y0, x1, y1):
        """The mouse pressed at one point of the viewport and released at another."""
        a = ActionChains(self.d)
        a.w3c_actions.pointer_action.move_to_location(int(x0), int(y0)).pointer_down()
        a.w3c_actions.pointer_action.move_to_location(int((x0 + x1) / 2), int((y0 + y1) / 2))
        a.w3c_actions.pointer_action.move_to_location(int(x1), int(y1)).pointer_up()
        a.perform()

    def keys(self, *keys):
        ActionChains(self.d).send_keys(*keys).perform()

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
    # events); these methods are the only place that knows it.
    def set_viewport(self, width, height, scale=1, mobile=False):
        """The page's viewport as a device of width x height CSS pixels at a device
        scale; a mobile one lays the page out by its viewport tag, as phones and tablets do."""
        portrait = height > width
        self.cdp("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile,
            "screenWidth": width, "screenHeight": height,
            "screenOrientation": {"type": "portraitPrimary" if portrait else "landscapePrimary",
                                  "angle": 0 if portrait else 90}})

    def reset_viewport(self):
        self.cdp("Emulation.clearDeviceMetricsOverride")

    def touch_screen(self, on=True):
        """Makes the page see a touch screen (touch events, pointers of type touch)."""
        self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": on, "maxTouchPoints": 5})

    def _touch(self, kind, points, after):
        """One touch event, stamped `after` seconds past the one before (or now, when
        that is later): the engine judges taps, double taps and flings by these times,
        so a busy machine delivers a gesture later but never slower."""
        self._touch_clock = max(time.time(), getattr(self, "_touch_clock", 0) + after)
        self.cdp("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points, "timestamp": self._touch_clock})

    def finger_down(self, x, y, after=0.3):
        self._touch("touchStart", [{"x": x, "y": y}], after)

    def finger_move(self, x, y, after=0.03):
        self._touch("touchMove", [{"x": x, "y": y}], after)

    def finger_up(self, after=0.04):
        self._touch("touchEnd", [], after)

    def tap_at(self, x, y, count=1):
        """count taps at one point, each 40 ms long and 120 ms after the one before."""
        for i in range(count):
            self.finger_down(x, y, 0.3 if i == 0 else 0.12)
            self.finger_up(0.04)

    def tap(self, cid, count=1):
        x, y = self.center(cid)
        self.tap_at(x, y, count)


def run(checks, site_dir, diagnosis_dir, env=None):
    skip_unless_browser()
    site = Site(site_dir)
    failed = 0
    s = None
    try:
        # One browser for the script; each check opens its page afresh (a new run of the
        # program) and leaves one tab behind.
        s = Session(site, diagnosis_dir, env)
        for check in checks:
            try:
                check(s)
            except Exception as e:
                failed += 1
                print("FAIL: %s: %s" % (check.__name__, e))
                if not isinstance(e, Failure):
                    traceback.print_exc()
            finally:
                s.keep_one_tab()
    finally:
        if s:
            s.close()
        site.close()
    print("%d passed, %d failed" % (len(checks) - failed, failed))
    sys.exit(1 if failed else 0)
