#!/usr/bin/env python3
"""Tests of tools/web_protocol.py, which writes the numbers the web backend and its page
exchange into the page's script from their one definition (platform/web/PageProtocol.h):
the header's enumerations as the page sees them, the refusals of a definition the page
could misread, and the page's script as committed: one place for the numbers, none of
its own beside them."""

import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent
sys.path.insert(0, str(HERE))

import web_protocol  # noqa: E402

HEADER = ROOT / "platform/web/PageProtocol.h"
SCRIPT = ROOT / "platform/web/site/afx-web.js"


class EnumerationsTest(unittest.TestCase):
    def test_the_header_as_the_page_sees_it(self):
        p = web_protocol.enumerations(HEADER.read_text(encoding="utf-8"))
        self.assertEqual(set(p), {"Event", "Key", "Arrow", "Box", "Control", "Flag"})
        self.assertEqual(p["Event"]["Click"], 1)
        self.assertEqual(p["Key"], {"Enter": 1, "Escape": 2, "F1": 3})
        self.assertEqual(p["Arrow"], {"Left": 1, "Right": 2, "Up": 3, "Down": 4})
        # The flags are bits of one set.
        self.assertTrue(all(v & (v - 1) == 0 for v in p["Flag"].values()), p["Flag"])

    def test_definitions_the_page_could_misread_are_refused(self):
        cases = {
            "an enumerator without its number": "enum class PageX : int { A = 1, B };",
            "one name twice": "enum class PageX : int { A = 1, A = 2 };",
            "one number twice": "enum class PageX : int { A = 1, B = 1 };",
            "no enumeration at all": "enum Other { A = 1 };",
        }
        for name, text in cases.items():
            with self.subTest(name), self.assertRaises(ValueError):
                web_protocol.enumerations(text)

    def test_comments_and_trailing_commas(self):
        text = "enum class PageX : int {\n  A = 1,  // the first, = 3\n  B = 20,  // b\n};"
        self.assertEqual(web_protocol.enumerations(text), {"X": {"A": 1, "B": 20}})


class ScriptTest(unittest.TestCase):
    def test_the_mark_is_replaced_by_the_numbers(self):
        out = web_protocol.script_with_protocol("a();\n  // @PAGE_PROTOCOL@\nb();", {"X": {"A": 1}})
        self.assertEqual(out, 'a();\n  const PAGE = Object.freeze({X: Object.freeze({"A": 1})});\nb();')

    def test_a_script_without_the_mark_or_with_two_is_refused(self):
        for text in ("a();", "// @PAGE_PROTOCOL@\n// @PAGE_PROTOCOL@"):
            with self.subTest(text), self.assertRaises(ValueError):
                web_protocol.script_with_protocol(text, {"X": {"A": 1}})

    def test_the_committed_script_holds_no_protocol_number_of_its_own(self):
        text = SCRIPT.read_text(encoding="utf-8")
        own = [m.group(0) for m in re.finditer(
            r"flags\s*&\s*\d+|kind\s*[!=]==?\s*\d+|case\s+\d+\s*:|post\(\s*\d+|\bKEY\s*=|\bEV\s*=\s*\{", text)]
        self.assertEqual(own, [])

    def test_the_built_script_is_valid_and_uses_only_defined_names(self):
        protocol = web_protocol.enumerations(HEADER.read_text(encoding="utf-8"))
        text = SCRIPT.read_text(encoding="utf-8")
        aliases = {"EV": "Event", "FLAG": "Flag", "CONTROL": "Control"}
        used = [(aliases[a], n) for a, n in re.findall(r"\b(EV|FLAG|CONTROL)\.(\w+)", text)]
        used += re.findall(r"\bPAGE\.(\w+)\.(\w+)", text)
        self.assertTrue(used)
        for group, name in used:
            self.assertIn(name, protocol.get(group, {}), f"{group}.{name}")
        with tempfile.TemporaryDirectory() as d:
            out = Path(d) / "afx-web.js"
            self.assertEqual(web_protocol.main(["web_protocol.py", str(HEADER), str(SCRIPT), str(out)]), 0)
            if not shutil.which("node"):
                self.skipTest("node is missing")
            node = subprocess.run(["node", "--check", str(out)], capture_output=True, text=True, timeout=60)
            self.assertEqual(node.returncode, 0, node.stderr)


if __name__ == "__main__":
    unittest.main()
