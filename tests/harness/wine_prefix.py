"""wine_prefix: the private Wine that the tests of the Windows programs run under.

    prefix = WinePrefix(state_dir)
    prefix.missing()      why these tests cannot run here (None when they can)
    prefix.prepare()      makes what is missing, see below
    prefix.environ()      the variables a program of the prefix runs with
    prefix.stop_server()  ends the prefix's wineserver and waits for it

The state directory keeps what is slow to make and safe to reuse between tests:
  - prefix/         the Wine prefix, made on first use with the dialogs' font names
                    (ＭＳ 明朝, MS UI Gothic ...) mapped to the IPA fonts in its registry;
                    .afx-ready marks one that was made whole
  - locale/         a ja_JP.UTF-8 locale built with localedef (the system's locales stay
                    as they are), the programs' LANG
  - dpi             the screen DPI written to the prefix (Wine's LogPixels), 96 unless
                    AFX_WINE_DPI names another (144 is a screen at 150 %)
  - config/openbox/rc.xml  the window manager's settings less its own Alt+Space and
                    Alt+F4, which on Windows belong to the program's system menu
The programs run with the crash dialog (winedbg), the menu and file-type writer into the
user's home (winemenubuilder) and the .NET and HTML installers off, and WINEDEBUG=-all.
"""
import os
import re
import shutil
import subprocess

# Making the prefix runs wineboot, which on a busy machine takes a minute or more.
SETUP_SECONDS = 600
SERVER_SECONDS = 120

# The dialogs ask for the platform's Japanese fonts by name.
FONT_REPLACEMENTS = [
    (("ＭＳ 明朝", "MS Mincho"), "IPAMincho"),
    (("ＭＳ Ｐ明朝", "MS PMincho"), "IPAPMincho"),
    (("ＭＳ ゴシック", "MS Gothic"), "IPAGothic"),
    (("ＭＳ Ｐゴシック", "MS PGothic", "MS UI Gothic"), "IPAPGothic"),
]
DPI_KEYS = (r"HKCU\Control Panel\Desktop",
            r"HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts")


