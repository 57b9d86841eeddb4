#!/usr/bin/env python3
"""The application manifests inside the Windows executables, held against the files.

Wine ignores most of what a manifest says; Windows does not, and refuses to start a
program whose manifest it cannot honour ("side-by-side configuration is incorrect"):
a 64-bit program that names the 32-bit common controls, an element that may occur once
given twice. So the manifest is read out of each executable's resources (RT_MANIFEST,
identifier 1), parsed as XML and checked:

- the processor architecture of the assembly's identity and of every dependency is the
  one of the PE machine type (or "*");
- each element that the manifest schema allows once occurs at most once;
- the common-controls dependency, where there is one, has the exact identity Windows
  knows: Microsoft.Windows.Common-Controls 6.0.0.0, type win32, public key token
  6595b64144ccf1df, any language;
- the program declares system DPI awareness, so that Windows draws it at the screen's
  DPI instead of stretching a 96-DPI picture;
- what each program's manifest must and must not hold (EXPECT below).

    check_manifests.py EXE...

Prints one "ok"/"FAIL" line per executable and exits 1 when any failed.
"""
import struct
import sys
import xml.etree.ElementTree as ET

import pe_resources

ASM_V1 = "urn:schemas-microsoft-com:asm.v1"
ASM_V3 = "urn:schemas-microsoft-com:asm.v3"
WS_2005 = "http://schemas.microsoft.com/SMI/2005/WindowsSettings"
WS_2016 = "http://schemas.microsoft.com/SMI/2016/WindowsSettings"

# PE machine type -> the processorArchitecture that names it.
MACHINES = {0x014C: "x86", 0x8664: "amd64", 0xAA64: "arm64", 0x01C4: "arm"}

COMMON_CONTROLS = {
    "type": "win32",
    "name": "Microsoft.Windows.Common-Controls",
    "version": "6.0.0.0",
    "publicKeyToken": "6595b64144ccf1df",
    "language": "*",
}

# Per program: whether its controls are the version-6 common controls (the sheet asks
# for the system's visual style; the drill keeps the classic controls).
EXPECT = {
    "pimo.exe": {"common_controls": False},
    "pimox.exe": {"common_controls": True},
}

# Elements of which the schema allows one per parent, as paths from <assembly>.
SINGLE = [
    f"{{{ASM_V1}}}assemblyIdentity",
    f"{{{ASM_V1}}}description",
    f"{{{ASM_V1}}}noInherit",
    f"{{{ASM_V3}}}application",
    f"{{{ASM_V3}}}application/{{{ASM_V3}}}windowsSettings",
    f"{{{ASM_V3}}}application/{{{ASM_V3}}}windowsSettings/{{{WS_2005}}}dpiAware",
    f"{{{ASM_V3}}}application/{{{ASM_V3}}}windowsSettings/{{{WS_2016}}}dpiAwareness",
    f"{{{ASM_V3}}}trustInfo",
    f"{{{ASM_V1}}}trustInfo",
    "{urn:schemas-microsoft-com:compatibility.v1}compatibility",
]


def pe_machine_and_manifests(data):
    """The PE machine type and the RT_MANIFEST resources as {(name, language): bytes}."""
    machine, resources = pe_resources.read(data)
    return machine, resources.get(24, {})


def check(exe_name, data):
    """The list of faults of one executable's manifest (empty when it is right)."""
    faults = []
    machine, manifests = pe_machine_and_manifests(data)
    arch = MACHINES.get(machine)
    if arch is None:
        return [f"unknown PE machine type {machine:#06x}"]
    process = [k for k in manifests if k[0] == 1]
    if not process:
        return ["no application manifest (RT_MANIFEST 1)"]
    if len(process) > 1:
        faults.append(f"{len(process)} application manifests (languages {[k[1] for k in process]})")
    return faults + check_xml(exe_name, arch, manifests[process[0]])


