#!/usr/bin/env python3
"""Draws the program icon of pimo and pimox and writes it as a Windows .ico.

The artwork is a warm yellow rounded tile with a 3 x 3 grid of candy
coloured dots, one dot per line of a table, drawn procedurally. The icon
holds nine images: 48, 32 and 16 pixels square, each in 4 bits per pixel
(the 16 standard VGA colours), 8 bits per pixel (a 256-colour palette made
from the picture) and 24 bits per pixel, stored as BITMAPINFOHEADER DIBs
with an AND mask. Within each size the deeper image comes first.

    tools/make_icon.py                  write voice_drill/res/pimo.ico and
                                        practice_sheet/res/pimox.ico
    tools/make_icon.py --out a.ico      write only a.ico
    tools/make_icon.py --png x.png      also write one image as a PNG
                                        (--png-size, --png-bpp choose it)

Python 3 standard library only; the output is the same on every run.
"""

import argparse
import pathlib
import struct
import sys
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
DEFAULT_OUTPUTS = [ROOT / "voice_drill/res/pimo.ico", ROOT / "practice_sheet/res/pimox.ico"]

SIZES = (48, 32, 16)
DEPTHS = (24, 8, 4)

# The 16 colours of a 4-bit DIB, in the standard VGA order.
VGA = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
VGA_INDEX = {rgb: i for i, rgb in enumerate(VGA)}

# ------------------------------------------------------------------ artwork
# Every shape has a true colour and the VGA colour that stands for it in the
# 16-colour images. Sizes are in pixels per image size, so that the small
# images stay crisp: the dots sit at a quarter, half and three quarters of
# the edge, on pixel boundaries.

LAYOUT = {
    # samples: per pixel along each axis (the 16-pixel image is point sampled)
    48: dict(samples=4, inset=1, corner=10, outline=3, dot=4.6, shine=1.7, shine_at=-1.6),
    32: dict(samples=4, inset=1, corner=7, outline=2, dot=3.1, shine=1.1, shine_at=-1.1),
    16: dict(samples=1, inset=0, corner=4, outline=1, dot=1.25, shine=0, shine_at=0),
}
TILE_TOP = (255, 228, 84)
TILE_BOTTOM = (255, 178, 46)
TILE_VGA = (255, 255, 0)
OUTLINE_RGB = (214, 92, 22)
OUTLINE_VGA = (128, 0, 0)

DOT_CENTRES = (0.25, 0.5, 0.75)
RED = ((236, 48, 56), (255, 0, 0))
BLUE = ((46, 104, 236), (0, 0, 255))
GREEN = ((34, 176, 72), (0, 128, 0))
# A Latin square: each colour once in every row and column.
DOT_COLOURS = [
    [RED, BLUE, GREEN],
    [GREEN, RED, BLUE],
    [BLUE, GREEN, RED],
]
SHINE = ((255, 255, 255), (255, 255, 255))


