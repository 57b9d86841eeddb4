#!/usr/bin/python3
"""The harness's own checks: the pixel arithmetic, the template reader, the waits and
the counted results on their own, then a whole session (X server, window manager,
sound server, bus) driving the real drill by control identifier.

    test_harness.py [PIMO]     without PIMO only the parts that need no X server
"""
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "support"))

from control_ids import DRILL, SHEET  # noqa: E402
from harness import dialog, pictures, windows, xinput  # noqa: E402
from harness.checks import Checks  # noqa: E402
from harness.dialog_units import DialogUnits  # noqa: E402
from harness.session import Session  # noqa: E402
from harness.template import DialogTemplate  # noqa: E402
from harness import sound_trace  # noqa: E402
from harness.line_reader import LineReader  # noqa: E402
from harness.program import Program, process_state  # noqa: E402
from harness.untranslated import untranslated  # noqa: E402
from harness.wait import WaitTimeout, holds, poll, wait_until  # noqa: E402

PIMO = sys.argv.pop(1) if len(sys.argv) > 1 else None


class DialogUnitsTest(unittest.TestCase):
    def test_base_units_are_four_across_and_eight_down(self):
        for bx, by in ((11, 23), (10, 21), (22, 46)):
            with self.subTest(base=(bx, by)):
                u = DialogUnits.base(bx, by)
                self.assertEqual(u.point(4, 8), (bx, by))
                self.assertEqual(u.point(400, 800), (100 * bx, 100 * by))

    def test_pixels_round_down_with_base_units(self):
        # 3 units of 11/4 px are 8.25 px, 7 units of 23/8 px 20.125 px.
        self.assertEqual(DialogUnits.base(11, 23).point(3, 7), (8, 20))
        self.assertEqual(DialogUnits.base(11, 23, origin=(100, 50)).point(3, 7), (108, 70))

    def test_centre_takes_whole_unit_halves(self):
        # An odd width's half is rounded down in units before it becomes pixels.
        cases = [((227, 22, 17, 8), (646, 74)), ((304, 65, 21, 12), (863, 204)), ((0, 0, 1, 1), (0, 0))]
        for rect, want in cases:
            with self.subTest(rect=rect):
                self.assertEqual(DialogUnits.base(11, 23).centre(rect), want)

    def test_fitted_dialog_covers_the_client_rectangle(self):
        for client, size in (((10, 20, 1018, 791), (370, 275)), ((0, 0, 1527, 1186), (370, 275)),
                             ((5, 5, 1025, 790), (410, 301))):
            with self.subTest(client=client):
                u = DialogUnits.fitted(client, size)
                self.assertEqual(u.point(0, 0), client[:2])
                self.assertEqual(u.point(*size), (client[0] + client[2], client[1] + client[3]))
                self.assertEqual(u.rect((0, 0) + size), client)

    def test_fitted_rounds_to_the_nearest_pixel(self):
        u = DialogUnits.fitted((0, 0, 30, 30), (4, 4))  # 7.5 px a unit
        self.assertEqual([u.point(i, i)[0] for i in range(5)], [0, 8, 15, 23, 30])

    def test_neighbouring_rectangles_share_their_edge(self):
        u = DialogUnits.base(11, 23)
        a, b = u.rect((19, 64, 13, 12)), u.rect((32, 64, 13, 12))
        self.assertEqual(a[0] + a[2], b[0])

    def test_command_prints_the_centre(self):
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "dialog_units.py")
        for args, want in ((["227", "22", "17", "8"], "646 74"), (["--base", "10x21", "326", "275", "16", "12"],
                                                                   "835 737")):
            with self.subTest(args=args):
                out = subprocess.run([sys.executable, script, *args], capture_output=True, text=True, check=True)
                self.assertEqual(out.stdout.strip(), want)
        self.assertEqual(subprocess.run([sys.executable, script, "1", "2"], capture_output=True).returncode, 2)


