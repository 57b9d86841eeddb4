#!/usr/bin/python3
"""Faults around the real pimo, under a real X server and a private sound server:
- "九九練習問題" pressed 20 times starts 20 sheets and leaves no zombie behind;
- no sound server, a stopped (SIGSTOP) server, a server killed in the middle of a
  recording: every call ends within a bound, the message box appears once per run,
  and the drill keeps working afterwards (more calls, a clean exit with code 0).
Prints the longest time a call blocked in each case.

    robust_sound.py PIMO
"""
import os
import shutil
import signal
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from harness import sound_trace, windows, xinput  # noqa: E402
from harness.checks import Checks  # noqa: E402
from harness.dialog import DRILL_TITLE, Dialog  # noqa: E402
from harness.ids import DRILL  # noqa: E402
from harness.line_reader import LineReader  # noqa: E402
from harness.program import process_state  # noqa: E402
from harness.session import Session  # noqa: E402
from harness.untranslated import UNTRANSLATED  # noqa: E402
from harness.wait import wait_until  # noqa: E402

# The longest a call may block: the layer waits at most 1 s to set a stream up (on the
# server, then on the device), then the sound (at most 1.6 s) and 0.5 s to drain it;
# with some slack for a loaded machine.
BOUND_US = 6000000


class Drill:
    """One run of pimo with its sound trace."""

    def __init__(self, checks, session, pimo, trace, env=None):
        self.checks, self.trace = checks, trace
        self.prog = session.program([pimo], env={"AFX_SOUND_TRACE": "1", **(env or {})}, stderr=trace)
        self.win = windows.wait_window(DRILL_TITLE, self.prog.pid)
        self.win.focus()
        self.dialog = Dialog.drill(self.win)

    def click(self, name):
        self.dialog.click(DRILL[name])

    def calls(self):
        return sound_trace.calls(self.trace)

    def wait_calls(self, n, seconds=10):
        wait_until(lambda: len(self.calls()) >= n, seconds,
                   lambda: f"expected {n} sound calls, got: {sound_trace.text(self.trace)}")

    def boxes(self):
        return len(windows.find_windows("pimo", self.prog.pid))

    def no_second_box(self, what):
        if self.boxes() != 0:
            self.checks.fail(f"{what}: a second message box")

    def answer_box(self, what):
        """Answers the one message box of the run; fails if none comes or it stays."""
        box = windows.wait_window("pimo", self.prog.pid)
        box.focus()
        xinput.key("Return")
        windows.wait_gone(box)

    def none_succeeded(self, what):
        if any(success != 0 for _, _, success in self.calls()):
            self.checks.fail(f"{what}: a call reported success: {sound_trace.text(self.trace)}")

    def end(self, what):
        self.win.focus()
        xinput.key("Escape")
        code = self.prog.wait_exit(15)
        if code != 0:
            self.checks.fail(f"{what}: exit code {code}")

    def check_bounds(self, what):
        """Every call ended within the bound; reports the longest."""
        calls = self.calls()
        late = [blocked for blocked, _, _ in calls if blocked > BOUND_US]
        if late:
            self.checks.fail(f"{what}: calls blocked {' '.join(map(str, late))} us")
        longest = max((blocked for blocked, _, _ in calls), default=0)
        self.checks.ok(f"{what}: longest call {longest / 1000:.0f} ms")


def twenty_presses(checks, session, pimo):
    work = session.dir
    app = f"{work}/app"
    os.mkdir(app)
    shutil.copy(pimo, f"{app}/pimo")
    starts = f"{work}/starts"
    with open(f"{app}/pimox", "w") as f:
        f.write(f'#!/bin/sh\necho "$$" >>"{starts}"\nexec sleep 60\n')
    os.chmod(f"{app}/pimox", 0o755)

    def started():
        try:
            with open(starts) as f:
                return [int(line) for line in f.read().split()]
        except FileNotFoundError:
            return []
    prog = session.program([f"{app}/pimo"], env={"PATH": "/usr/bin:/bin"})
    win = windows.wait_window(DRILL_TITLE, prog.pid)
    win.focus()
    xinput.key("shift+Tab")   # from "終了", the first tab stop, back to the launch button
    for _ in range(20):
        xinput.key("space")
    wait_until(lambda: len(started()) >= 20, None, lambda: f"expected 20 starts, got {len(started())}")
    # Each start waits for its intermediate child, so pimo has no child left at any time
    # a sheet is running; and once the sheets end, none of them becomes pimo's zombie.
    wait_until(lambda: prog.children() == [], 20, lambda: f"pimo keeps children: {prog.children()}")
    for sheet in started():
        state = process_state(sheet)
        if state is None:
            checks.fail(f"sheet {sheet} is not running")
        if state == "Z":
            checks.fail(f"sheet {sheet} is a zombie")
    for sheet in started():
        os.kill(sheet, signal.SIGTERM)
    if prog.children():
        checks.fail(f"children after the sheets ended: {prog.children()}")
    # Keys are handled in order: once Escape has ended pimo, every press was handled.
    xinput.key("Escape")
    code = prog.wait_exit(10)
    if code != 0:
        checks.fail(f"exit code {code}")
    if len(started()) != 20:
        checks.fail(f"expected 20 starts, got {len(started())}")
    checks.ok("20 presses, 20 sheets, no zombies")


