#!/usr/bin/python3
"""Draws the icons of the site's web app manifests: the programs' icon artwork
(tools/make_icon.py, as packaging/theme_icon.py scales it) at 192 and 512 pixels, and a
maskable version of each size, where the artwork sits inside the middle 80 % circle
that a device may cut the icon to, on a full square of the tile's own colours.

    web_icons.py OUT_DIR      writes icon-192.png, icon-512.png,
                              icon-maskable-192.png, icon-maskable-512.png

Python 3 standard library only; the output is the same on every run.
"""
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools"))
sys.path.insert(0, str(ROOT / "packaging"))
import make_icon  # noqa: E402
import theme_icon  # noqa: E402

SIZES = (192, 512)
# The tile is a rounded square whose corner radius is 10/48 of its side: its corners
# reach (1/2 - 10/48) * sqrt(2) + 10/48 = 0.62 of the side from its centre. At 0.62 of
# the icon's side that is 0.385 of the icon, inside the maskable safe circle (0.4).
MASKABLE_ART = 0.62


def artwork(size):
    theme_icon.scale_layout(size)
    return make_icon.render(size)


def maskable(size):
    art_size = round(size * MASKABLE_ART)
    art = artwork(art_size)
    at = (size - art_size) // 2
    rows = []
    for y in range(size):
        back = make_icon.mix(make_icon.TILE_TOP, make_icon.TILE_BOTTOM, y / size)
        row = [(back, None, True)] * size
        ay = y - at
        if 0 <= ay < art_size:
            row = list(row)
            for ax, pixel in enumerate(art[ay]):
                if pixel[2]:
                    row[at + ax] = pixel
        rows.append(row)
    return rows


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for size in SIZES:
        (out / ("icon-%d.png" % size)).write_bytes(make_icon.png_of(artwork(size), 24))
        (out / ("icon-maskable-%d.png" % size)).write_bytes(make_icon.png_of(maskable(size), 24))
    return 0


if __name__ == "__main__":
    sys.exit(main())
