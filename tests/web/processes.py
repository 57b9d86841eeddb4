"""Stopping a helper process the tests started (a browser, its WebDriver, an Xvfb, the
site's server, a recorder): asked to end, given a while, then killed."""
import subprocess


def stop_process(proc, grace=10):
    """Ends PROC: SIGTERM, up to GRACE seconds for it to exit, then SIGKILL. Returns its
    exit status."""
    if proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(grace)
        except subprocess.TimeoutExpired:
            proc.kill()
    return proc.wait(5)