def inside_rounded_square(x, y, lo, hi, radius):
    if not (lo <= x <= hi and lo <= y <= hi):
        return False
    cx = min(max(x, lo + radius), hi - radius)
    cy = min(max(y, lo + radius), hi - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def mix(a, b, t):
    return tuple(round(p + (q - p) * t) for p, q in zip(a, b))


def sample(x, y, size):
    """Colour at pixel position (x, y): (true colour, VGA colour), or None
    outside the tile."""
    k = LAYOUT[size]
    lo, hi = k["inset"], size - k["inset"]
    if not inside_rounded_square(x, y, lo, hi, k["corner"]):
        return None
    w = k["outline"]
    if not inside_rounded_square(x, y, lo + w, hi - w, k["corner"] - w):
        return OUTLINE_RGB, OUTLINE_VGA
    for row, fy in enumerate(DOT_CENTRES):
        for col, fx in enumerate(DOT_CENTRES):
            dx, dy = x - fx * size, y - fy * size
            if dx * dx + dy * dy <= k["dot"] ** 2:
                sx, sy = dx - k["shine_at"], dy - k["shine_at"]
                if sx * sx + sy * sy <= k["shine"] ** 2:
                    return SHINE
                return DOT_COLOURS[row][col]
    return mix(TILE_TOP, TILE_BOTTOM, y / size), TILE_VGA


def render(size):
    """Returns rows top-down of (rgb, vga, opaque) per pixel."""
    rows = []
    n = LAYOUT[size]["samples"]
    for y in range(size):
        row = []
        for x in range(size):
            hits = []
            for sy in range(n):
                for sx in range(n):
                    s = sample(x + (sx + 0.5) / n, y + (sy + 0.5) / n, size)
                    if s is not None:
                        hits.append(s)
            if 2 * len(hits) < n * n:
                row.append(((0, 0, 0), (0, 0, 0), False))
                continue
            rgb = tuple(round(sum(h[0][c] for h in hits) / len(hits)) for c in range(3))
            votes = {}
            for h in hits:
                votes[h[1]] = votes.get(h[1], 0) + 1
            vga = max(votes, key=lambda k: (votes[k], -VGA_INDEX[k]))
            row.append((rgb, vga, True))
        rows.append(row)
    return rows


# ------------------------------------------------------------------ palettes

def median_cut(colours, count):
    """Up to `count` representative colours of a {rgb: pixels} histogram."""
    boxes = [list(colours.items())]
    while len(boxes) < count:
        splittable = [b for b in boxes if len(b) > 1]
        if not splittable:
            break

        def spread(box):
            return max(max(c[0][i] for c in box) - min(c[0][i] for c in box) for i in range(3))

        box = max(splittable, key=lambda b: (spread(b), len(b)))
        boxes.remove(box)
        axis = max(range(3), key=lambda i: max(c[0][i] for c in box) - min(c[0][i] for c in box))
        box.sort(key=lambda c: (c[0][axis], c[0]))
        total = sum(w for _, w in box)
        acc, cut = 0, 1
        for k, (_, w) in enumerate(box[:-1]):
            acc += w
            if 2 * acc >= total:
                cut = k + 1
                break
        boxes += [box[:cut], box[cut:]]
    palette = []
    for box in boxes:
        total = sum(w for _, w in box)
        palette.append(tuple(round(sum(c[i] * w for c, w in box) / total) for i in range(3)))
    return palette


def nearest(palette, rgb, cache):
    hit = cache.get(rgb)
    if hit is None:
        hit = min(range(len(palette)),
                  key=lambda i: sum((palette[i][c] - rgb[c]) ** 2 for c in range(3)))
        cache[rgb] = hit
    return hit


def palette_256(pixels):
    histogram = {}
    for row in pixels:
        for rgb, _, opaque in row:
            if opaque:
                histogram[rgb] = histogram.get(rgb, 0) + 1
    # Entry 0 stays black: the colour of the transparent pixels.
    colours = sorted(histogram) if len(histogram) <= 255 else sorted(median_cut(histogram, 255))
    palette = [(0, 0, 0)] + [c for c in colours if c != (0, 0, 0)]
    return palette + [(0, 0, 0)] * (256 - len(palette))


# ------------------------------------------------------------------ DIB / ICO

def row_stride(width, bpp):
    return ((width * bpp + 31) // 32) * 4


def pack_bits(values, bpp, width):
    out = bytearray(row_stride(width, bpp))
    if bpp == 24:
        for x, (r, g, b) in enumerate(values):
            out[3 * x:3 * x + 3] = bytes((b, g, r))
        return out
    per_byte = 8 // bpp
    for x, v in enumerate(values):
        shift = 8 - bpp * (x % per_byte + 1)
        out[x // per_byte] |= v << shift
    return out


def dib(pixels, bpp):
    size = len(pixels)
    if bpp == 4:
        palette = VGA
        index = [[VGA_INDEX[vga] if opaque else 0 for _, vga, opaque in row] for row in pixels]
    elif bpp == 8:
        palette = palette_256(pixels)
        cache = {}
        index = [[nearest(palette, rgb, cache) if opaque else 0 for rgb, _, opaque in row]
                 for row in pixels]
    else:
        palette = []
        index = [[rgb if opaque else (0, 0, 0) for rgb, _, opaque in row] for row in pixels]
    xor = b"".join(pack_bits(r, bpp, size) for r in reversed(index))
    mask = b"".join(pack_bits([0 if o else 1 for _, _, o in r], 1, size) for r in reversed(pixels))
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, bpp, 0,
                         len(xor) + len(mask), 0, 0, 0, 0)
    quads = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    return header + quads + xor + mask


def build_icon():
    images = []
    for size in SIZES:
        pixels = render(size)
        for bpp in DEPTHS:
            images.append((size, bpp, dib(pixels, bpp), pixels))
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, blobs = b"", b""
    for size, bpp, data, _ in images:
        colours = 16 if bpp == 4 else 0
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, colours, 0, 1, bpp,
                               len(data), offset)
        blobs += data
        offset += len(data)
    return directory + entries + blobs, images


# ------------------------------------------------------------------ PNG view

def png_of(pixels, bpp):
    """An RGBA PNG of one image as its DIB shows it (mask as alpha)."""
    size = len(pixels)
    if bpp == 8:
        palette, cache = palette_256(pixels), {}
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for rgb, vga, opaque in row:
            colour = vga if bpp == 4 else palette[nearest(palette, rgb, cache)] if bpp == 8 else rgb
            raw += bytes(colour) + bytes((255 if opaque else 0,))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", action="append", type=pathlib.Path,
                        help="write the icon here (repeatable); default: both programs' res/")
    parser.add_argument("--png", type=pathlib.Path, help="also write one image as PNG")
    parser.add_argument("--png-size", type=int, choices=SIZES, default=48)
    parser.add_argument("--png-bpp", type=int, choices=DEPTHS, default=24)
    args = parser.parse_args()

    icon, images = build_icon()
    for path in args.out or DEFAULT_OUTPUTS:
        path.write_bytes(icon)
    if args.png:
        for size, bpp, _, pixels in images:
            if (size, bpp) == (args.png_size, args.png_bpp):
                args.png.write_bytes(png_of(pixels, bpp))
    return 0


if __name__ == "__main__":
    sys.exit(main())
