"""pictures: screenshots of the screen or of a window, and their comparison
(ImageMagick's import and compare).

    grab(path, window=None, crop=None, frame=False)  crop = (x, y, width, height) on
                                                      the screen (window=None) or in it
    same_picture(a, b)                                no pixel differs
"""
import subprocess

TOOL_SECONDS = 30


def grab(path, window=None, crop=None, frame=False):
    argv = ["import"] + (["-frame"] if frame else [])
    argv += ["-window", "root" if window is None else str(window)]
    if crop:
        x, y, w, h = crop
        argv += ["-crop", f"{w}x{h}+{x}+{y}", "+repage"]
    subprocess.run(argv + [str(path)], check=True, timeout=TOOL_SECONDS, capture_output=True)
    return path


def same_picture(a, b):
    out = subprocess.run(["compare", "-metric", "AE", str(a), str(b), "null:"], capture_output=True,
                         text=True, timeout=TOOL_SECONDS)
    return out.stderr.strip() == "0"
