"""session: a private desktop for the end-to-end tests.

    with Session(sound=True, bus=True) as s:   # or s = Session(); s.start(); s.stop()
        ...                                    # os.environ now points at it

Starts, in a fresh private directory (mode 700):
  - Xvfb on a display it picks itself (-displayfd), with -noreset (a server that
    resets when its last client goes can leave a window manager that connects at that
    moment without a display), no TCP; the screen is AFX_X_SCREEN or 1280x1024x24;
  - openbox (settings of AFX_OPENBOX_RC when set), up once it has claimed the screen;
  - with sound=True, PulseAudio with one null sink "test" at 11025 Hz, s16le, 2
    channels (its monitor gives back the played samples exactly) and a low-latency
    recorder kept on the monitor, which an idle null sink otherwise runs ahead of real
    time; start() returns 2.5 s after that recorder attached;
  - with bus=True, a D-Bus session bus (AT-SPI's bus and registry start on demand);
  - with window_manager=False, no window manager.
Sets DISPLAY, HOME, XDG_RUNTIME_DIR, XDG_CACHE/CONFIG/DATA/STATE_HOME, and with sound
PULSE_SERVER, PULSE_COOKIE, AFX_TEST_PULSE_PID, AFX_TEST_PULSE_SINK, with the bus
DBUS_SESSION_BUS_ADDRESS, in os.environ, so every program started afterwards uses
them. stop() ends the programs started through program() and everything it started
(a stopped sound server is continued first), puts os.environ back and removes the
directory. A part that does not come up raises SessionError with its log.

As a command, for what stays shell:
    session.py [--sound] [--bus] COMMAND [ARGS...]   exits with COMMAND's status, 2 when
                                                     the session could not start
"""
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

if __package__ in (None, ""):
    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from harness.program import Program  # noqa: E402
from harness.wait import WaitTimeout, wait_until  # noqa: E402

# How long a part of the session may take to come up on a busy machine.
START_SECONDS = 30
# How long the recorder is on the null sink's monitor before the first sound.
SINK_SETTLE_SECONDS = 2.5


def _read_line(fd, seconds):
    """The first line written to pipe fd (closed afterwards), or what came before the
    writer closed it or the time ran out."""
    data = b""
    end = time.monotonic() + seconds
    try:
        while not data.endswith(b"\n"):
            left = end - time.monotonic()
            if left <= 0 or not select.select([fd], [], [], left)[0]:
                break
            chunk = os.read(fd, 256)
            if not chunk:
                break
            data += chunk
    finally:
        os.close(fd)
    return data


class SessionError(RuntimeError):
    """A part of the session did not come up."""


