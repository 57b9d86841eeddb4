"""MarionetteBridge: a W3C WebDriver endpoint on the loopback for Selenium's remote
client, carried out by Firefox's own Marionette server. Debian's firefox-esr comes
without geckodriver; Marionette, which geckodriver itself speaks to, is in Firefox, and
its commands are the WebDriver commands under their own names (a search from an
element is FindElement(s) with the element as a parameter). The bridge starts
Firefox headless with a private profile (PREFS and the caller's own prefs in its
user.js; Marionette on a port Firefox chooses and writes into the profile), connects,
and then turns each HTTP request into the one Marionette command of the same meaning.

Marionette's wire format: "LENGTH:JSON", a request [0, id, name, parameters], a reply
[1, id, error or null, result]. A result that is a command's single value comes as
{"value": ...}; lists, rectangles and the new session come as they are.

The page's console lines (Firefox prints them on its standard output with
devtools.console.stdout.content) are kept for Selenium's get_log("browser").
"""
import http.server
import json
import os
import re
import socket
import subprocess
import threading
import time

from processes import stop_process

PREFS = {
    "marionette.port": 0,  # Firefox picks a free port and writes it to MarionetteActivePort
    "remote.prefs.recommended": True,
    "devtools.console.stdout.content": True,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.aboutwelcome.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.disabledForTesting": True,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "browser.safebrowsing.update.enabled": False,
    "extensions.update.enabled": False,
    "browser.newtabpage.enabled": False,
    # A sheet the drill opens is a tab of the same window, as with the other engines.
    "browser.link.open_newwindow": 3,
    # A finger lifted within 3 s is a tap (a click), not only within 0.3 s: a busy machine
    # delivers a WebDriver tap's release late, and Firefox then dropped its click.
    "apz.max_tap_time": 3000,
}

COMMAND_TIMEOUT = 200
E = r"([^/]+)"
# (HTTP method, path after /session/ID, Marionette command, parameters from the path).
ROUTES = [
    ("POST", "/url", "WebDriver:Navigate", ()),
    ("GET", "/url", "WebDriver:GetCurrentURL", ()),
    ("GET", "/title", "WebDriver:GetTitle", ()),
    ("POST", "/refresh", "WebDriver:Refresh", ()),
    ("POST", "/back", "WebDriver:Back", ()),
    ("GET", "/window", "WebDriver:GetWindowHandle", ()),
    ("POST", "/window", "WebDriver:SwitchToWindow", ()),
    ("DELETE", "/window", "WebDriver:CloseWindow", ()),
    ("GET", "/window/handles", "WebDriver:GetWindowHandles", ()),
    ("POST", "/window/new", "WebDriver:NewWindow", ()),
    ("GET", "/window/rect", "WebDriver:GetWindowRect", ()),
    ("POST", "/window/rect", "WebDriver:SetWindowRect", ()),
    ("GET", "/timeouts", "WebDriver:GetTimeouts", ()),
    ("POST", "/timeouts", "WebDriver:SetTimeouts", ()),
    ("POST", "/execute/sync", "WebDriver:ExecuteScript", ()),
    ("POST", "/execute/async", "WebDriver:ExecuteAsyncScript", ()),
    ("GET", "/source", "WebDriver:GetPageSource", ()),
    ("GET", "/screenshot", "WebDriver:TakeScreenshot", ()),
    ("POST", "/element", "WebDriver:FindElement", ()),
    ("POST", "/elements", "WebDriver:FindElements", ()),
    ("GET", "/element/active", "WebDriver:GetActiveElement", ()),
    ("POST", "/element/%s/element" % E, "WebDriver:FindElement", ("element",)),
    ("POST", "/element/%s/elements" % E, "WebDriver:FindElements", ("element",)),
    ("GET", "/element/%s/text" % E, "WebDriver:GetElementText", ("id",)),
    ("GET", "/element/%s/enabled" % E, "WebDriver:IsElementEnabled", ("id",)),
    ("GET", "/element/%s/selected" % E, "WebDriver:IsElementSelected", ("id",)),
    ("GET", "/element/%s/name" % E, "WebDriver:GetElementTagName", ("id",)),
    ("GET", "/element/%s/rect" % E, "WebDriver:GetElementRect", ("id",)),
    ("GET", "/element/%s/attribute/%s" % (E, E), "WebDriver:GetElementAttribute", ("id", "name")),
    ("GET", "/element/%s/property/%s" % (E, E), "WebDriver:GetElementProperty", ("id", "name")),
    ("GET", "/element/%s/css/%s" % (E, E), "WebDriver:GetElementCSSValue", ("id", "propertyName")),
    ("POST", "/element/%s/click" % E, "WebDriver:ElementClick", ("id",)),
    ("POST", "/element/%s/clear" % E, "WebDriver:ElementClear", ("id",)),
    ("POST", "/element/%s/value" % E, "WebDriver:ElementSendKeys", ("id",)),
    ("GET", "/element/%s/screenshot" % E, "WebDriver:TakeScreenshot", ("id",)),
    ("POST", "/actions", "WebDriver:PerformActions", ()),
    ("DELETE", "/actions", "WebDriver:ReleaseActions", ()),
]
ROUTES = [(m, re.compile("^/session/[^/]+%s$" % p), c, names) for m, p, c, names in ROUTES]


