#!/usr/bin/env python3
"""Draws the programs' icon at a size the icon resource does not hold (64, 128, 256
pixels), for the desktop's hicolor theme on scaled screens: the same artwork as
tools/make_icon.py, its 48-pixel layout scaled up, written as an RGBA PNG.

    theme_icon.py SIZE OUT.png

Python 3 standard library only; the output is the same on every run.
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tools"))
import make_icon  # noqa: E402


def scale_layout(size):
    """Adds make_icon's layout for SIZE: its 48-pixel one, scaled."""
    base = make_icon.LAYOUT[48]
    scale = size / 48
    make_icon.LAYOUT[size] = dict(
        samples=4 if size <= 64 else 3,
        inset=round(base["inset"] * scale),
        corner=base["corner"] * scale,
        outline=round(base["outline"] * scale),
        dot=base["dot"] * scale,
        shine=base["shine"] * scale,
        shine_at=base["shine_at"] * scale,
    )


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    size = int(sys.argv[1])
    if size <= 48:
        sys.exit("sizes up to 48 come from the icon resource itself (ico_to_png.py)")
    scale_layout(size)
    pathlib.Path(sys.argv[2]).write_bytes(make_icon.png_of(make_icon.render(size), 24))
    return 0


if __name__ == "__main__":
    sys.exit(main())