def check_xml(exe_name, arch, text):
    """The faults of the manifest `text` of the program `exe_name`, built for `arch`."""
    faults = []
    try:
        root = ET.fromstring(text)
    except ET.ParseError as e:
        return faults + [f"the manifest is not well-formed XML: {e}"]
    if root.tag != f"{{{ASM_V1}}}assembly" or root.get("manifestVersion") != "1.0":
        faults.append(f"the root is {root.tag} manifestVersion={root.get('manifestVersion')}, not an asm.v1 assembly 1.0")

    def arch_ok(identity, what):
        value = identity.get("processorArchitecture")
        if value is None:
            return
        if value.lower() not in (arch, "*"):
            faults.append(f"{what} says processorArchitecture=\"{value}\" in a program built for {arch}")

    for path in SINGLE:
        found = root.findall(path)
        if len(found) > 1:
            faults.append(f"{len(found)} <{path.rsplit('}', 1)[-1]}> where the schema allows one")

    # An application manifest may leave out its own identity; where it gives one, it
    # is complete.
    identity = root.find(f"{{{ASM_V1}}}assemblyIdentity")
    if identity is not None:
        arch_ok(identity, "the program's own identity")
        for attr in ("name", "version", "type"):
            if not identity.get(attr):
                faults.append(f"the program's identity has no {attr}")

    common = []
    for dep in root.findall(f"{{{ASM_V1}}}dependency/{{{ASM_V1}}}dependentAssembly"):
        ids = dep.findall(f"{{{ASM_V1}}}assemblyIdentity")
        if len(ids) != 1:
            faults.append(f"a dependentAssembly with {len(ids)} assemblyIdentity elements")
            continue
        dep_id = ids[0]
        arch_ok(dep_id, f"the dependency on {dep_id.get('name')}")
        if dep_id.get("name") == COMMON_CONTROLS["name"]:
            common.append(dep_id)
            for attr, want in COMMON_CONTROLS.items():
                got = dep_id.get(attr)
                if attr in ("publicKeyToken", "type"):
                    got = got and got.lower()
                if got != want:
                    faults.append(f"the common-controls dependency has {attr}={got!r}, not {want!r}")
            if dep_id.get("processorArchitecture") is None:
                faults.append("the common-controls dependency names no processorArchitecture")
    if len(common) > 1:
        faults.append(f"{len(common)} dependencies on the common controls")
    expect = EXPECT.get(exe_name, {})
    if "common_controls" in expect and bool(common) != expect["common_controls"]:
        faults.append("no dependency on the version-6 common controls" if expect["common_controls"]
                      else "a dependency on the common controls, which this program does not use")

    dpi = root.findall(f"{{{ASM_V3}}}application/{{{ASM_V3}}}windowsSettings/{{{WS_2005}}}dpiAware")
    if not dpi:
        faults.append("no DPI awareness declared (dpiAware)")
    elif (dpi[0].text or "").strip().lower() != "true":
        faults.append(f"dpiAware is {dpi[0].text!r}, not \"true\" (system DPI awareness)")
    for awareness in root.findall(f"{{{ASM_V3}}}application/{{{ASM_V3}}}windowsSettings/{{{WS_2016}}}dpiAwareness"):
        # Where both are given, Windows 10 reads this one and ignores dpiAware.
        if (awareness.text or "").split(",")[0].strip().lower() != "system":
            faults.append(f"dpiAwareness is {awareness.text!r}, not \"system\"")
    return faults


def main(paths):
    failed = 0
    for path in paths:
        name = path.replace("\\", "/").rsplit("/", 1)[-1]
        with open(path, "rb") as f:
            data = f.read()
        try:
            faults = check(name, data)
        except (ValueError, struct.error) as e:
            faults = [f"unreadable: {e}"]
        if faults:
            failed += 1
            for fault in faults:
                print(f"FAIL: {name}: {fault}")
        else:
            print(f"ok: {name}: its manifest matches the executable")
    print(f"{len(paths) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: check_manifests.py EXE...")
    import os
    if not all(os.path.isfile(p) for p in sys.argv[1:]):
        print("SKIP: the cross build made no executables", file=sys.stderr)
        sys.exit(77)
    sys.exit(main(sys.argv[1:]))