def no_server(checks, session, pimo):
    what = "no server"
    d = Drill(checks, session, pimo, f"{session.dir}/none",
              env={"PULSE_SERVER": "unix:/nonexistent", "ALSA_CONFIG_PATH": "/dev/null"})
    d.click("IDC_NUMERAL1")
    d.answer_box(what)
    d.click("IDC_NUMERAL2")
    d.click("IDC_NUMERAL1")
    d.wait_calls(3)
    d.no_second_box(what)
    d.click("IDC_TABLE2")
    d.click("IDC_VOICE1")
    d.wait_calls(4)
    d.no_second_box(what)
    d.none_succeeded(what)
    d.end(what)
    d.check_bounds(what)


def stopped_server(checks, session, pimo):
    what = "stopped server"
    session.pulse.send_signal(signal.SIGSTOP)
    try:
        d = Drill(checks, session, pimo, f"{session.dir}/stopped")
        d.click("IDC_NUMERAL1")
        d.answer_box(what)
        d.click("IDC_NUMERAL2")
        d.wait_calls(2, 15)
        d.no_second_box(what)
        d.none_succeeded(what)
    finally:
        # The server goes on: the drill plays again.
        session.pulse.send_signal(signal.SIGCONT)
    wait_until(lambda: subprocess.run(["pactl", "info"], capture_output=True, timeout=20).returncode == 0, 20,
               "the server went on", ignore=(subprocess.TimeoutExpired,))
    d.click("IDC_TABLE2")
    d.click("IDC_VOICE1")
    d.wait_calls(3, 15)
    if d.calls()[-1][2] != 1:
        checks.fail(f"{what}: no playback once it went on: {sound_trace.text(d.trace)}")
    if d.boxes() != 0:
        checks.fail(f"{what}: a message box after it went on")
    d.end(what)
    d.check_bounds(what)


def killed_server(checks, session, pimo):
    what = "killed server"
    # The kill must land while the recording plays (under 2 s): the server's own event
    # stream says when the drill's stream appears, and the kill follows it at once.
    # (Asking the server again and again, a process each time, answered too late on a
    # busy machine, and the recording had already played to its end.)
    events = LineReader(session.program(["pactl", "subscribe"], stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, env=UNTRANSLATED))
    # The subscription holds once it reports a change of its own making.
    for volume in ("99%", "100%"):
        subprocess.run(["pactl", "set-sink-volume", "test", volume], check=True, timeout=20)
    if events.next_matching("on sink #", 20) is None:
        checks.fail(f"{what}: no events from the server")
    d = Drill(checks, session, pimo, f"{session.dir}/killed")
    d.click("IDC_TABLE9")
    d.click("IDC_VOICE9")    # 9 x 9, the longest kind of recording
    if events.next_matching("'new' on sink-input", 20) is None:
        checks.fail(f"{what}: the recording did not start")
    session.pulse.send_signal(signal.SIGKILL)
    d.wait_calls(1, 10)
    if d.calls()[0][2] != 0:
        checks.fail(f"{what}: the cut recording reported success: {sound_trace.text(d.trace)}")
    d.answer_box(what)
    d.click("IDC_NUMERAL1")
    d.click("IDC_NUMERAL2")
    d.wait_calls(3, 15)
    d.no_second_box(what)
    d.end(what)
    d.check_bounds(what)


def main(checks, pimo):
    with Session(sound=True) as session:
        twenty_presses(checks, session, pimo)
        no_server(checks, session, pimo)
        stopped_server(checks, session, pimo)
        killed_server(checks, session, pimo)


if __name__ == "__main__":
    sys.exit(Checks().run(main, sys.argv[1]))
