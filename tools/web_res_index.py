#!/usr/bin/python3
"""Writes the directory of a binary resource file (.res) for the web build: the header
of every entry, one after another, as the file holds them, without the entries' data.
The page reads the directory first and then only the data it needs from the .res file
itself (HTTP Range requests): the file stays the one source of the resources, and each
entry's place in it follows from the headers (each header, then its data, both padded
to four bytes). The layer's reader is ResourceFile::ParseDirectory.

    web_res_index.py FILE.res OUT
"""
import struct
import sys


def headers(data):
    """The header bytes of each entry of a .res image, in order; exits on a damaged file."""
    out = []
    pos = 0
    while pos < len(data):
        if len(data) - pos < 32:
            sys.exit("truncated resource header at offset %d" % pos)
        size, header = struct.unpack_from("<II", data, pos)
        if header < 32 or header % 4 or pos + header + size > len(data):
            sys.exit("bad entry at offset %d" % pos)
        out.append(data[pos:pos + header])
        pos += header + size
        pos += (4 - pos % 4) % 4
    return out


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], "rb") as f:
        data = f.read()
    with open(sys.argv[2], "wb") as f:
        f.write(b"".join(headers(data)))


if __name__ == "__main__":
    main()