class MarionetteBridge:
    def __init__(self, binary, profile, env, timeout=120, prefs=None):
        self.profile = profile
        os.makedirs(profile, exist_ok=True)
        with open(os.path.join(self.profile, "user.js"), "w") as f:
            for k, v in dict(PREFS, **(prefs or {})).items():
                f.write("user_pref(%s, %s);\n" % (json.dumps(k), json.dumps(v)))
        self.console = []
        self.proc = subprocess.Popen(
            [binary, "--marionette", "--headless", "--no-remote", "--profile", self.profile, "about:blank"],
            env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
            errors="replace")
        threading.Thread(target=self._read_output, daemon=True).start()
        self.lock = threading.Lock()
        self.next_id = 0
        self.sock = self._connect(timeout)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), self._handler())
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = "http://127.0.0.1:%d" % self.server.server_address[1]

    def _read_output(self):
        for line in self.proc.stdout:
            line = line.rstrip("\n")
            if line.startswith("console."):
                level, _, message = line.partition(": ")
                self.console.append({"level": level.split(".", 1)[1].upper(), "message": message})
            self.output_tail = line

    def _connect(self, timeout):
        port_file = os.path.join(self.profile, "MarionetteActivePort")
        end = time.monotonic() + timeout
        last = "no MarionetteActivePort in the profile"
        while time.monotonic() < end:
            if self.proc.poll() is not None:
                raise RuntimeError("Firefox exited with %s before Marionette listened (last output: %s)"
                                   % (self.proc.returncode, getattr(self, "output_tail", "")))
            try:
                port = int(open(port_file).read().strip())
                sock = socket.create_connection(("127.0.0.1", port), timeout=timeout)
                self.sock_file = sock.makefile("rb")
                self._read_message()  # the server's greeting
                # Marionette bounds its own commands (page loads, scripts); this bounds the
                # rest, generously: a new session on a busy machine took over a minute.
                sock.settimeout(COMMAND_TIMEOUT)
                return sock
            except (OSError, ValueError) as e:
                last = e
            time.sleep(0.05)
        self.close()
        raise RuntimeError("Marionette did not answer within %d s: %s" % (timeout, last))

    def _read_message(self):
        digits = b""
        while True:
            c = self.sock_file.read(1)
            if not c:
                raise ConnectionError("Marionette closed the connection")
            if c == b":":
                break
            digits += c
        return json.loads(self.sock_file.read(int(digits)).decode("utf-8"))

    def command(self, name, params=None):
        """Marionette's result of one command, or (error, message, stacktrace)."""
        with self.lock:
            self.next_id += 1
            data = json.dumps([0, self.next_id, name, params or {}]).encode("utf-8")
            self.sock.sendall(b"%d:%s" % (len(data), data))
            while True:
                try:
                    reply = self._read_message()
                except socket.timeout:
                    raise TimeoutError("Marionette did not answer %s within %d s" % (name, COMMAND_TIMEOUT))
                if reply[0] == 1 and reply[1] == self.next_id:
                    return reply[2], reply[3]

    def _handler(self):
        bridge = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def log_message(self, *args):
                pass

            def _answer(self, status, value):
                body = json.dumps({"value": value}).encode("utf-8")
                self.send_response(status)
                self.send_header("Content-Type", "application/json; charset=utf-8")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def _serve(self, method):
                n = int(self.headers.get("Content-Length") or 0)
                body = json.loads(self.rfile.read(n) or b"{}") if n else {}
                path = self.path.split("?", 1)[0].rstrip("/")
                try:
                    status, value = bridge.serve(method, path, body)
                except Exception as e:  # the bridge's own fault, as a WebDriver error
                    status, value = 500, {"error": "unknown error", "message": repr(e), "stacktrace": ""}
                self._answer(status, value)

            def do_GET(self):
                self._serve("GET")

            def do_POST(self):
                self._serve("POST")

            def do_DELETE(self):
                self._serve("DELETE")

        return Handler

    def serve(self, method, path, body):
        if method == "POST" and path == "/session":
            caps = body.get("capabilities", {})
            always = {k: v for k, v in caps.get("alwaysMatch", {}).items() if k != "moz:firefoxOptions"}
            error, result = self.command("WebDriver:NewSession", {"capabilities": {"alwaysMatch": always}})
        elif method == "DELETE" and re.match(r"^/session/[^/]+$", path):
            error, result = self.command("WebDriver:DeleteSession")
        elif method == "POST" and path.endswith("/se/log"):
            entries, self.console = self.console, []
            return 200, entries
        else:
            for m, pattern, name, names in ROUTES:
                hit = pattern.match(path) if m == method else None
                if hit:
                    params = dict(body)
                    params.update(zip(names, hit.groups()))
                    if name == "WebDriver:TakeScreenshot":
                        params.setdefault("full", False)
                    error, result = self.command(name, params)
                    break
            else:
                return 404, {"error": "unknown command", "message": "%s %s" % (method, path), "stacktrace": ""}
        if error:
            status = 404 if error.get("error") in ("no such element", "no such window", "stale element reference") else 500
            return status, error
        if isinstance(result, dict) and list(result) == ["value"]:
            result = result["value"]
        return 200, result

    def close(self):
        try:
            if getattr(self, "server", None):
                self.server.shutdown()
                self.server.server_close()
            if getattr(self, "sock", None):
                try:
                    self.command("Marionette:Quit", {"flags": ["eForceQuit"]})
                except Exception:
                    pass
                self.sock.close()
        finally:
            stop_process(self.proc)
