#!/usr/bin/python3
"""The Windows package: one CPack command makes a ZIP with pimo.exe and pimox.exe side
by side in one folder, with the read-me, the licence and the recordings' credit, and
the zipped programs are the built ones.

    package.py WIN64_BUILD_DIR
"""
import glob
import os
import subprocess
import sys
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))

from harness.checks import Checks  # noqa: E402

LICENCE = os.path.join(HERE, "..", "..", "LICENSE")
CREDIT_WORDS = ("nitech-jp-atr503-m001", "Nagoya Institute of Technology", "Tokyo Institute of Technology",
                "CC BY 3.0", "https://creativecommons.org/licenses/by/3.0/")
# CPack may take long on a busy machine; it runs no program of ours.
CPACK_SECONDS = 600


def main(checks, build):
    for old in glob.glob(os.path.join(build, "pimo-*-win64.zip")):
        os.remove(old)
    made = subprocess.run(["cpack", "-G", "ZIP"], cwd=build, capture_output=True, text=True, timeout=CPACK_SECONDS)
    if made.returncode != 0:
        checks.fail(f"cpack failed: {made.stdout}{made.stderr}")
    zips = glob.glob(os.path.join(build, "pimo-*-win64.zip"))
    if len(zips) != 1:
        checks.fail(f"cpack made {zips}, expected one ZIP")
    zip_path = zips[0]
    top = os.path.basename(zip_path)[:-len(".zip")]
    with zipfile.ZipFile(zip_path) as z:
        names = sorted(n for n in z.namelist() if not n.endswith("/"))
        want = sorted(f"{top}/{n}" for n in ("pimo.exe", "pimox.exe", "README.txt", "LICENSE.txt", "CREDITS.txt"))
        if names != want:
            checks.fail(f"the ZIP holds {names}, expected {want}")
        for exe in ("pimo.exe", "pimox.exe"):
            if z.read(f"{top}/{exe}") != open(os.path.join(build, "bin", exe), "rb").read():
                checks.fail(f"{exe} differs from the build")
        if z.read(f"{top}/LICENSE.txt") != open(LICENCE, "rb").read():
            checks.fail("LICENSE.txt is not the project's LICENSE")
        credit = z.read(f"{top}/CREDITS.txt").decode("utf-8")
        for words in CREDIT_WORDS:
            if words not in credit:
                checks.fail(f"CREDITS.txt lacks {words!r}")
        readme = z.read(f"{top}/README.txt").decode("utf-8")
        if "九九練習問題" not in readme or "double-click" not in readme:
            checks.fail("the read-me lacks its Japanese or English part")
        for words in ("LICENSE.txt", "CREDITS.txt", "source code", "ソースコード"):
            if words not in readme:
                checks.fail(f"the read-me does not name {words!r}")
        if "@" in readme:
            checks.fail("the read-me holds an unfilled @setting@")
    checks.ok(f"{os.path.basename(zip_path)} holds pimo.exe and pimox.exe side by side with the read-me, the licence "
              "and the recordings' credit")


if __name__ == "__main__":
    build = sys.argv[1]
    if not os.path.isfile(os.path.join(build, "bin", "pimo.exe")):
        print("SKIP: the cross build made no executables", file=sys.stderr)
        sys.exit(77)
    sys.exit(Checks().run(main, build))
