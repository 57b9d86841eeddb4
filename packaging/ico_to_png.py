#!/usr/bin/env python3
"""Writes one image of a Windows .ico as a PNG with transparency, for the desktop's
icon theme: the deepest image of the asked size, so that the installed icons are the
programs' own icon resource.

    ico_to_png.py ICON SIZE OUT.png

Reads 24 and 32 bits per pixel DIB images (with their AND mask) and PNG images.
Python 3 standard library only.
"""

import struct
import sys
import zlib


def images(data):
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if reserved != 0 or kind != 1:
        raise ValueError("not an icon file")
    for i in range(count):
        w, h, _colours, _r, _planes, bpp, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        yield (w or 256), (h or 256), bpp, data[offset:offset + size]


def dib_rgba(blob, size):
    header, width, height2, _planes, bpp = struct.unpack_from("<IiiHH", blob, 0)
    if width != size or height2 != 2 * size or bpp not in (24, 32):
        raise ValueError(f"unsupported {width}x{height2 // 2} image at {bpp} bits per pixel")
    stride = (size * bpp // 8 + 3) & ~3
    mask_stride = (size + 31) // 32 * 4
    pixels_at = header
    mask_at = pixels_at + stride * size
    # A 32-bit image whose alpha bytes are all zero is an old-style one: the mask decides.
    alpha_channel = bpp == 32 and any(blob[pixels_at + 3:mask_at:4])
    rows = []
    for y in range(size):
        src = size - 1 - y  # DIB rows run bottom-up
        row = bytearray()
        for x in range(size):
            p = pixels_at + src * stride + x * (bpp // 8)
            b, g, r = blob[p], blob[p + 1], blob[p + 2]
            masked = blob[mask_at + src * mask_stride + x // 8] >> (7 - x % 8) & 1
            alpha = 0 if masked else (blob[p + 3] if alpha_channel else 255)
            row += bytes((r, g, b, alpha))
        rows.append(bytes(row))
    return rows


def png(rows, size):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    raw = b"".join(b"\0" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    icon, size, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    with open(icon, "rb") as f:
        data = f.read()
    fitting = [(bpp, blob) for w, h, bpp, blob in images(data) if w == size and h == size]
    if not fitting:
        sys.exit(f"{icon}: no {size}x{size} image")
    bpp, blob = max(fitting, key=lambda image: image[0])
    with open(out, "wb") as f:
        f.write(blob if blob.startswith(b"\x89PNG") else png(dib_rgba(blob, size), size))


if __name__ == "__main__":
    main()
