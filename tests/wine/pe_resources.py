"""The resources of a Windows executable, read from its PE resource directory.

    machine, resources = read(data)

`machine` is the PE machine type; `resources` maps each resource type (a number, or
the string of a named type such as "SOUND") to {(name, language): bytes}, names being
numbers or strings alike. Every offset is checked against the file's sections; a
damaged file raises ValueError.
"""
import struct


def read(data):
    if data[:2] != b"MZ":
        raise ValueError("not an MZ executable")
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        raise ValueError("no PE header")
    machine, nsec = struct.unpack_from("<HH", data, pe + 4)
    optsize = struct.unpack_from("<H", data, pe + 20)[0]
    opt = pe + 24
    magic = struct.unpack_from("<H", data, opt)[0]
    dirs = opt + (112 if magic == 0x20B else 96)
    rva, _ = struct.unpack_from("<II", data, dirs + 2 * 8)  # the resource directory
    sections = [struct.unpack_from("<8sIIII", data, opt + optsize + 40 * i) for i in range(nsec)]

    def offset(r):
        for _, vsize, va, rawsize, raw in sections:
            if va <= r < va + max(vsize, rawsize):
                return raw + r - va
        raise ValueError(f"address {r:#x} outside every section")

    resources = {}
    if rva == 0:
        return machine, resources
    base = offset(rva)

    def entries(at):
        named, ids = struct.unpack_from("<HH", data, at + 12)
        for i in range(named + ids):
            yield struct.unpack_from("<II", data, at + 16 + 8 * i)

    def key(name):
        if not name & 0x80000000:
            return name
        at = base + (name & 0x7FFFFFFF)
        n = struct.unpack_from("<H", data, at)[0]
        return data[at + 2:at + 2 + 2 * n].decode("utf-16-le")

    for type_id, sub in entries(base):
        found = resources.setdefault(key(type_id), {})
        for name, sub2 in entries(base + (sub & 0x7FFFFFFF)):
            for lang, leaf in entries(base + (sub2 & 0x7FFFFFFF)):
                data_rva, size = struct.unpack_from("<II", data, base + leaf)
                at = offset(data_rva)
                found[(key(name), lang)] = data[at:at + size]
    return machine, resources
