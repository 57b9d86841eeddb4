"""program: a program started by an end-to-end test, with bounded waits on its end.

    prog = Program([pimo], env={"AFX_SOUND_TRACE": "1"}, stderr=path)
    prog.pid
    prog.running()
    prog.wait_exit(10)   # its exit status; kills it and raises WaitTimeout when it
                         # has not ended by then
    prog.kill()          # ends it if it still runs (SIGCONT first, then SIGKILL)
    prog.children()      # the pids whose parent it is (zombies included)
    process_state(pid)   # the state letter of any process ("R", "S", "Z" …), None if gone

env adds to (a value of None removes from) the caller's environment. stdout and
stderr are a path (written), a file, or subprocess's constants; by default the test's own.
"""
import os
import signal
import subprocess

from harness.wait import WaitTimeout, diagnosis


def process_state(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rpartition(")")[2].split()[0]
    except OSError:
        return None


def _parent_of(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            return int(f.read().rpartition(")")[2].split()[1])
    except (OSError, ValueError, IndexError):
        return None


def _sink(where, mode="wb"):
    if isinstance(where, (str, os.PathLike)):
        return open(where, mode)
    return where


class Program:
    def __init__(self, argv, env=None, stdout=None, stderr=None, stdin=subprocess.DEVNULL, cwd=None):
        self.argv = [a if isinstance(a, bytes) else str(a) for a in argv]  # bytes pass as they are
        environ = dict(os.environ)
        for k, v in (env or {}).items():
            if v is None:
                environ.pop(k, None)
            else:
                environ[k] = str(v)
        out, err = _sink(stdout), _sink(stderr)
        # Only the files opened here are closed here.
        self._files = [f for f, given in ((out, stdout), (err, stderr)) if f is not given]
        self.proc = subprocess.Popen(self.argv, env=environ, stdout=out, stderr=err, stdin=stdin, cwd=cwd)
        self.pid = self.proc.pid
        self.name = os.path.basename(os.fsdecode(self.argv[0]))

    def running(self):
        return self.proc.poll() is None

    def wait_exit(self, timeout):
        """Waits up to timeout seconds for the program to end; returns its exit status.
        A program that has not ended by then is killed, and WaitTimeout says so."""
        try:
            code = self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            where = diagnosis()
            self.kill()
            raise WaitTimeout(f"{self.name} (pid {self.pid}) did not end within {timeout:g}s\n{where}".rstrip())
        self._close()
        return code

    def children(self):
        return [int(d) for d in os.listdir("/proc") if d.isdigit() and _parent_of(int(d)) == self.pid]

    def signal(self, sig):
        if self.running():
            self.proc.send_signal(sig)

    def kill(self):
        if self.running():
            self.proc.send_signal(signal.SIGCONT)
            self.proc.kill()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                pass
        self._close()

    def _close(self):
        for f in self._files:
            f.close()
        self._files = []
