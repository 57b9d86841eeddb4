#!/usr/bin/python3
"""Checks a recording against what a sound server's monitor captured.

    wave_in_raw.py RECORDING.wav CAPTURE.raw
        exits 0 when the audible part of the recording's samples (from its first
        non-zero frame to its end) appears unchanged in the capture, 1 otherwise;
    wave_in_raw.py RECORDING.wav CAPTURE.raw PLAYED_BYTES BLOCKED_US SLACK_US
        also checks the played image was the whole file and that the call blocked for
        at least 95 % of the sound's length and at most SLACK_US beyond it; prints
        the figures, and exits 1 with the reason on any failure.
As a module: reached(wav, capture), figures(wav, capture, played, blocked_us, slack_us) and
check_playback(checks, call, trace_text, wav, capture, slack_us), which counts them.
"""
import struct
import sys


def samples_of(data):
    pos = 12
    while pos + 8 <= len(data):
        cid, n = data[pos:pos + 4], struct.unpack("<I", data[pos + 4:pos + 8])[0]
        if cid == b"data":
            return data[pos + 8:pos + 8 + n]
        pos += 8 + n + (n & 1)
    raise SystemExit("no data chunk")


def reached(wav_path, capture_path):
    """The audible part of the recording (from its first non-zero frame to its end)
    appears unchanged in the capture."""
    samples = samples_of(open(wav_path, "rb").read())
    first = next(i for i in range(0, len(samples), 4) if samples[i:i + 4] != b"\0\0\0\0")
    return open(capture_path, "rb").read().find(samples[first:]) >= 0


def figures(wav_path, capture_path, played, blocked_us, slack_us):
    """"ok: ..." with the figures, or one "FAIL: ..." line for each problem."""
    data = open(wav_path, "rb").read()
    samples = samples_of(data)
    first = next(i for i in range(0, len(samples), 4) if samples[i:i + 4] != b"\0\0\0\0")
    capture = open(capture_path, "rb").read()
    length_us = len(samples) / 44100 * 1e6  # 16-bit stereo at 11025 Hz
    problems = []
    if played != len(data):
        problems.append(f"played {played} bytes, the recording has {len(data)}")
    if capture.find(samples[first:first + 4000]) < 0:
        problems.append("the recording's samples did not reach the sink")
    elif capture.find(samples[first:]) < 0:
        problems.append("the whole recording did not reach the sink unchanged")
    if blocked_us < 0.95 * length_us:
        problems.append(f"returned after {blocked_us} us, the sound lasts {length_us:.0f} us")
    if blocked_us > length_us + slack_us:
        problems.append(f"returned {blocked_us - length_us:.0f} us after the sound's end")
    if problems:
        return "\n".join("FAIL: " + p for p in problems)
    return (f"ok: {wav_path.rsplit('/', 1)[-1]} reached the sink unchanged; the handler blocked "
            f"{blocked_us / 1000:.1f} ms for {length_us / 1000:.1f} ms of sound")


def check_playback(checks, call, trace_text, wav_path, capture_path, slack_us):
    """Counts in CHECKS one traced call of the sound output, CALL = (blocked_us,
    played_bytes, success): it reported success (else TRACE_TEXT is shown), and the
    figures above hold for WAV_PATH against the capture."""
    blocked_us, size, success = call
    if success != 1:
        checks.fail(f"playback reported failure: {trace_text}")
    result = figures(wav_path, capture_path, size, blocked_us, slack_us)
    if result.startswith("FAIL"):
        checks.fail(f"playback: {result}")
    checks.ok(result[len("ok: "):])


def main(argv):
    if len(argv) == 3:
        return 0 if reached(argv[1], argv[2]) else 1
    line = figures(argv[1], argv[2], int(argv[3]), int(argv[4]), int(argv[5]))
    print(line)
    return 1 if line.startswith("FAIL") else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
