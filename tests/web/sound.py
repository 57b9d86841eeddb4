#!/usr/bin/python3
"""Sound on the drill's page, in a browser (AFX_WEB_ENGINE) playing to a private PulseAudio
server's null sink (run inside tests/fixtures/pulse-server.sh): "正解" of line 6 with
table 7 plays recording 422, whose samples reach the sink's monitor; the handler blocks
for the recording's length, and a click that arrives meanwhile is handled afterwards.
Where no sound can be played (a browser without Web Audio, an audio context the
browser keeps suspended), two failures give one message box.

    sound.py SITE_DIR DIAGNOSIS_DIR SOUNDS_DIR
"""
import math
import os
import struct
import subprocess
import sys
import tempfile
import time

from web_common import DRILL, ActionChains, Failure, Keys, run, stop_process

CORRECT_6, TABLE_7, DIGIT_1_0 = DRILL["IDC_CORRECT6"], DRILL["IDC_TABLE7"], DRILL["IDC_DIGIT1_0"]
LEFT_1, ANSWER_1 = DRILL["IDC_LEFT1"], DRILL["IDC_ANSWER1"]
NUMERAL_1, NUMERAL_2 = DRILL["IDC_NUMERAL1"], DRILL["IDC_NUMERAL2"]
SOUNDS = sys.argv[3] if len(sys.argv) > 3 else "."


