"""xinput: real input through the X server (xdotool), as a user gives it.

    click(x, y, button=1, window=None)  moves the pointer there (relative to window
                                        when given, else to the screen) and clicks
    move(x, y, window=None), move_relative(dx, dy), click_here(button=1)
    key(*names)                         e.g. key("Escape"), key("shift+Tab")
    type_text(text, delay_ms=12)

Each call returns once xdotool has sent the events; what they cause is awaited with
wait.wait_until.
"""
import subprocess

XDOTOOL_SECONDS = 30


def xdotool(*args):
    subprocess.run(["xdotool", *[str(a) for a in args]], check=True, timeout=XDOTOOL_SECONDS)


def move(x, y, window=None):
    xdotool("mousemove", *(["--window", window] if window is not None else []), x, y)


def click(x, y, button=1, window=None):
    xdotool("mousemove", *(["--window", window] if window is not None else []), x, y, "click", button)


def move_relative(dx, dy):
    xdotool("mousemove_relative", "--", dx, dy)


def click_here(button=1):
    xdotool("click", button)


def key(*names):
    xdotool("key", *names)


def type_text(text, delay_ms=12):
    xdotool("type", "--delay", delay_ms, text)
