#!/usr/bin/python3
"""Exits 0 when the audible part of a WAVE file's samples (from its first non-zero
frame to its end) appears unchanged in a raw recording of the same format.

    wave_in_raw.py RECORDING.wav CAPTURE.raw
"""
import struct
import sys


def samples_of(path):
    data = open(path, "rb").read()
    pos = 12
    while pos + 8 <= len(data):
        cid, n = data[pos:pos + 4], struct.unpack("<I", data[pos + 4:pos + 8])[0]
        if cid == b"data":
            return data[pos + 8:pos + 8 + n]
        pos += 8 + n + (n & 1)
    raise SystemExit(f"{path}: no data chunk")


samples = samples_of(sys.argv[1])
first = next(i for i in range(0, len(samples), 4) if samples[i:i + 4] != b"\0\0\0\0")
capture = open(sys.argv[2], "rb").read()
sys.exit(0 if capture.find(samples[first:]) >= 0 else 1)
