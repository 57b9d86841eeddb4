#!/usr/bin/python3
"""What the screen reader Orca speaks while a child works the practice sheet and the
voice drill with real keys and clicks: Orca itself (Debian's orca, with
speech-dispatcher's dummy output) runs in the harness's private session and writes
every utterance to its debug file as a "SPEECH OUTPUT:" line. Each action of the table
below must be followed, in order, by the words it lists.

    orca_speech.py PIMOX PIMO

Exits with 77 (skipped) when Orca or speech-dispatcher is not installed.
"""
import os
import re
import shutil
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from harness import windows, xinput  # noqa: E402
from harness.checks import Checks  # noqa: E402
from harness.dialog import DRILL_TITLE, SHEET_TITLE, Dialog  # noqa: E402
from harness.ids import DRILL, SHEET  # noqa: E402
from harness.session import Session  # noqa: E402
from harness.wait import wait_until  # noqa: E402
from harness.window import Window  # noqa: E402

SKIP = 77
ABOUT = "バージョン情報 pimox"
# speech-dispatcher without a sound device: the dummy module, and libao as the audio
# method, without which it loads no module at all.
SPEECHD_CONF = 'AudioOutputMethod "libao"\nAddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
# Orca's handling of events lags behind the input: time for it to take each action in
# before the next (nothing is measured by it).
SETTLE_SECONDS = 1.5
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*\{")


def settle():
    time.sleep(SETTLE_SECONDS)


def start_orca(session, home, log):
    prefs = os.path.join(home, "orca")
    os.makedirs(prefs, exist_ok=True)
    conf = os.path.join(os.environ["XDG_CONFIG_HOME"], "speech-dispatcher")
    os.makedirs(conf, exist_ok=True)
    with open(os.path.join(conf, "speechd.conf"), "w", encoding="utf-8") as f:
        f.write(SPEECHD_CONF)
    # Orca refuses to start beside another Orca of the same user, and --replace would
    # kill it: on a desktop that is the user's own screen reader. Orca finds the others
    # with pgrep; this one is given a pgrep that finds none, so both run, each on its
    # own bus.
    shim = os.path.join(home, "orca-bin")
    os.makedirs(shim, exist_ok=True)
    with open(os.path.join(shim, "pgrep"), "w", encoding="utf-8") as f:
        f.write("#!/bin/sh\nexit 1\n")
    os.chmod(os.path.join(shim, "pgrep"), 0o755)
    orca = session.program(["orca", "-u", prefs, "--debug-file", log],
                           env={"PATH": shim + os.pathsep + os.environ.get("PATH", "")},
                           stdout=os.path.join(home, "orca.out"), stderr=os.path.join(home, "orca.err"))
    return orca


def stop_orca(orca):
    """Orca writes its debug file out as it ends; it takes SIGTERM only when an event
    wakes it, so a harmless key follows the signal."""
    orca.signal(signal.SIGTERM)
    for _ in range(10):
        xinput.key("shift")
        try:
            return orca.wait_exit(3)
        except Exception:  # noqa: BLE001 - still running: wake it again
            if not orca.running():
                return None
    return None


def spoken(log):
    with open(log, encoding="utf-8", errors="replace") as f:
        return [m.group(1) for m in (SPEECH.search(line) for line in f) if m]


def follows(lines, expected):
    """How many utterances hold the expected texts in order (one utterance may hold
    several), or None; and the first text not found."""
    at, offset = 0, 0
    for text in expected:
        while at < len(lines) and text not in lines[at][offset:]:
            at, offset = at + 1, 0
        if at == len(lines):
            return None, text
        offset = lines[at].index(text, offset) + len(text)
    return (at + 1 if expected else 0), None


def main(checks, pimox, pimo):
    check = checks.check
    with Session(bus=True) as session:
        os.environ.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb", LANG="C.UTF-8",
                          PULSE_SERVER="unix:/nonexistent", ALSA_CONFIG_PATH="/dev/null",
                          PYTHONDONTWRITEBYTECODE="1")
        from harness import atspi  # the session's bus, now that it is set

        home = os.environ["HOME"]
        log = os.path.join(home, "orca-debug.txt")
        sheet_prog = session.program([pimox])
        sheet_win = windows.wait_window(SHEET_TITLE, sheet_prog.pid)
        sheet = Dialog.sheet(Window(sheet_win))
        orca = start_orca(session, home, log)
        # Orca is up once it has a script for the sheet: it announces the focused "終了".
        time.sleep(8)

        controls = atspi.controls_of(atspi.wait_for(lambda: atspi.find_window("pimox", SHEET_TITLE)), sheet)

        def mark_is(text):
            return lambda: atspi.text_of(controls[SHEET["IDC_MARK7_6"]][0]) == text
        # Each action: what it is, what to do, what must have happened on the bus
        # before the next, and what Orca must then say, in order.
        actions = []

        def act(what, do, done, words):
            do()
            if done is not None:
                wait_until(done, None, f"{what}: the program did it")
            settle()
            actions.append((what, words))

        act("Tab into the answer of ７ｘ６ (from ７ｘ５)",
            lambda: (sheet.click(SHEET["IDC_ANSWER7_5"]), settle(), xinput.key("Tab")), None,
            ["７×６の答え"])
        act("typing 4 there", lambda: xinput.type_text("4"),
            mark_is("×"), ["７×６の まるつけ まちがい"])
        act("typing 2 after it (42)", lambda: xinput.type_text("2"),
            mark_is("○"), ["７×６の まるつけ せいかい"])
        act("Shift+Tab and Tab back: the answer tells its mark",
            lambda: (xinput.key("shift+Tab"), settle(), xinput.key("Tab")), None, ["７×６の答え", "せいかい"])
        act("typing 41 over it", lambda: (xinput.key("ctrl+a"), xinput.type_text("41")),
            mark_is("×"), ["７×６の まるつけ まちがい"])
        act("the version dialog by Shift+F10",
            lambda: (xinput.key("shift+F10"), settle(), xinput.key("Up", "Return")),
            lambda: windows.find_windows(ABOUT), [ABOUT, "dialog", "pimox Version 1.0", "OK"])
        act("OK closes it", lambda: xinput.key("Return"), lambda: not windows.find_windows(ABOUT), [])
        xinput.key("Escape")
        sheet_prog.wait_exit(20)

        drill_prog = session.program([pimo])
        drill = Dialog.drill(Window(windows.wait_window(DRILL_TITLE, drill_prog.pid)))
        settle()
        act("the drill opens", lambda: None, None, [DRILL_TITLE, "dialog", "終了"])
        act("table 7, ４ and ２ on line 6",
            lambda: [(drill.click(DRILL[n]), settle()) for n in ("IDC_TABLE7", "IDC_DIGIT6_4", "IDC_DIGIT6_2")],
            None, ["７", "radio button", "７のだん"])
        act("解答", lambda: drill.click(DRILL["IDC_JUDGE"]), None,
            ["7×１の 答えあわせ まちがい", "7×６の 答えあわせ せいかい", "7×９の 答えあわせ まちがい"])
        act("Shift+Tab from the first number reaches the table choice at ７",
            lambda: (drill.click(DRILL["IDC_LEFT1"]), settle(), xinput.key("shift+Tab")), None,
            ["７", "radio button", "７のだん"])
        stop_orca(orca)
        xinput.key("Escape")
        drill_prog.wait_exit(20)

        lines = spoken(log)
        check(bool(lines), f"Orca spoke ({len(lines)} utterances)")
        at = 0
        for what, words in actions:
            end, missing = follows(lines[at:], words)
            if end is None:
                check(False, f"{what}: Orca says {missing!r} after it (it said {lines[at:at + 12]})")
            else:
                check(True, f"{what}: Orca says {' / '.join(lines[at:at + end])!r}")
                at += end


if __name__ == "__main__":
    if not shutil.which("orca") or not shutil.which("speech-dispatcher"):
        print("SKIP: Orca or speech-dispatcher is not installed (packages orca, speech-dispatcher)")
        sys.exit(SKIP)
    sys.exit(Checks().run(main, *sys.argv[1:]))
