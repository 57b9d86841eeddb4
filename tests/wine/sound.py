#!/usr/bin/python3
"""pimo.exe under Wine with a PulseAudio null sink: "音声" of line 1 with table 7 plays
recording 408 through winmm's sndPlaySoundA; what reaches the sink is that
recording's samples, and the handler blocks for about its length. Without a server
the failure message appears once for two failures.

    sound.py STATE_DIR BIN_DIR TEST_BIN_DIR SOUNDS_DIR
"""
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(HERE, ".."), os.path.join(HERE, "..", "e2e")]

import wave_in_raw  # noqa: E402
from harness import sound_trace, windows, xinput  # noqa: E402
from harness.dialog import DRILL_TITLE as DRILL  # noqa: E402
from harness.ids import DRILL as ID  # noqa: E402
from harness.wait import WaitTimeout, wait_until  # noqa: E402
from harness.wine_session import run_test  # noqa: E402

BOX = "pimo"
# How far past the sound's end the handler may return. It must return after the sound
# (checked exactly); the upper bound only tells a handler that waits for its own sound
# from one that waits for something else. Under Wine the stream's longer buffer (below)
# and Wine's feeder thread come on top of the sound's length, and on a busy machine
# the return was seen 1.1 s past the end: the bound leaves room for that.
SLACK_US = 3000000
# Even so, Wine's feeder can drop a few frames when the machine is very busy (a gap in
# the sink, nothing of ours): such a playback is played again, up to five times in
# all, and every attempt is reported. The layer's own path is held sample-exact by the
# Linux test.
ATTEMPTS = 5
# How long a playback's last samples may take to come through the monitor.
REACH_SECONDS = 20


def main(checks, s, sounds):
    probe = s.probe
    recording = os.path.join(sounds, "408.wav")

    def left1_is_7(what):
        wait_until(lambda: probe.text(DRILL, ID["IDC_LEFT1"]) == "7", None, what)

    with tempfile.TemporaryDirectory() as work:
        raw, trace = os.path.join(work, "out.raw"), os.path.join(work, "trace")
        rec = s.session.record_monitor(raw)
        try:
            # Wine's PulseAudio driver asks for a short server buffer; on a busy machine
            # its feeder then misses deadlines and the sink plays a gap with a few frames
            # lost (seen in 4 of 5 runs at a load of 6 on 2 cores). libpulse's
            # PULSE_LATENCY_MSEC gives the stream a longer buffer, as a desktop's sound
            # settings may.
            pimo = s.start_program("pimo.exe", env={"PULSE_LATENCY_MSEC": os.environ.get("PULSE_LATENCY_MSEC", "400"),
                                                    "AFX_SOUND_TRACE": "1"}, stderr=trace)
            win = windows.wait_window(DRILL)
            win.focus()
            probe.click(DRILL, ID["IDC_TABLE7"])
            left1_is_7("table 7 was chosen")

            # The monitor runs behind the sink: the recorder stays until the recording's
            # last audible samples have come through it.
            reached_in = None
            for attempt in range(1, ATTEMPTS + 1):
                probe.click(DRILL, ID["IDC_VOICE1"])
                wait_until(lambda: len(sound_trace.calls(trace)) == attempt, None,
                           lambda: f"playback {attempt} was traced: {sound_trace.text(trace)}")
                try:
                    wait_until(lambda: wave_in_raw.reached(recording, raw), REACH_SECONDS,
                               "the recording reached the sink")
                    reached_in = attempt
                    break
                except WaitTimeout:
                    if attempt < ATTEMPTS:
                        print(f"note: attempt {attempt} lost frames in Wine's sound feeder; playing again",
                              file=sys.stderr, flush=True)
            if reached_in is None:
                kept = os.path.join(os.environ.get("TMPDIR", "/tmp"), "wine-sound-capture.raw")
                shutil.copy(raw, kept)
                checks.fail(f"the recording did not reach the sink unchanged in {ATTEMPTS} attempts (capture kept "
                            f"in {kept})")
        finally:
            rec.kill()
        xinput.key("Escape")
        pimo.wait_exit(60)

        wave_in_raw.check_playback(checks, sound_trace.calls(trace)[reached_in - 1], sound_trace.text(trace),
                                   recording, raw, SLACK_US)

        # Without a sound server: the message appears once, the second failure is silent.
        trace2 = os.path.join(work, "trace2")
        pimo = s.start_program("pimo.exe", env={"PULSE_SERVER": "unix:/nonexistent", "ALSA_CONFIG_PATH": "/dev/null",
                                                "AFX_SOUND_TRACE": "1"}, stderr=trace2)
        win = windows.wait_window(DRILL)
        win.focus()
        probe.click(DRILL, ID["IDC_NUMERAL1"])
        box = windows.wait_window(BOX)
        box.focus()
        xinput.key("Return")
        windows.wait_gone(box)
        win.focus()
        probe.click(DRILL, ID["IDC_NUMERAL2"])
        wait_until(lambda: len(sound_trace.calls(trace2)) == 2, None,
                   lambda: f"two attempts were traced: {sound_trace.text(trace2)}")
        # A click reaches the drill only when its handler has returned and no box disables it.
        probe.click(DRILL, ID["IDC_TABLE7"])
        left1_is_7("the drill took a click after the second failure")
        if windows.find_windows(BOX):
            checks.fail("a second message box appeared")
        xinput.key("Escape")
        code = pimo.wait_exit(60)
        if code != 0:
            checks.fail(f"exit code {code}")
        checks.ok("no server, one message for two failures")


if __name__ == "__main__":
    state, bin_dir, test_bin, sounds = sys.argv[1:5]
    sys.exit(run_test(lambda checks, s: main(checks, s, sounds), state, bin_dir, test_bin, sound=True))
