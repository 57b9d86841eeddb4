#!/usr/bin/env python3
"""The manifest check catches what Windows refuses and Wine lets pass.

Each case is a small manifest that differs from a good one in one way, with the fault
the checker must name (or None for a manifest Windows accepts).

    test_check_manifests.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_manifests  # noqa: E402

DPI = ('<application xmlns="urn:schemas-microsoft-com:asm.v3"><windowsSettings>'
       '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">{}</dpiAware>'
       '</windowsSettings></application>')


def sheet(arch="amd64", own_arch="amd64", token="6595b64144ccf1df", version="6.0.0.0", language="*",
          name="Microsoft.Windows.Common-Controls", dpi=DPI.format("true"), extra=""):
    return f'''<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">
<assemblyIdentity version="1.0.0.0" processorArchitecture="{own_arch}" name="Microsoft.Windows.pimox" type="win32"/>
<description>Application description</description>
<dependency><dependentAssembly>
<assemblyIdentity type="win32" name="{name}" version="{version}" processorArchitecture="{arch}"
 publicKeyToken="{token}" language="{language}"/>
</dependentAssembly></dependency>
{dpi}{extra}
</assembly>'''.encode()


def drill(body=DPI.format("true")):
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">{body}</assembly>'''.encode()


CASES = [
    # (what, program, PE architecture, manifest, a word of the fault or None)
    ("the sheet as it ships", "pimox.exe", "amd64", sheet(), None),
    ("any architecture", "pimox.exe", "amd64", sheet(arch="*", own_arch="*"), None),
    ("the drill as it ships", "pimo.exe", "amd64", drill(), None),
    ("32-bit common controls in a 64-bit program", "pimox.exe", "amd64", sheet(arch="X86"), "X86"),
    ("32-bit identity of a 64-bit program", "pimox.exe", "amd64", sheet(own_arch="x86"), "own identity"),
    ("64-bit manifest in a 32-bit program", "pimox.exe", "x86", sheet(), "amd64"),
    ("another public key token", "pimox.exe", "amd64", sheet(token="0000000000000000"), "publicKeyToken"),
    ("common controls 5", "pimox.exe", "amd64", sheet(version="5.82.0.0"), "version"),
    ("a language of its own", "pimox.exe", "amd64", sheet(language="ja-jp"), "language"),
    ("no common controls in the sheet", "pimox.exe", "amd64", sheet(name="Microsoft.Windows.GdiPlus"),
     "no dependency"),
    ("common controls in the drill", "pimo.exe", "amd64", sheet(), "does not use"),
    ("no DPI awareness", "pimox.exe", "amd64", sheet(dpi=""), "no DPI awareness"),
    ("DPI awareness off", "pimo.exe", "amd64", drill(DPI.format("false")), "dpiAware is"),
    ("dpiAware twice", "pimo.exe", "amd64",
     drill('<application xmlns="urn:schemas-microsoft-com:asm.v3"><windowsSettings>'
           '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true</dpiAware>'
           '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true</dpiAware>'
           '</windowsSettings></application>'), "2 <dpiAware>"),
    ("two descriptions", "pimox.exe", "amd64", sheet(extra="<description>x</description>"), "2 <description>"),
    ("per-monitor awareness overriding dpiAware", "pimox.exe", "amd64",
     sheet(dpi='<application xmlns="urn:schemas-microsoft-com:asm.v3"><windowsSettings>'
               '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true</dpiAware>'
               '<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2'
               '</dpiAwareness></windowsSettings></application>'), "dpiAwareness"),
    ("not XML", "pimo.exe", "amd64", b"<assembly", "well-formed"),
]


def main():
    failed = 0
    for what, exe, arch, text, want in CASES:
        faults = check_manifests.check_xml(exe, arch, text)
        if want is None:
            good = not faults
        else:
            good = any(want in f for f in faults)
        if not good:
            failed += 1
            print(f"FAIL: {what}: expected {'no fault' if want is None else repr(want)}, got {faults}")
    print(f"{len(CASES) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
