#!/usr/bin/python3
"""The real programs behave the same in every locale a desktop or a bare system may
have: LANG unset, C, C.UTF-8 and ja_JP.UTF-8. Installed in a folder whose path is
not ASCII, in each locale pimo shows its title right in both _NET_WM_NAME and
WM_NAME, judges table 7 with answers entered on its keypad, starts the pimox beside
it, and pimox marks typed answers, half- and full-width; every picture of the two
dialogs is the same in all locales.

    locales.py PIMO PIMOX      (KEEP_SHOTS=DIR keeps the pictures there)
"""
import glob
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from harness import pictures, windows, xinput  # noqa: E402
from harness.checks import Checks  # noqa: E402
from harness.dialog import DRILL_TITLE, SHEET_TITLE, Dialog  # noqa: E402
from harness.ids import DRILL  # noqa: E402
from harness.session import Session  # noqa: E402
from harness.wait import wait_until  # noqa: E402

LOCALES = ("unset", "C", "C.UTF-8", "ja_JP.UTF-8")
LOCALE_VARS = ("LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LANGUAGE")


def ja_locale(checks, work):
    """ja_JP.UTF-8 is rarely generated on a fresh system: build it into a private folder."""
    listed = subprocess.run(["locale", "-a"], capture_output=True, text=True, timeout=60).stdout.split()
    if not any(l.lower() in ("ja_jp.utf8", "ja_jp.utf-8") for l in listed):
        os.makedirs(f"{work}/locale")
        if subprocess.run(["localedef", "-i", "ja_JP", "-f", "UTF-8", f"{work}/locale/ja_JP.UTF-8"],
                          capture_output=True, timeout=300).returncode != 0:
            checks.fail("cannot build ja_JP.UTF-8 (package locales)")
        os.environ["LOCPATH"] = f"{work}/locale"
    charmap = subprocess.run(["locale", "charmap"], capture_output=True, text=True, timeout=60,
                             env={**os.environ, "LANG": "ja_JP.UTF-8", "LC_ALL": ""}).stdout.strip()
    if charmap != "UTF-8":
        checks.fail("ja_JP.UTF-8 does not load")


def one_locale(checks, session, app, loc):
    work = session.dir
    tag = loc.replace(".", "_")
    env = {v: None for v in LOCALE_VARS}
    env.update(LANG=None if loc == "unset" else loc, PULSE_SERVER="unix:/nonexistent", PATH="/usr/bin:/bin")
    prog = session.program([f"{app}/pimo"], env=env, cwd=work)
    win = windows.wait_window(DRILL_TITLE, prog.pid)
    if win.title() != DRILL_TITLE:
        checks.fail(f"{loc}: _NET_WM_NAME is {win.title()!r}")
    wm_name = subprocess.run(["xprop", "-id", str(win), "-notype", "WM_NAME"], capture_output=True, timeout=30,
                             env={**os.environ, "LC_ALL": "C.UTF-8"}).stdout.decode("utf-8", "replace").strip()
    if wm_name != f'WM_NAME = "{DRILL_TITLE}"':
        checks.fail(f"{loc}: WM_NAME reads {wm_name}")
    win.focus()

    def shot(window, name):
        return pictures.grab(f"{work}/{name}.png", window=window)

    def differs_from(window, name):
        return lambda: not pictures.same_picture(shot(window, "now"), f"{work}/{name}.png")

    # Table 7, answer 42 on line 6 from its keypad, judged: 正 on line 6, 誤 elsewhere.
    drill = Dialog.drill(win)
    shot(win, f"drill-start-{tag}")
    drill.click(DRILL["IDC_TABLE7"])
    wait_until(differs_from(win, f"drill-start-{tag}"), 20, f"{loc}: table 7 changed the drill")
    for name in ("IDC_DIGIT6_4", "IDC_DIGIT6_2", "IDC_JUDGE", "IDC_PRACTICE_SHEET"):
        drill.click(DRILL[name])
    sheet = windows.wait_window(SHEET_TITLE)
    exe = os.readlink(f"/proc/{sheet.pid()}/exe")
    if exe != f"{app}/pimox":
        checks.fail(f"{loc}: the sheet is {exe}, not {app}/pimox")
    # Keys are handled in order: the sheet came up after the judge, so the drill shows
    # its verdicts now.
    shot(win, f"drill-{tag}")

    sheet.focus()
    shot(sheet, f"sheet-start-{tag}")
    # "終了" has the focus; Tab reaches 2 x 1, then 2 x 2, then 2 x 3.
    for key in ("Tab", "2", "Tab", "5", "Tab", "UFF16"):
        xinput.key(key)
    wait_until(differs_from(sheet, f"sheet-start-{tag}"), 20, f"{loc}: typing changed the sheet")
    # Back to "終了", so that no caret blinks in the picture; once it stops changing,
    # every key has been handled.
    xinput.key("shift+Tab", "shift+Tab", "shift+Tab")

    def stable():
        shot(sheet, "a")
        time.sleep(0.2)  # two pictures 0.2 s apart
        return pictures.same_picture(f"{work}/a.png", shot(sheet, "b"))
    wait_until(stable, 20, f"{loc}: the sheet settled")
    shot(sheet, f"sheet-{tag}")
    xinput.key("Escape")
    windows.wait_gone(sheet)

    win.focus()
    xinput.key("Escape")
    code = prog.wait_exit(20)
    if code != 0:
        checks.fail(f"{loc}: pimo ended with {code}")
    for pic in ("drill", "sheet"):
        if not pictures.same_picture(f"{work}/{pic}-unset.png", f"{work}/{pic}-{tag}.png"):
            checks.fail(f"{loc}: the {pic} looks different from the one with no locale")
    checks.ok(f"{loc}: titles, judging, launch from a non-ASCII folder, typed marks")


def main(checks, pimo, pimox):
    with Session() as session:
        work = session.dir
        try:
            app = f"{work}/九九 ドリル/プログラム"
            os.makedirs(app)
            for program in (pimo, pimox):
                shutil.copy(program, app)
            ja_locale(checks, work)
            # "６" (full-width six) gets a key of its own before any program starts:
            # xdotool's own way of typing a character that has no key remaps one on the
            # fly, and a program may read the key before it has seen the new map.
            if subprocess.run(["xmodmap", "-e", "keycode 250 = UFF16"], timeout=30).returncode != 0:
                checks.fail("cannot map a key to ６")
            for loc in LOCALES:
                one_locale(checks, session, app, loc)
            # The judged drill and the marked sheet are what they should be, not merely
            # alike: they differ from their pictures before any input.
            for start, done, what in (("drill-start-unset", "drill-unset", "the drill showed no verdicts"),
                                      ("sheet-start-unset", "sheet-unset", "the sheet showed no marks")):
                if pictures.same_picture(f"{work}/{start}.png", f"{work}/{done}.png"):
                    checks.fail(what)
        finally:
            if os.environ.get("KEEP_SHOTS"):
                for shot in glob.glob(f"{work}/*.png"):
                    shutil.copy(shot, os.environ["KEEP_SHOTS"])


if __name__ == "__main__":
    sys.exit(Checks().run(main, *sys.argv[1:]))
