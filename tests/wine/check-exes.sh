#!/usr/bin/env bash
# The cross-built executables are what a Windows user double-clicks: 64-bit GUI
# programs that import only the system's own DLLs, carrying their icon, version
# information, manifest, dialogs and recordings as real resources.
#   check-exes.sh BIN_DIR
set -euo pipefail
. "$(dirname "$0")/../e2e/lib.sh"
bin=$1
objdump=x86_64-w64-mingw32-objdump
command -v "$objdump" >/dev/null || { echo "SKIP: $objdump is missing" >&2; exit 77; }
[ -f "$bin/pimo.exe" ] || { echo "SKIP: the cross build made no executables" >&2; exit 77; }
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
  ok "$exe.exe is a 64-bit GUI program importing only $dlls"
  # The resource section: icon group, version, manifest and dialogs, in Japanese.
  resources=$(PYTHONPATH="$(cd "$(dirname "$0")" && pwd)" python3 - "$f" "$exe" <<'PY'
import struct
import sys
import pe_resources
path, exe = sys.argv[1], sys.argv[2]
try:
    _, resources = pe_resources.read(open(path, "rb").read())
except (ValueError, struct.error) as e:
    raise SystemExit(f"FAIL: {exe}.exe: {e}")
types = {t: {lang for _, lang in found} for t, found in resources.items()}
want = {3: "icon", 5: "dialog", 14: "icon group", 16: "version", 24: "manifest"}
if exe == "pimo":
    want["SOUND"] = "recordings"
missing = [v for k, v in want.items() if k not in types]
if missing:
    raise SystemExit(f"FAIL: {exe}.exe lacks resources: {missing} (has {sorted(map(str, types))})")
if 0x411 not in types[5]:
    raise SystemExit(f"FAIL: {exe}.exe's dialogs are not Japanese: {types[5]}")
print(f"{exe}.exe carries {', '.join(want.values())} as resources")
PY
  ) || exit 1
  ok "$resources"
done
passed_line
