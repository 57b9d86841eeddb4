#!/usr/bin/python3
"""The real pimo, a real X server and a real sound server: pressing "音声" of line 1
with table 7 chosen plays recording 408; what reaches the sink is that recording's
samples, and the handler blocks for about the sound's length. Without a server the
failure message appears once.

    pimo_sound.py PIMO RES_DIR
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import wave_in_raw  # noqa: E402
from harness import sound_trace, windows, xinput  # noqa: E402
from harness.checks import Checks  # noqa: E402
from harness.dialog import DRILL_TITLE, Dialog  # noqa: E402
from harness.ids import DRILL  # noqa: E402
from harness.session import Session  # noqa: E402
from harness.wait import wait_until  # noqa: E402

# How far past the sound's end the handler may return. It must return after the sound
# (checked exactly); this bound only tells a handler that waits for its own sound from
# one that waits for something else, and leaves a busy machine its delays. How soon it
# returns is measured by bench/sound_latency.sh.
SLACK_US = 2000000


def played_through(checks, session, pimo, res):
    work = session.dir
    out, trace = f"{work}/out.raw", f"{work}/trace"
    recorder = session.record_monitor(out)
    prog = session.program([pimo], env={"AFX_SOUND_TRACE": "1"}, stderr=trace)
    win = windows.wait_window(DRILL_TITLE, prog.pid)
    win.focus()
    drill = Dialog.drill(win)
    drill.click(DRILL["IDC_TABLE7"])
    drill.click(DRILL["IDC_VOICE1"])     # 7 x 1, recording 408
    wav = f"{res}/sounds/408.wav"
    wait_until(lambda: sound_trace.calls(trace), None, lambda: f"nothing played: {sound_trace.text(trace)}")
    # The whole recording has reached the monitor once its last audible samples are there.
    wait_until(lambda: wave_in_raw.reached(wav, out), 20,
               lambda: "the recording reached the sink unchanged ("
               + wave_in_raw.figures(wav, out, os.path.getsize(wav), 0, 10**9).replace("\n", "; ") + ")")
    recorder.kill()
    xinput.key("Escape")
    prog.wait_exit(10)

    wave_in_raw.check_playback(checks, sound_trace.calls(trace)[0], sound_trace.text(trace), wav, out, SLACK_US)


def one_message_without_server(checks, session, pimo):
    trace = f"{session.dir}/trace2"
    prog = session.program([pimo], env={"PULSE_SERVER": "unix:/nonexistent", "ALSA_CONFIG_PATH": "/dev/null",
                                        "AFX_SOUND_TRACE": "1"}, stderr=trace)
    win = windows.wait_window(DRILL_TITLE, prog.pid)
    win.focus()
    drill = Dialog.drill(win)
    drill.click(DRILL["IDC_NUMERAL1"])
    box = windows.wait_window("pimo", prog.pid)
    box.focus()
    xinput.key("Return")
    windows.wait_gone(box)
    win.focus()
    # A second box would be modal and keep the third click from being handled.
    drill.click(DRILL["IDC_NUMERAL2"])
    drill.click(DRILL["IDC_NUMERAL1"])
    wait_until(lambda: len(sound_trace.calls(trace)) >= 3, None,
               lambda: f"expected three attempts: {sound_trace.text(trace)}")
    if windows.find_windows("pimo", prog.pid):
        checks.fail("a second message box appeared")
    if len(sound_trace.calls(trace)) != 3:
        checks.fail(f"expected three attempts: {sound_trace.text(trace)}")
    xinput.key("Escape")
    code = prog.wait_exit(10)
    if code != 0:
        checks.fail(f"exit code {code}")
    checks.ok("no server, one message for three failures")


def main(checks, pimo, res):
    with Session(sound=True) as session:
        played_through(checks, session, pimo, res)
        one_message_without_server(checks, session, pimo)


if __name__ == "__main__":
    sys.exit(Checks().run(main, sys.argv[1], sys.argv[2]))
