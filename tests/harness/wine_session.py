"""wine_session: a private desktop (harness.session.Session) with the private Wine of
wine_prefix.WinePrefix, for the tests that drive the Windows programs.

    with WineSession(state_dir, bin_dir, test_bin_dir, sound=False) as s:
        prog = s.start_program("pimo.exe", env={...}, cwd=..., stderr=path)   # a Program
        s.probe                      a WindowProbe on the session's desktop
        s.bin, s.test_bin            the folders of the programs and of the test helpers

    sys.exit(run_test(main, state_dir, bin_dir, test_bin_dir, sound=False))
        runs main(checks, session) as a counted test (harness.checks.Checks) and returns
        its exit status: 77 (skipped) when Wine, the locale sources or the cross-built
        programs are missing

The session's waits are bounded by E2E_TIMEOUT, 120 s unless set: Wine's first program
of a session also starts the prefix's services, which on a busy machine takes longer
than the Linux tests allow for a window. When the session stops, the prefix's programs
and its wineserver are ended before the X server goes away.

As a command, for what stays shell (tools/wine-startup.sh):
    wine_session.py STATE_DIR COMMAND [ARGS...]   runs COMMAND in the session with WINE,
                                                  WINESERVER, WINEPREFIX, LANG ... set;
                                                  its status, 77 when Wine is missing
"""
import os
import signal
import subprocess
import sys

if __package__ in (None, ""):
    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from harness.checks import Checks  # noqa: E402
from harness.session import Session, SessionError  # noqa: E402
from harness.window_probe import WindowProbe  # noqa: E402
from harness.wine_prefix import WinePrefix  # noqa: E402

SKIPPED = 77
WINE_TIMEOUT = "120"


class WineSession:
    def __init__(self, state, bin_dir=None, test_bin=None, sound=False):
        self.prefix = WinePrefix(state)
        self.bin = os.path.abspath(bin_dir) if bin_dir else None
        self.test_bin = os.path.abspath(test_bin) if test_bin else None
        self.sound = sound
        self.session = None
        self.probe = None
        self._saved = None

    def missing(self):
        """Why the session cannot run here, or None."""
        why = self.prefix.missing()
        if why:
            return why
        if self.bin and not all(os.path.isfile(os.path.join(self.bin, e)) for e in ("pimo.exe", "pimox.exe")):
            return f"no pimo.exe and pimox.exe in {self.bin}"
        return None

    def start(self):
        self.prefix.prepare()
        self._saved = {k: os.environ.get(k) for k in ["E2E_TIMEOUT", *self.prefix.environ()]}
        os.environ.setdefault("E2E_TIMEOUT", WINE_TIMEOUT)
        try:
            self.session = Session(sound=self.sound, openbox_rc=self.prefix.openbox_rc).start()
            for k, v in self.prefix.environ().items():
                if v is None:
                    os.environ.pop(k, None)
                else:
                    os.environ[k] = v
        except BaseException:
            self._restore()
            raise
        if self.test_bin:
            self.probe = WindowProbe(self.prefix.wine, os.path.join(self.test_bin, "WindowProbe.exe"))
        return self

    def start_program(self, exe, *args, **kw):
        """Starts exe (a name in the session's bin folder, or a path) under Wine."""
        path = exe if os.path.sep in exe or not self.bin else os.path.join(self.bin, exe)
        return self.session.program([self.prefix.wine, path, *args], **kw)

    def _restore(self):
        for k, v in (self._saved or {}).items():
            if v is None:
                os.environ.pop(k, None)
            else:
                os.environ[k] = v
        self._saved = None

    def stop(self):
        if self.session:
            # The wineserver ends inside the X session, before its display goes away.
            self.prefix.stop_server()
            self.session.stop()
            self.session = None
        self._restore()

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()
        return False


def _start(session):
    """Starts SESSION; returns None when it is up, or the exit status to end with: 77
    (skipped) when Wine is missing, 2 when the session did not start."""
    why = session.missing()
    if why:
        print(f"SKIP: {why}", file=sys.stderr)
        return SKIPPED
    try:
        session.start()
    except (SessionError, RuntimeError) as e:
        print(f"FAIL: the Wine session did not start: {e}", file=sys.stderr)
        return 2
    return None


def run_test(main, state, bin_dir, test_bin, sound=False):
    session = WineSession(state, bin_dir, test_bin, sound=sound)
    status = _start(session)
    if status is not None:
        return status
    try:
        return Checks().run(main, session)
    finally:
        session.stop()


def main(argv):
    if len(argv) < 2:
        print(f"usage: {sys.argv[0]} STATE_DIR COMMAND [ARGS...]", file=sys.stderr)
        return 2
    session = WineSession(argv[0])
    status = _start(session)
    if status is not None:
        return status
    try:
        return subprocess.run(argv[1:]).returncode
    finally:
        session.stop()


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    sys.exit(main(sys.argv[1:]))
