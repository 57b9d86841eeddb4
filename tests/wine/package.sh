#!/usr/bin/env bash
# The Windows package: one CPack command makes a ZIP with pimo.exe and pimox.exe side
# by side in one folder, with the read-me, the licence and the recordings' credit, and
# the zipped programs are the built ones.
#   package.sh WIN64_BUILD_DIR
set -euo pipefail
. "$(dirname "$0")/../e2e/lib.sh"
dir=$1
[ -f "$dir/bin/pimo.exe" ] || { echo "SKIP: the cross build made no executables" >&2; exit 77; }
rm -f "$dir"/pimo-*-win64.zip
(cd "$dir" && cpack -G ZIP >/dev/null) || fail "cpack failed"
zip=$(ls "$dir"/pimo-*-win64.zip) || fail "no ZIP was made"
contents=$(python3 - "$zip" "$dir/bin" "$(dirname "$0")/../../LICENSE" <<'PY'
import os, sys, zipfile
zip_path, bin_dir, licence = sys.argv[1:4]
top = os.path.basename(zip_path)[:-len(".zip")]
with zipfile.ZipFile(zip_path) as z:
    names = sorted(n for n in z.namelist() if not n.endswith("/"))
    want = sorted(f"{top}/{n}" for n in ("pimo.exe", "pimox.exe", "README.txt", "LICENSE.txt", "CREDITS.txt"))
    assert names == want, f"the ZIP holds {names}, expected {want}"
    for exe in ("pimo.exe", "pimox.exe"):
        assert z.read(f"{top}/{exe}") == open(os.path.join(bin_dir, exe), "rb").read(), f"{exe} differs from the build"
    assert z.read(f"{top}/LICENSE.txt") == open(licence, "rb").read(), "LICENSE.txt is not the project's LICENSE"
    credit = z.read(f"{top}/CREDITS.txt").decode("utf-8")
    for words in ("nitech-jp-atr503-m001", "Nagoya Institute of Technology", "Tokyo Institute of Technology",
                  "CC BY 3.0", "https://creativecommons.org/licenses/by/3.0/"):
        assert words in credit, f"CREDITS.txt lacks {words!r}"
    readme = z.read(f"{top}/README.txt").decode("utf-8")
    assert "九九練習問題" in readme and "double-click" in readme, "the read-me lacks its Japanese or English part"
    for words in ("LICENSE.txt", "CREDITS.txt", "source code", "ソースコード"):
        assert words in readme, f"the read-me does not name {words!r}"
    assert "@" not in readme, "the read-me holds an unfilled @setting@"
print(f"{os.path.basename(zip_path)} holds pimo.exe and pimox.exe side by side with the read-me, "
      "the licence and the recordings' credit")
PY
) || fail "the ZIP is not as it should be"
ok "$contents"
passed_line
