#!/usr/bin/python3
"""pimo.exe under Wine: it starts with its columns green on black, each edit taking at
most 32,767 characters from the user; table 7, two keypad
digits and 解答 give 正 for the right line and 誤 for the others; 終了 ends it with 0.

    drill.py STATE_DIR BIN_DIR TEST_BIN_DIR
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from harness import pictures, windows  # noqa: E402
from harness.wait import wait_until  # noqa: E402
from harness.ids import DRILL as ID  # noqa: E402
from harness.wine_session import run_test  # noqa: E402
from harness.dialog import DRILL_TITLE as DRILL  # noqa: E402

NO_SOUND = {"PULSE_SERVER": "unix:/nonexistent"}


def main(checks, s):
    probe = s.probe

    def text_is(ident, want):
        return wait_until(lambda: probe.text(DRILL, ident) == want, None,
                          lambda: f"control {ident} reads {want!r} (it reads {probe.text(DRILL, ident)!r})")

    pimo = s.start_program("pimo.exe", env=NO_SOUND)
    win = windows.wait_window(DRILL)
    text_is(ID["IDC_LEFT1"], "0")

    # A multiplicand field, as the screen shows it: green glyphs on black.
    left1 = probe.control(DRILL, ID["IDC_LEFT1"])
    with tempfile.TemporaryDirectory() as work:
        shot = pictures.grab(os.path.join(work, "field.png"), crop=(left1.x, left1.y, left1.width, left1.height))
        colours = subprocess.run(["convert", shot, "-format", "%c", "histogram:info:"], capture_output=True,
                                 text=True, timeout=60).stdout
    if "#00FF00" not in colours:
        checks.fail(f"no green in field {left1.id}: {colours}")
    if "#000000" not in colours:
        checks.fail(f"no black in field {left1.id}: {colours}")
    checks.ok("the drill shows its columns green on black")

    # Each edit takes at most 32,767 characters from the user, as on Windows.
    limits = probe.user_limits(DRILL)
    edits = [c.id for c in probe.controls(DRILL) if c.cls.lower() == "edit"]
    if not edits or sorted(limits) != sorted(edits) or set(limits.values()) != {32767}:
        checks.fail(f"the limits on typing of the edits {edits}: {limits}")
    checks.ok(f"each of the drill's {len(edits)} edits takes 32767 characters from the user")

    # Table 7 through its radio button: every multiplicand reads 7, only ７ is checked.
    win.focus()
    probe.click(DRILL, ID["IDC_TABLE7"])
    for n in range(1, 10):
        text_is(ID[f"IDC_LEFT{n}"], "7")
    tables = {ID[f"IDC_TABLE{n}"] for n in range(2, 10)}
    checked = [c.id for c in probe.controls(DRILL) if c.id in tables and c.check == 1]
    if checked != [ID["IDC_TABLE7"]]:
        checks.fail(f"checked radios: {checked}")
    checks.ok("table 7 fills the multiplicands and checks only ７")

    # Line 6: "４" then "２", then 解答.
    probe.click(DRILL, ID["IDC_DIGIT6_4"])
    text_is(ID["IDC_ANSWER6"], "4")
    probe.click(DRILL, ID["IDC_DIGIT6_2"])
    text_is(ID["IDC_ANSWER6"], "42")
    probe.click(DRILL, ID["IDC_JUDGE"])
    text_is(ID["IDC_MARK6"], "正")
    by_id = {c.id: c.text for c in probe.controls(DRILL)}
    marks = [by_id.get(ID[f"IDC_MARK{n}"]) for n in range(1, 10)]
    if marks != ["誤"] * 5 + ["正"] + ["誤"] * 3:
        checks.fail(f"verdicts: {marks}")
    checks.ok("7 x 6 = 42 is 正, the empty lines 誤")

    probe.click(DRILL, 2)
    code = pimo.wait_exit(60)
    if code != 0:
        checks.fail(f"exit code {code}")
    checks.ok("終了 ends the drill with 0")


if __name__ == "__main__":
    sys.exit(run_test(main, *sys.argv[1:4]))