class WinePrefix:
    def __init__(self, state):
        os.makedirs(state, exist_ok=True)
        self.state = os.path.abspath(state)
        self.wine = os.environ.get("WINE", "/usr/lib/wine/wine64")
        self.wineserver = os.environ.get("WINESERVER", "/usr/lib/wine/wineserver64")
        self.prefix = os.path.join(self.state, "prefix")
        self.locale = os.path.join(self.state, "locale")
        self.openbox_rc = os.path.join(self.state, "config", "openbox", "rc.xml")
        self.dpi = int(os.environ.get("AFX_WINE_DPI", "96"))
        self._log = os.path.join(self.state, "wineboot.log")

    def missing(self):
        for tool in (self.wine, self.wineserver):
            if not os.access(tool, os.X_OK):
                return f"{tool} is not installed (tools/install-deps.sh windows)"
        if not os.path.exists("/usr/share/i18n/locales/ja_JP"):
            return "the locales package is missing"
        return None

    def environ(self):
        return {
            "WINE": self.wine, "WINESERVER": self.wineserver, "WINEPREFIX": self.prefix,
            "LOCPATH": self.locale, "LANG": "ja_JP.UTF-8", "LC_ALL": None, "LANGUAGE": None,
            "WINEDLLOVERRIDES": "winedbg.exe=d;winemenubuilder.exe=d;mscoree=d;mshtml=d",
            "WINEDEBUG": "-all",
        }

    def _env(self, display=False):
        env = dict(os.environ)
        for k, v in self.environ().items():
            if v is None:
                env.pop(k, None)
            else:
                env[k] = v
        if not display:
            # No display while the prefix is set up: nothing shows and nothing waits for one.
            env["DISPLAY"] = ""
        return env

    def _run(self, argv, what):
        with open(self._log, "ab") as log:
            try:
                code = subprocess.run(argv, env=self._env(), stdin=subprocess.DEVNULL, stdout=log,
                                      stderr=subprocess.STDOUT, timeout=SETUP_SECONDS).returncode
            except subprocess.TimeoutExpired:
                code = f"no end within {SETUP_SECONDS}s"
        if code != 0:
            text = open(self._log, errors="replace").read()[-4000:]
            raise RuntimeError(f"wine prefix: {what} failed ({code}):\n{text}")

    def _wait_server(self):
        try:
            subprocess.run([self.wineserver, "-w"], env=self._env(), timeout=SERVER_SECONDS)
        except subprocess.TimeoutExpired:
            raise RuntimeError(f"wine prefix: the wineserver did not end within {SERVER_SECONDS}s") from None

    def _make_locale(self):
        target = os.path.join(self.locale, "ja_JP.UTF-8")
        if os.path.exists(os.path.join(target, "LC_CTYPE")):
            return
        os.makedirs(self.locale, exist_ok=True)
        # localedef warns (and exits 1) on the source's own quirks while still writing it.
        out = subprocess.run(["localedef", "-i", "ja_JP", "-f", "UTF-8", target], capture_output=True, text=True,
                             timeout=SETUP_SECONDS)
        if not os.path.exists(os.path.join(target, "LC_CTYPE")):
            raise RuntimeError(f"wine prefix: localedef made no ja_JP.UTF-8:\n{out.stderr}")

    def _make_prefix(self):
        if os.path.exists(os.path.join(self.prefix, ".afx-ready")):
            return
        shutil.rmtree(self.prefix, ignore_errors=True)
        for stale in (self._log, os.path.join(self.state, "dpi")):
            if os.path.exists(stale):
                os.remove(stale)
        self._run([self.wine, "wineboot", "--init"], "wineboot")
        lines = ["Windows Registry Editor Version 5.00", "",
                 r"[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]"]
        for faces, font in FONT_REPLACEMENTS:
            lines += [f'"{face}"="{font}"' for face in faces]
        reg = os.path.join(self.state, "fonts.reg")
        with open(reg, "w", encoding="utf-16", newline="") as f:
            f.write("\r\n".join(lines) + "\r\n")
        self._run([self.wine, "regedit", "/S", "Z:" + reg.replace("/", "\\")], "regedit of the fonts")
        self._wait_server()
        open(os.path.join(self.prefix, ".afx-ready"), "w").close()

    def _set_dpi(self):
        path = os.path.join(self.state, "dpi")
        current = open(path).read().strip() if os.path.exists(path) else "96"
        if current == str(self.dpi):
            return
        for key in DPI_KEYS:
            self._run([self.wine, "reg", "add", key, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(self.dpi),
                       "/f"], f"LogPixels {self.dpi} in {key}")
        self._wait_server()
        with open(path, "w") as f:
            f.write(f"{self.dpi}\n")

    def _make_openbox_rc(self):
        if os.path.exists(self.openbox_rc):
            return
        os.makedirs(os.path.dirname(self.openbox_rc), exist_ok=True)
        text = open("/etc/xdg/openbox/rc.xml", encoding="utf-8").read()
        text = re.sub(r'<keybind key="A-(space|F4)">.*?</keybind>', "", text, flags=re.S)
        with open(self.openbox_rc, "w", encoding="utf-8") as f:
            f.write(text)

    def prepare(self):
        self._make_locale()
        self._make_prefix()
        self._set_dpi()
        self._make_openbox_rc()
        return self

    def stop_server(self):
        """Ends every program of the prefix and its wineserver; never raises."""
        try:
            subprocess.run([self.wineserver, "-k"], env=self._env(display=True), capture_output=True,
                           timeout=SERVER_SECONDS)
            subprocess.run([self.wineserver, "-w"], env=self._env(display=True), capture_output=True,
                           timeout=SERVER_SECONDS)
        except (OSError, subprocess.TimeoutExpired):
            pass