class DialogTemplateTest(unittest.TestCase):
    def test_every_named_control_of_each_program_is_in_its_template(self):
        for ids, rc, number in ((DRILL, dialog.DRILL_RC, dialog.DRILL_DIALOG),
                                (SHEET, dialog.SHEET_RC, dialog.SHEET_DIALOG)):
            t = DialogTemplate(rc, number)
            in_template = set(t.idents())
            named = {v for k, v in ids.items() if k.startswith("IDC_")}
            with self.subTest(rc=rc.name):
                self.assertEqual(named - in_template, set())
                for ident in named:
                    x, y, w, h = t.rect(ident)
                    self.assertTrue(0 <= x and 0 <= y and x + w <= t.size[0] and y + h <= t.size[1],
                                    f"control {ident} at {(x, y, w, h)} outside {t.size}")

    def test_fixture_script(self):
        text = '\n'.join([
            '100 DIALOGEX 0, 0, 50, 20', 'BEGIN', '    CONTROL "x", 7, CLS_BUTTON, WS_CHILD, 1, 1, 5, 5', 'END',
            '/* a comment */', '130 DIALOGEX 0, 0, 370, 275', 'STYLE WS_POPUP', 'FONT 16, "ＭＳ 明朝", 400, 0, 0x80',
            'BEGIN',
            '    CONTROL "終了", IDCANCEL, CLS_BUTTON, WS_CHILD | WS_VISIBLE, 319, 240, 30, 14',
            '    CONTROL "a, ""b""", 1005, CLS_BUTTON, WS_CHILD, 227, 22, 17, 8',
            '    CONTROL "", 1005, CLS_EDIT, WS_CHILD, 1, 2, 3, 4',
            '    CONTROL "", IDC_STATIC, CLS_STATIC, WS_CHILD, 0, 0, 10, 10',
            'END', '140 DIALOGEX 0, 0, 10, 10', 'BEGIN', '    CONTROL "", 9, CLS_EDIT, WS_CHILD, 1, 1, 1, 1', 'END', ''])
        with tempfile.NamedTemporaryFile("w", suffix=".rc", encoding="utf-8", delete=False) as f:
            f.write(text)
        try:
            t = DialogTemplate(f.name, 130)
            self.assertEqual(t.size, (370, 275))
            self.assertEqual(t.idents(), [2, 1005, 1005, -1])
            self.assertEqual(t.rect(1005), (227, 22, 17, 8))  # the first of a repeated identifier
            self.assertEqual(t.text(1005), 'a, "b"')
            self.assertRaises(KeyError, t.rect, 7)              # another dialog's control
            self.assertRaises(KeyError, t.rect, 9)
            self.assertRaises(ValueError, DialogTemplate, f.name, 131)
        finally:
            os.unlink(f.name)


class WaitTest(unittest.TestCase):
    def setUp(self):
        self.display = os.environ.pop("DISPLAY", None)

    def tearDown(self):
        if self.display is not None:
            os.environ["DISPLAY"] = self.display

    def test_returns_the_first_true_value(self):
        values = iter([0, None, "", "here", "later"])
        self.assertEqual(wait_until(lambda: next(values), 5, "a value"), "here")

    def test_timeout_says_what_and_the_last_value(self):
        with self.assertRaises(WaitTimeout) as e:
            wait_until(lambda: [], 0.2, "the list to fill")
        self.assertIn("the list to fill", str(e.exception))
        self.assertIn("last: []", str(e.exception))
        with self.assertRaises(WaitTimeout) as e:
            wait_until(lambda: 0, 0.1, lambda: "computed description")
        self.assertIn("computed description", str(e.exception))

    def test_ignored_errors_are_not_yet_others_end_the_wait(self):
        calls = []

        def flaky():
            calls.append(1)
            if len(calls) < 3:
                raise OSError("not yet")
            return True
        self.assertTrue(wait_until(flaky, 5, "flaky", ignore=(OSError,)))
        with self.assertRaises(WaitTimeout) as e:
            wait_until(lambda: (_ for _ in ()).throw(OSError("gone")), 0.1, "never", ignore=(OSError,))
        self.assertIn("gone", str(e.exception))
        self.assertRaises(ZeroDivisionError, wait_until, lambda: 1 / 0, 5, "raises")


class PollAndHoldsTest(unittest.TestCase):
    def test_poll_gives_the_value_or_none(self):
        values = iter([0, 0, 5])
        self.assertEqual(poll(lambda: next(values), 5), 5)
        self.assertIsNone(poll(lambda: 0, 0.1))

    def test_holds_fails_at_the_first_false_look(self):
        looks = []

        def flips():
            looks.append(1)
            return len(looks) < 3
        self.assertFalse(holds(flips, 30))
        self.assertEqual(len(looks), 3)
        self.assertTrue(holds(lambda: True, 0.1))


