"""wait: the one way the end-to-end tests wait. Every wait polls a condition up to a
deadline and, when the deadline passes, raises WaitTimeout saying what it waited for,
what the condition last gave, and what the X server holds.

    wait_until(condition, timeout, describe)  -> the condition's first true value
    poll(condition, seconds)                  the same without the failure: the value,
                                              or None when the time ran out
    holds(condition, seconds)                 True when the condition held at every look
                                              for that long, False at the first look it
                                              did not (for what must not happen)
    default_timeout()                         E2E_TIMEOUT seconds, 60 unless set
"""
import os
import time

POLL_SECONDS = 0.05


class WaitTimeout(AssertionError):
    """A wait that ran out; its message is the diagnosis."""


def default_timeout():
    return float(os.environ.get("E2E_TIMEOUT", "60"))


def diagnosis():
    """What the X server holds, when there is one; never raises."""
    if not os.environ.get("DISPLAY"):
        return ""
    try:
        from harness import windows
        return windows.dump()
    except Exception as e:  # a diagnosis must not hide the failure it explains
        return f"(no window dump: {e})"


def wait_until(condition, timeout=None, describe=None, ignore=()):
    """Calls condition() every 50 ms until it returns something true, and returns that.
    Exceptions of the types in ignore count as "not yet" (the last one is reported).
    After timeout seconds (default_timeout() when None) raises WaitTimeout with
    describe (a string, or a function called then for one) and a diagnosis."""
    limit = default_timeout() if timeout is None else timeout
    end = time.monotonic() + limit
    last = None
    while True:
        try:
            value = condition()
            if value:
                return value
            last = value
        except ignore as e:
            last = e
        if time.monotonic() >= end:
            break
        time.sleep(POLL_SECONDS)
    what = describe() if callable(describe) else describe
    what = what or getattr(condition, "__name__", "a condition")
    raise WaitTimeout(f"{what}: not true within {limit:g}s (last: {last!r})\n{diagnosis()}".rstrip())


def poll(condition, seconds):
    """Calls condition() every 50 ms for up to seconds; its first true value, or None."""
    end = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= end:
            return None
        time.sleep(POLL_SECONDS)


def holds(condition, seconds):
    """Looks at condition() every 50 ms for seconds; False as soon as it is false."""
    end = time.monotonic() + seconds
    while True:
        if not condition():
            return False
        if time.monotonic() >= end:
            return True
        time.sleep(POLL_SECONDS)
