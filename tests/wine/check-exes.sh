#!/usr/bin/env bash
# The cross-built executables are what a Windows user double-clicks: 64-bit GUI
# programs that import only the system's own DLLs, carrying their icon, version
# information, manifest, dialogs and recordings as real resources.
#   check-exes.sh BIN_DIR
set -euo pipefail
bin=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
objdump=x86_64-w64-mingw32-objdump
command -v "$objdump" >/dev/null || { echo "SKIP: $objdump is missing" >&2; exit 77; }
[ -f "$bin/pimo.exe" ] || { echo "SKIP: the cross build made no executables" >&2; exit 77; }
passed=0
for exe in pimo pimox; do
  f="$bin/$exe.exe"
  [ -f "$f" ] || fail "$exe.exe was not built"
  headers=$("$objdump" -p "$f")
  grep -q 'Magic.*020b' <<<"$headers" || fail "$exe.exe is not a 64-bit image"
  grep -q 'Subsystem.*00000002' <<<"$headers" || fail "$exe.exe is not a GUI program"
  dlls=$(awk '/DLL Name:/ { print toupper($3) }' <<<"$headers" | sort -u | tr '\n' ' ')
  for dll in $dlls; do
    case $dll in
      KERNEL32.DLL|USER32.DLL|GDI32.DLL|WINMM.DLL|MSVCRT.DLL) ;;
      *) fail "$exe.exe needs $dll beside it" ;;
    esac
  done
  echo "ok: $exe.exe is a 64-bit GUI program importing only $dlls"
  # The resource section: icon group, version, manifest and dialogs, in Japanese.
  python3 - "$f" "$exe" <<'PY' || exit 1
import struct, sys
path, exe = sys.argv[1], sys.argv[2]
data = open(path, "rb").read()
pe = struct.unpack_from("<I", data, 0x3C)[0]
nsec = struct.unpack_from("<H", data, pe + 6)[0]
opt = pe + 24
optsize = struct.unpack_from("<H", data, pe + 20)[0]
rva, size = struct.unpack_from("<II", data, opt + 112 + 2 * 8)  # the resource directory
sections = [struct.unpack_from("<8sIIII", data, opt + optsize + 40 * i) for i in range(nsec)]
def off(r):
    for _, vsize, va, rawsize, raw in sections:
        if va <= r < va + max(vsize, rawsize):
            return raw + r - va
    raise SystemExit(f"FAIL: {exe}.exe: resource address {r:#x} outside every section")
base = off(rva)
def entries(at):
    named, ids = struct.unpack_from("<HH", data, at + 12)
    for i in range(named + ids):
        name, target = struct.unpack_from("<II", data, at + 16 + 8 * i)
        yield name, target
types = {}
for name, target in entries(base):
    if name & 0x80000000:
        n = struct.unpack_from("<H", data, base + (name & 0x7FFFFFFF))[0]
        key = data[base + (name & 0x7FFFFFFF) + 2: base + (name & 0x7FFFFFFF) + 2 + 2 * n].decode("utf-16-le")
    else:
        key = name
    langs = set()
    for _, t2 in entries(base + (target & 0x7FFFFFFF)):
        for lang, _ in entries(base + (t2 & 0x7FFFFFFF)):
            langs.add(lang)
    types[key] = langs
want = {3: "icon", 5: "dialog", 14: "icon group", 16: "version", 24: "manifest"}
if exe == "pimo":
    want["SOUND"] = "recordings"
missing = [v for k, v in want.items() if k not in types]
if missing:
    raise SystemExit(f"FAIL: {exe}.exe lacks resources: {missing} (has {sorted(map(str, types))})")
if 0x411 not in types[5]:
    raise SystemExit(f"FAIL: {exe}.exe's dialogs are not Japanese: {types[5]}")
print(f"ok: {exe}.exe carries {', '.join(want.values())} as resources")
PY
  passed=$((passed + 2))
done
echo "$passed passed, 0 failed"
