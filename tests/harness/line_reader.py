"""line_reader: the lines a running program writes, read as they come with a bound,
for tests that act on a program's own event (e.g. `pactl subscribe`).

    events = LineReader(session.program(["pactl", "subscribe"], stdout=subprocess.PIPE))
    events.next_matching("'new' on sink-input", 20)   # the line, or None after 20 s
"""
import os
import select
import time


class LineReader:
    def __init__(self, program):
        self.program = program
        self.fd = program.proc.stdout.fileno()
        self.buffer = b""

    def next_matching(self, text, seconds):
        end = time.monotonic() + seconds
        while True:
            while b"\n" in self.buffer:
                line, self.buffer = self.buffer.split(b"\n", 1)
                line = line.decode("utf-8", "replace")
                if text in line:
                    return line
            left = end - time.monotonic()
            if left <= 0 or not select.select([self.fd], [], [], left)[0]:
                return None
            chunk = os.read(self.fd, 4096)
            if not chunk:
                return None
            self.buffer += chunk