def wave_samples(path):
    data = open(path, "rb").read()
    pos = 12
    rate = None
    while pos + 8 <= len(data):
        cid, n = data[pos:pos + 4], struct.unpack("<I", data[pos + 4:pos + 8])[0]
        if cid == b"fmt ":
            rate = struct.unpack("<I", data[pos + 12:pos + 16])[0]
        if cid == b"data":
            raw = data[pos + 8:pos + 8 + n]
            return list(struct.unpack("<%dh" % (len(raw) // 2), raw)), rate
        pos += 8 + n + (n & 1)
    raise Failure("no data chunk in %s" % path)


def envelope(samples, step=11, width=110):
    """The loudness of the left channel: its mean magnitude over 10 ms windows, every
    1 ms (at 11025 frames per second)."""
    left = [abs(v) for v in samples[::2]]
    prefix = [0]
    for v in left:
        prefix.append(prefix[-1] + v)
    return [(prefix[i + width] - prefix[i]) / width for i in range(0, len(left) - width, step)]


def without_silences(samples, shortest=55):
    """The stereo SAMPLES with every run of at least SHORTEST frames (5 ms at 11025
    frames per second) of exact silence taken out. A browser that falls behind on a busy
    machine plays silence until it catches up, then the rest of the sound: taking the
    silences out of both the recording and the capture lines the two up again."""
    out, run = [], []
    for i in range(0, len(samples) - 1, 2):
        frame = samples[i:i + 2]
        if frame[0] == 0 and frame[1] == 0:
            run.extend(frame)
            continue
        if len(run) < 2 * shortest:
            out.extend(run)
        run = []
        out.extend(frame)
    if len(run) < 2 * shortest:
        out.extend(run)
    return out


def likeness(recording, capture):
    """How well the recording's loudness matches the capture's at the best alignment:
    their correlation, from -1 to 1. The samples themselves do not come back exact: the
    browser resamples the recording to its output's rate and the sound server back to
    the sink's; the loudness over time survives that. Silences do not count (see
    without_silences)."""
    a, b = envelope(without_silences(recording)), envelope(without_silences(capture))
    # A capture cut short lacks the rest: silence there.
    b += [0.0] * (len(a) - len(b))
    ma = sum(a) / len(a)
    da = [x - ma for x in a]
    sa = math.sqrt(sum(x * x for x in da))
    best = 0.0
    for off in range(0, len(b) - len(a) + 1):
        w = b[off:off + len(a)]
        mb = sum(w) / len(w)
        sb = math.sqrt(sum((y - mb) ** 2 for y in w))
        if sb:
            best = max(best, sum(x * (y - mb) for x, y in zip(da, w)) / (sa * sb))
    return best


class Recorder:
    """parec on the null sink's monitor, at the sink's own format."""

    def __init__(self):
        self.file = tempfile.NamedTemporaryFile(suffix=".raw")
        self.proc = subprocess.Popen(["parec", "-d", "test.monitor", "--format=s16le", "--channels=2",
                                      "--rate=11025", "--latency-msec=10"], stdout=self.file)

    def samples(self):
        raw = open(self.file.name, "rb").read()
        return list(struct.unpack("<%dh" % (len(raw) // 2), raw[:len(raw) // 2 * 2]))

    def wait_for(self, recording, timeout=10):
        """Waits, within TIMEOUT seconds, until the capture holds as much sound as
        RECORDING, silences aside: its last samples reach the sink a while after the page
        has played them, the longer the busier the machine."""
        want = len(without_silences(recording)) * 0.98  # the resamplers round its edges
        end = time.monotonic() + timeout
        while time.monotonic() < end and len(without_silences(self.samples())) < want:
            time.sleep(0.1)
        time.sleep(0.2)  # and its last few milliseconds

    def stop(self):
        stop_process(self.proc, 5)
        capture = self.samples()
        self.file.close()
        return capture


# Times on the page's clock (ms): the last press of each control, by identifier, and
# "handled", when the field (arguments[0]) first holds text.
WATCH = """
    window.afxTimes = {};
    document.addEventListener('pointerdown', (e) => {
        const c = e.target.closest('[data-id]');
        if (c) afxTimes[c.dataset.id] = performance.now();
    }, true);
    const field = arguments[0];
    const poll = setInterval(() => {
        if (field.value !== '') { afxTimes.handled = performance.now(); clearInterval(poll); }
    }, 5);"""


def correct_answer_plays_and_blocks(s):
    if not os.environ.get("PULSE_SERVER"):
        raise Failure("run inside tests/fixtures/pulse-server.sh")
    recording, rate = wave_samples(os.path.join(SOUNDS, "422.wav"))
    other_recording = wave_samples(os.path.join(SOUNDS, "350.wav"))[0]
    length = len(recording) / 2 / rate
    # The page's own clock times the presses and the digit's arrival in its field: a
    # WebDriver call can take longer than the recording on a busy machine. A try whose
    # digit came only after the recording had ended shows nothing, and a busy machine's
    # browser may also play the recording with its output falling behind (a stretch
    # garbled, not silent): up to three tries, each recorded afresh, every one reported.
    # A wrong or missing recording fails all three.
    notes = []
    for attempt in range(1, 4):
        rec = Recorder()
        try:
            s.open()
            s.click(TABLE_7)
            s.wait(lambda: s.text(LEFT_1) == "7", "table 7")
            s.js(WATCH, s.control(ANSWER_1))
            # One WebDriver call for both presses, the digit's while the recording plays.
            correct_6, digit_1_0 = s.control(CORRECT_6), s.control(DIGIT_1_0)
            ActionChains(s.d).move_to_element(correct_6).click().move_to_element(digit_1_0).click().perform()
            s.wait(lambda: s.text(ANSWER_1) == "0", "the queued digit handled afterwards")
            s.wait(lambda: s.js("return afxTimes.handled"), "the digit's arrival timed")
            times = s.js("return afxTimes")
            correct, digit, handled = times[str(CORRECT_6)], times[str(DIGIT_1_0)], times["handled"]
            if digit - correct >= length * 1000:
                notes.append("try %d: the digit came %.2f s after 正解, after the %.2f s recording" % (
                    attempt, (digit - correct) / 1000, length))
                print("note: " + notes[-1])
                continue
            blocked = (handled - correct) / 1000
            if blocked < length * 0.9:
                raise Failure("the digit pressed %.2f s into a %.2f s recording was handled %.2f s after 正解" % (
                    (digit - correct) / 1000, length, blocked))
            if s.js("return document.querySelectorAll('.afx-box').length") != 0:
                raise Failure("a message box appeared")
            rec.wait_for(recording)
        finally:
            capture = rec.stop()
        # Recording 422 is what reached the sink, not another: 350 (3 x 5) is held against
        # the same capture to show the measure tells them apart.
        right = likeness(recording, capture)
        other = likeness(other_recording, capture)
        if right >= 0.97 and other < 0.95:
            break
        notes.append("try %d: likeness %.2f (350: %.2f), %d samples captured" % (attempt, right, other, len(capture)))
        print("note: " + notes[-1])
    else:
        raise Failure("recording 422 did not reach the sink whole in three tries: " + "; ".join(notes))
    print("ok: 正解 of line 6 plays recording 422 (%.2f s, likeness %.2f, 350: %.2f), blocking %.2f s; "
          "the click %.2f s into it came after (try %d)" % (length, right, other, blocked, (digit - correct) / 1000,
                                                           attempt))


# Pages where no sound can be played, made so before the page's own script runs.
NO_SOUND = [
    ("a browser without Web Audio", "delete window.AudioContext; delete window.webkitAudioContext;"),
    ("an audio context the browser keeps suspended",
     "window.AudioContext = class extends AudioContext {"
     "  get state() { return 'suspended'; } resume() { return new Promise(() => {}); } };"),
]


def no_sound_gives_one_message(s):
    for what, script in NO_SOUND:
        added = s.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": script})
        try:
            s.open()
            s.click(NUMERAL_1)
            s.wait(lambda: s.js("return document.querySelectorAll('.afx-box').length") == 1, what + ": the message")
            box = s.topmost()
            if "音声を再生する事ができません。" not in box.text:
                raise Failure("%s: the box says %r" % (what, box.text))
            if s.js("return document.title") != "マウスと音声で九九をマスターしよう。" and "pimo" not in box.text:
                raise Failure("%s: the box's caption is not the program's" % what)
            s.keys(Keys.ENTER)
            s.wait(lambda: s.js("return document.querySelectorAll('.afx-box').length") == 0, what + ": the box closed")
            s.click(NUMERAL_2)
            s.click(DIGIT_1_0)  # handled only once the second failure has returned
            s.wait(lambda: s.text(ANSWER_1) == "0", what + ": the click after the second failure")
            if s.js("return document.querySelectorAll('.afx-box').length") != 0:
                raise Failure("%s: a second message box" % what)
        finally:
            s.cdp("Page.removeScriptToEvaluateOnNewDocument", {"identifier": added["identifier"]})
        print("ok: %s: one message box for two failures" % what)


if __name__ == "__main__":
    run([correct_answer_plays_and_blocks, no_sound_gives_one_message], sys.argv[1], sys.argv[2])
