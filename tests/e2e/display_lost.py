#!/usr/bin/python3
"""The X server goes away under a running pimo or pimox: the program ends by itself,
with a failure code, without a crash or a sanitizer report.
Cases: each program in its dialog, the X server ended (TERM) or killed (KILL); pimo
with its message box open (a nested event loop) when the server is killed. Each case
has an X server of its own (it ends that server) and runs whatever the one before it
did.

    display_lost.py PIMO PIMOX
"""
import os
import re
import signal
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from harness import windows  # noqa: E402
from harness.checks import Checks  # noqa: E402
from harness.dialog import Dialog  # noqa: E402
from harness.ids import DRILL  # noqa: E402
from harness.session import Session  # noqa: E402
from harness.wait import wait_until  # noqa: E402

CRASH = re.compile(r"Sanitizer|runtime error|Segmentation|Aborted|core dumped")


def one_case(program, sig, opened):
    """Runs one case; returns what it saw, or raises AssertionError with the reason."""
    name = os.path.basename(program)
    with Session(window_manager=False) as session:
        err = f"{session.dir}/stderr"
        prog = session.program([program], env={"PULSE_SERVER": "unix:/nonexistent", "ALSA_CONFIG_PATH": "/dev/null"},
                               stdout=subprocess.DEVNULL, stderr=err)

        def stderr():
            with open(err, errors="replace") as f:
                return f.read()

        def shown(n):
            def enough():
                if not prog.running():
                    raise AssertionError(f"{name}: no window; {stderr()}")
                return len(windows.visible_of(prog.pid)) >= n
            return enough
        wait_until(shown(1), 30, f"{name}: a window")
        if opened == "message-box":
            # With no sound server, the first recording that cannot be played (the
            # numeral "１") brings up the message box.
            Dialog.drill(windows.visible_of(prog.pid)[0]).click(DRILL["IDC_NUMERAL1"])
            wait_until(shown(2), 30, f"{name}: the message box")
        session.xvfb.send_signal(sig)
        session.xvfb.wait(30)
        try:
            code = prog.wait_exit(60)
        except AssertionError:
            raise AssertionError(f"{name} still runs after the X server's end")
        if CRASH.search(stderr()):
            raise AssertionError(f"{name}: crashed when the X server went away:\n{stderr()}")
        if not 1 <= code < 128:
            raise AssertionError(f"{name}: exit code {code}, not a plain failure:\n{stderr()}")
        return f"{name} with its {opened} open, X server sent {sig.name[3:]}: exit code {code}"


def main(checks, pimo, pimox):
    for program, sig, opened in ((pimo, signal.SIGTERM, "dialog"), (pimo, signal.SIGKILL, "dialog"),
                                 (pimo, signal.SIGKILL, "message-box"), (pimox, signal.SIGTERM, "dialog"),
                                 (pimox, signal.SIGKILL, "dialog")):
        try:
            checks.ok(one_case(program, sig, opened))
        except AssertionError as e:
            checks.not_ok(f"{os.path.basename(program)} with its {opened} open, X server sent {sig.name[3:]}: {e}")


if __name__ == "__main__":
    sys.exit(Checks().run(main, *sys.argv[1:]))