class Session:
    def __init__(self, sound=False, bus=False, screen=None, openbox_rc=None, window_manager=True):
        self.sound, self.bus = sound, bus
        self.screen = screen or os.environ.get("AFX_X_SCREEN", "1280x1024x24")
        self.openbox_rc = openbox_rc if openbox_rc is not None else os.environ.get("AFX_OPENBOX_RC")
        self.window_manager = window_manager
        self.dir = None
        self.display = None
        self.pulse = None     # the sound server's Popen (tests stop, continue or kill it)
        self.xvfb = None      # the X server's Popen (tests may end it under the programs)
        self._parts = []      # (name, Popen), stopped in reverse order
        self._programs = []
        self._saved_env = None

    # --- the parts ------------------------------------------------------------------
    def _log(self, name):
        return open(os.path.join(self.dir, name + ".log"), "wb")

    def _spawn(self, name, argv, **kw):
        kw.setdefault("stdout", self._log(name))
        kw.setdefault("stderr", subprocess.STDOUT)
        proc = subprocess.Popen(argv, stdin=subprocess.DEVNULL, **kw)
        self._parts.append((name, proc))
        return proc

    def _fail(self, what, log):
        path = os.path.join(self.dir, log + ".log")
        text = open(path, errors="replace").read() if os.path.exists(path) else ""
        raise SessionError(f"session: {what}\n{text}".rstrip())

    def _await(self, proc, condition, what, log):
        def up():
            if proc.poll() is not None:
                return "ended"
            return condition()
        try:
            if wait_until(up, START_SECONDS, what, ignore=(OSError, subprocess.SubprocessError)) == "ended":
                self._fail(f"{what}: it ended with {proc.returncode}", log)
        except WaitTimeout:
            self._fail(f"{what}: not up after {START_SECONDS}s", log)

    def _start_x(self):
        read_fd, write_fd = os.pipe()
        self.xvfb = xvfb = self._spawn("xvfb", ["Xvfb", "-displayfd", str(write_fd), "-noreset", "-screen", "0",
                                    self.screen, "-nolisten", "tcp"], pass_fds=(write_fd,))
        os.close(write_fd)
        number = _read_line(read_fd, START_SECONDS)
        if not number.strip().isdigit():
            self._fail("Xvfb did not start", "xvfb")
        self.display = ":" + number.strip().decode()
        os.environ["DISPLAY"] = self.display
        self._await(xvfb, lambda: subprocess.run(["xdpyinfo"], capture_output=True, timeout=10).returncode == 0,
                    f"Xvfb on {self.display}", "xvfb")

    def _start_wm(self):
        argv = ["openbox"] + (["--config-file", self.openbox_rc] if self.openbox_rc else [])
        wm = self._spawn("openbox", argv)

        def claimed():
            out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True,
                                 timeout=10)
            return "window id" in out.stdout
        self._await(wm, claimed, f"openbox on {self.display}", "openbox")

    def _start_sound(self):
        runtime = os.environ["XDG_RUNTIME_DIR"]
        os.environ["PULSE_SERVER"] = f"unix:{runtime}/pulse/native"
        server = self._spawn("pulse", [
            "pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1", "--disallow-exit",
            "--use-pid-file=no", "--realtime=no",
            "--load=module-null-sink sink_name=test rate=11025 format=s16le channels=2",
            "--load=module-native-protocol-unix"])
        self.pulse = server
        self._await(server, lambda: subprocess.run(["pactl", "info"], capture_output=True, timeout=10).returncode == 0,
                    "the sound server", "pulse")
        keeper = self._spawn("keeper", ["parec", "-d", "test.monitor", "--latency-msec=10"],
                             stdout=subprocess.DEVNULL)

        def recording():
            out = subprocess.run(["pactl", "list", "short", "source-outputs"], capture_output=True, text=True,
                                 timeout=10)
            return out.stdout.strip() != ""
        self._await(keeper, recording, "the recorder on test.monitor", "keeper")
        cookie = os.path.join(os.environ["XDG_CONFIG_HOME"], "pulse", "cookie")
        if not os.path.isfile(cookie):
            self._fail(f"the sound server wrote no cookie at {cookie}", "pulse")
        os.environ.update(PULSE_COOKIE=cookie, AFX_TEST_PULSE_PID=str(server.pid), AFX_TEST_PULSE_SINK="test")
        # The sink is paced in real time once the recorder has been on it a while; this
        # is a floor, not a guess at how long something takes.
        time.sleep(SINK_SETTLE_SECONDS)

    def _start_bus(self):
        read_fd, write_fd = os.pipe()
        bus = self._spawn("dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                   f"--print-address={write_fd}"], pass_fds=(write_fd,))
        os.close(write_fd)
        address = _read_line(read_fd, START_SECONDS).strip().decode()
        if not address:
            self._fail(f"the session bus did not start (ended with {bus.poll()})", "dbus")
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address

    # --- the whole ------------------------------------------------------------------
    def start(self):
        self._saved_env = dict(os.environ)
        self.dir = tempfile.mkdtemp(prefix="afx-session.", dir=os.environ.get("TMPDIR"))
        os.chmod(self.dir, 0o700)
        try:
            home, runtime = os.path.join(self.dir, "home"), os.path.join(self.dir, "run")
            for d in (home, runtime):
                os.mkdir(d, 0o700)
            os.environ.update(HOME=home, XDG_RUNTIME_DIR=runtime)
            for var, sub in (("XDG_CACHE_HOME", "cache"), ("XDG_CONFIG_HOME", "config"),
                             ("XDG_DATA_HOME", "data"), ("XDG_STATE_HOME", "state")):
                os.environ[var] = os.path.join(self.dir, sub)
                os.mkdir(os.environ[var], 0o700)
            # Nothing of the caller's desktop answers the programs (a test that wants no
            # sound server says so itself, with PULSE_SERVER=unix:/nonexistent).
            for var in ("DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY"):
                os.environ.pop(var, None)
            self._start_x()
            if self.window_manager:
                self._start_wm()
            if self.bus:
                self._start_bus()
            if self.sound:
                self._start_sound()
        except BaseException:
            self.stop()
            raise
        return self

    def program(self, argv, **kw):
        """Starts a program in the session (see Program); stop() ends it if it is left."""
        prog = Program(argv, **kw)
        self._programs.append(prog)
        return prog

    def record_monitor(self, path):
        """Starts a recorder of the null sink's monitor into PATH (raw s16le, 2 channels,
        11025 Hz: the sink's own format, so the samples come back exactly) and returns it
        once the server lists it beside the session's own recorder: a sound played after
        this is heard from its first sample."""
        recorder = self.program(["parec", "-d", "test.monitor", "--format=s16le", "--channels=2", "--rate=11025",
                                 "--latency-msec=10"], stdout=path)

        def recorders():
            listed = subprocess.run(["pactl", "list", "short", "source-outputs"], capture_output=True, text=True,
                                    timeout=20).stdout
            return len(listed.splitlines()) >= 2
        wait_until(recorders, 20, "the monitor is recorded")
        return recorder

    def stop(self):
        for prog in reversed(self._programs):
            prog.kill()
        self._programs = []
        for name, proc in reversed(self._parts):
            if proc.poll() is None:
                if name == "pulse":
                    proc.send_signal(signal.SIGCONT)
                proc.terminate()
                try:
                    proc.wait(5)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait(5)
            if proc.stdout:
                proc.stdout.close()
        self._parts = []
        if self._saved_env is not None:
            os.environ.clear()
            os.environ.update(self._saved_env)
            self._saved_env = None
        if self.dir:
            shutil.rmtree(self.dir, ignore_errors=True)
            self.dir = None

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()
        return False


def main(argv):
    sound = bus = False
    while argv and argv[0].startswith("--"):
        opt = argv.pop(0)
        if opt == "--sound":
            sound = True
        elif opt == "--bus":
            bus = True
        else:
            argv = []
    if not argv:
        print(f"usage: {sys.argv[0]} [--sound] [--bus] COMMAND [ARGS...]", file=sys.stderr)
        return 2
    try:
        session = Session(sound=sound, bus=bus).start()
    except SessionError as e:
        print(e, file=sys.stderr)
        return 2
    try:
        return subprocess.run(argv).returncode
    finally:
        session.stop()


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    sys.exit(main(sys.argv[1:]))
