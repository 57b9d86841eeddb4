#!/usr/bin/env python3
"""Wraps raw 16-bit stereo samples at 11025 Hz into the RIFF WAVE image the
voice drill carries: "fmt " (PCM), "data", then one LIST/INFO chunk holding a
single ISFT entry. Nothing else is written, so the layout stays exactly that.

Usage: wavpack.py --software TEXT [--min-seconds S] [--max-seconds S] IN.raw OUT.wav
IN.raw holds interleaved signed 16-bit little-endian samples, left then right.
"""

import argparse
import struct
import sys

CHANNELS = 2
RATE = 11025
BITS = 16
BLOCK_ALIGN = CHANNELS * BITS // 8
BYTES_PER_SECOND = RATE * BLOCK_ALIGN
FORMAT_PCM = 1


def chunk(tag: bytes, body: bytes) -> bytes:
    """One RIFF chunk: tag, size of the body, body, and a pad byte if the body is odd."""
    pad = b"\0" if len(body) % 2 else b""
    return tag + struct.pack("<I", len(body)) + body + pad


def wave_image(samples: bytes, software: str) -> bytes:
    fmt = struct.pack("<HHIIHH", FORMAT_PCM, CHANNELS, RATE, BYTES_PER_SECOND,
                      BLOCK_ALIGN, BITS)
    isft = software.encode("ascii") + b"\0"
    info = b"INFO" + chunk(b"ISFT", isft)
    body = b"WAVE" + chunk(b"fmt ", fmt) + chunk(b"data", samples) + chunk(b"LIST", info)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--software", required=True, help="text of the ISFT entry")
    parser.add_argument("--min-seconds", type=float, default=0.0)
    parser.add_argument("--max-seconds", type=float, default=float("inf"))
    parser.add_argument("raw")
    parser.add_argument("wav")
    args = parser.parse_args()

    with open(args.raw, "rb") as f:
        samples = f.read()
    if not samples or len(samples) % BLOCK_ALIGN:
        print(f"{args.raw}: {len(samples)} bytes is not a whole number of "
              f"{BLOCK_ALIGN}-byte frames", file=sys.stderr)
        return 1
    seconds = len(samples) / BYTES_PER_SECOND
    if not args.min_seconds <= seconds <= args.max_seconds:
        print(f"{args.raw}: {seconds:.3f} s is outside "
              f"{args.min_seconds}..{args.max_seconds} s", file=sys.stderr)
        return 1
    try:
        args.software.encode("ascii")
    except UnicodeEncodeError:
        print("--software must be plain ASCII", file=sys.stderr)
        return 1

    with open(args.wav, "wb") as f:
        f.write(wave_image(samples, args.software))
    return 0


if __name__ == "__main__":
    sys.exit(main())
