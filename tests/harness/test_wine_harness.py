#!/usr/bin/python3
"""The Wine parts of the harness on their own, without Wine: how the probe's lines are
read, where a window counts as inside its work area, and the registry file that maps
the dialogs' font names (its encoding is what regedit reads)."""
import os
import sys
import tempfile
import unittest
from unittest import mock

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from harness.probed_control import ProbedControl  # noqa: E402
from harness.window_place import WindowPlace  # noqa: E402
from harness.wine_prefix import WinePrefix  # noqa: E402


class ProbedControlTest(unittest.TestCase):
    def test_fields_in_the_probes_order(self):
        c = ProbedControl.parse("1263\tButton\t0\t1\t0\t410\t620\t81\t31\t解答")
        self.assertEqual(c, ProbedControl(1263, "Button", 0, True, False, 410, 620, 81, 31, "解答"))
        self.assertEqual(c.centre(), (450, 635))

    def test_text_keeps_tabs_and_may_be_empty(self):
        cases = [("2\tButton\t0\t1\t1\t0\t0\t10\t10\t", ""), ("5\tStatic\t0\t0\t0\t0\t0\t1\t1\ta\tb", "a\tb")]
        for line, text in cases:
            with self.subTest(line=line):
                self.assertEqual(ProbedControl.parse(line).text, text)

    def test_a_short_line_is_refused(self):
        with self.assertRaises(ValueError):
            ProbedControl.parse("2\tButton\t0\t1\t1\t0\t0\t10")


class WindowPlaceTest(unittest.TestCase):
    AREA = (0, 0, 1366, 768)

    def place(self, x, y, w, h):
        return WindowPlace(2, x, y, w, h, w - 6, h - 25, *self.AREA)

    def test_parse(self):
        p = WindowPlace.parse("2 217 10 931 747 925 722 0 0 1366 768")
        self.assertEqual((p.awareness, p.width, p.client_height, p.area_width), (2, 931, 722, 1366))
        with self.assertRaises(ValueError):
            WindowPlace.parse("2 217 10 931 747")

    def test_inside_work_area_edges(self):
        cases = [((0, 0, 1366, 768), True), ((217, 10, 931, 747), True), ((217, 22, 931, 747), False),
                 ((-1, 0, 100, 100), False), ((0, -4, 1024, 816), False), ((1, 0, 1366, 768), False)]
        for rect, inside in cases:
            with self.subTest(rect=rect):
                self.assertEqual(self.place(*rect).inside_work_area(), inside)


class FontRegistryTest(unittest.TestCase):
    def test_registry_file_is_utf16_with_crlf_and_every_face(self):
        with tempfile.TemporaryDirectory() as state:
            prefix = WinePrefix(state)
            # wineboot makes the prefix's folder; regedit is given the file by its Windows path.
            wineboot = lambda argv, what: os.makedirs(prefix.prefix, exist_ok=True)  # noqa: E731
            with mock.patch.object(prefix, "_run", side_effect=wineboot) as run, \
                    mock.patch.object(prefix, "_wait_server"):
                prefix._make_prefix()
            reg = os.path.join(state, "fonts.reg")
            self.assertEqual([c.args[0][1:] for c in run.call_args_list],
                             [["wineboot", "--init"], ["regedit", "/S", "Z:" + reg.replace("/", "\\")]])
            data = open(reg, "rb").read()
            self.assertTrue(os.path.exists(os.path.join(state, "prefix", ".afx-ready")))
        self.assertEqual(data[:2], b"\xff\xfe")
        text = data.decode("utf-16")
        self.assertTrue(text.startswith("Windows Registry Editor Version 5.00\r\n\r\n"))
        self.assertNotIn("\n", text.replace("\r\n", ""))
        for face, font in (("ＭＳ 明朝", "IPAMincho"), ("MS UI Gothic", "IPAPGothic"), ("ＭＳ ゴシック", "IPAGothic")):
            with self.subTest(face=face):
                self.assertIn(f'"{face}"="{font}"\r\n', text)


if __name__ == "__main__":
    unittest.main()
