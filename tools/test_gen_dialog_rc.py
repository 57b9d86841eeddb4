#!/usr/bin/env python3
"""Tests of the template generator's check (tools/gen_dialog_rc.py --check) on a
copy of the files it writes: the copy as committed passes; a hand edit of a
template's coordinates or identifiers, of an identifier in a program's resource.h,
or a missing header, fails the check and names the file; writing them again
restores the copy."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent
GENERATOR = HERE / "gen_dialog_rc.py"
FILES = ["voice_drill/res/pimo.rc", "practice_sheet/res/pimox.rc",
         "voice_drill/res/resource.h", "practice_sheet/res/resource.h"]


def run(root, *args):
    return subprocess.run([sys.executable, str(GENERATOR), "--root", str(root), *args],
                          capture_output=True, text=True, timeout=60)


class CheckTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.copies = 0
        self.root = self.copy()

    def tearDown(self):
        self.dir.cleanup()

    def copy(self):
        """A fresh copy of the generated files, in a folder of its own."""
        self.copies += 1
        root = Path(self.dir.name) / str(self.copies)
        for rel in FILES:
            (root / rel).parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(ROOT / rel, root / rel)
        return root

    def replace_once(self, rel, old, new):
        path = self.root / rel
        text = path.read_text(encoding="utf-8")
        self.assertEqual(text.count(old), 1, f"{old!r} in {rel}")
        path.write_text(text.replace(old, new), encoding="utf-8")

    def test_the_committed_files_pass(self):
        result = run(self.root, "--check")
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_hand_edits_fail_and_are_named(self):
        edits = [
            # the judge button moved by one unit in the drill's template
            ("voice_drill/res/pimo.rc", 'CONTROL "解答", 1263, CLS_BUTTON, WS_CHILD | WS_VISIBLE | '
             'BS_PUSHBUTTON | WS_TABSTOP, 91, 240, 29, 14',
             'CONTROL "解答", 1263, CLS_BUTTON, WS_CHILD | WS_VISIBLE | '
             'BS_PUSHBUTTON | WS_TABSTOP, 92, 240, 29, 14'),
            # the judge button given another identifier in the template only
            ("voice_drill/res/pimo.rc", 'CONTROL "解答", 1263,', 'CONTROL "解答", 1265,'),
            # the code's name for it pointing elsewhere
            ("voice_drill/res/resource.h", "#define IDC_JUDGE 1263\n", "#define IDC_JUDGE 1264\n"),
            # a sheet's mark field renumbered in its header
            ("practice_sheet/res/resource.h", "#define IDC_MARK8_1 1135\n", "#define IDC_MARK8_1 1126\n"),
            # a clear button's identifier changed in the sheet's template
            ("practice_sheet/res/pimox.rc", 'CONTROL "クリア6", 1132,', 'CONTROL "クリア6", 1128,'),
        ]
        for rel, old, new in edits:
            with self.subTest(rel=rel, new=new):
                self.root = self.copy()
                self.replace_once(rel, old, new)
                result = run(self.root, "--check")
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn(rel, result.stderr)
                # Writing restores exactly the committed file.
                self.assertEqual(run(self.root).returncode, 0)
                self.assertEqual((self.root / rel).read_bytes(), (ROOT / rel).read_bytes())
                self.assertEqual(run(self.root, "--check").returncode, 0)

    def test_a_missing_header_fails(self):
        (self.root / "practice_sheet/res/resource.h").unlink()
        result = run(self.root, "--check")
        self.assertEqual(result.returncode, 1)
        self.assertIn("practice_sheet/res/resource.h", result.stderr)


if __name__ == "__main__":
    unittest.main()