class ProcessTest(unittest.TestCase):
    def test_children_states_and_exit(self):
        with tempfile.TemporaryDirectory() as work:
            ready = f"{work}/ready"
            prog = Program(["sh", "-c", f"sleep 30 & echo $! >{ready}; wait $!"])
            try:
                child = int(wait_until(lambda: os.path.exists(ready) and open(ready).read().strip(), 20, "child"))
                self.assertEqual(prog.children(), [child])
                self.assertIn(process_state(child), ("S", "R"))
                os.kill(child, 15)
                self.assertEqual(prog.wait_exit(20), 143)  # wait gives the child's status
            finally:
                prog.kill()
            self.assertIsNone(process_state(prog.pid))
            never = Program(["sleep", "30"])
            with self.assertRaises(WaitTimeout) as e:
                never.wait_exit(0.2)
            self.assertIn("sleep", str(e.exception))
            self.assertFalse(never.running())  # killed on the timeout

    def test_line_reader_finds_lines_as_they_come(self):
        prog = Program(["sh", "-c", "echo one; echo 'two: new'; echo three; sleep 30"], stdout=subprocess.PIPE)
        try:
            events = LineReader(prog)
            self.assertEqual(events.next_matching("new", 20), "two: new")
            self.assertEqual(events.next_matching("three", 20), "three")
            self.assertIsNone(events.next_matching("never", 0.2))
        finally:
            prog.kill()

    def test_sound_trace_lines(self):
        with tempfile.NamedTemporaryFile("w", delete=False) as f:
            f.write("Qt: something\nsound 1276100 54054 1\nsoundless line\nsound 20 0 0\nsound 5\n")
        try:
            self.assertEqual(sound_trace.calls(f.name), [(1276100, 54054, 1), (20, 0, 0)])
        finally:
            os.unlink(f.name)
        self.assertEqual(sound_trace.calls("/nonexistent/trace"), [])


class ChecksTest(unittest.TestCase):
    def test_result_counts(self):
        def run(body):
            c = Checks()
            with open(os.devnull, "w") as null:
                saved = sys.stdout, sys.stderr
                sys.stdout = sys.stderr = null
                try:
                    return c.run(body), (c.passed, c.failed)
                finally:
                    sys.stdout, sys.stderr = saved
        cases = [
            (lambda c: None, 1, (0, 0)),                          # nothing counted
            (lambda c: c.ok("a"), 0, (1, 0)),
            (lambda c: (c.ok("a"), c.not_ok("b"), c.ok("c")), 1, (2, 1)),
            (lambda c: (c.ok("a"), c.fail("stop"), c.ok("never")), 1, (1, 1)),
            (lambda c: (c.ok("a"), wait_until(lambda: 0, 0.05, "w")), 1, (1, 1)),
            (lambda c: (c.ok("a"), {}["k"]), 1, (1, 1)),          # an error is a failure
            (lambda c: c.check(False, "x"), 1, (0, 1)),
        ]
        for i, (body, status, counts) in enumerate(cases):
            with self.subTest(case=i):
                self.assertEqual(run(body), (status, counts))


@unittest.skipUnless(PIMO, "no program given")
class SessionTest(unittest.TestCase):
    def test_session_drives_the_drill_by_identifier(self):
        before = dict(os.environ)
        session = Session(sound=True, bus=True).start()
        parts = [p for _, p in session._parts]
        directory = session.dir
        try:
            self.assertEqual(os.environ["DISPLAY"], session.display)
            for var in ("HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"):
                self.assertTrue(os.environ[var].startswith(directory + "/"), var)
            info = subprocess.run(["pactl", "info"], capture_output=True, text=True, timeout=20, env=untranslated())
            self.assertIn("Default Sink: test", info.stdout)
            names = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                                    "/org/freedesktop/DBus", "org.freedesktop.DBus.ListNames"],
                                   capture_output=True, text=True, timeout=20)
            self.assertEqual(names.returncode, 0, names.stderr)

            pimo = session.program([PIMO], env={"PULSE_SERVER": "unix:/nonexistent"})
            win = windows.wait_window(dialog.DRILL_TITLE, pimo.pid)
            self.assertEqual(win.pid(), pimo.pid)
            self.assertEqual(windows.find_windows(dialog.DRILL_TITLE, pimo.pid + 100000), [])
            with self.assertRaises(WaitTimeout) as e:
                windows.wait_window("no such window", timeout=0.3)
            self.assertIn(f"name=[{dialog.DRILL_TITLE}]", str(e.exception))  # the diagnosis lists it

            drill = dialog.Dialog.drill(win)
            win.focus()
            work = session.dir
            drill.grab(f"{work}/before.png", DRILL["IDC_LEFT1"])
            drill.click(DRILL["IDC_TABLE7"])

            def changed():
                drill.grab(f"{work}/after.png", DRILL["IDC_LEFT1"])
                return not pictures.same_picture(f"{work}/before.png", f"{work}/after.png")
            wait_until(changed, 20, "line 1's multiplicand shows 7 after a click on table 7")
            xinput.key("Escape")
            self.assertEqual(pimo.wait_exit(20), 0)
        finally:
            session.stop()
        self.assertEqual(dict(os.environ), before)
        self.assertFalse(os.path.exists(directory))
        self.assertEqual([p.poll() is None for p in parts], [False] * len(parts))


if __name__ == "__main__":
    unittest.main(verbosity=2)
