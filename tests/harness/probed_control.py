"""probed_control: one control of a Windows program's dialog as WindowProbe.exe reads
it through the platform (tests/wine/WindowProbe.cpp): its identifier, window class,
check state, whether it is enabled and focused, its rectangle on the screen (the X
server's root coordinates under Wine) and its text."""
from typing import NamedTuple


class ProbedControl(NamedTuple):
    id: int
    cls: str
    check: int
    enabled: bool
    focused: bool
    x: int
    y: int
    width: int
    height: int
    text: str

    @classmethod
    def parse(cls, line):
        f = line.split("\t", 9)
        if len(f) != 10:
            raise ValueError(f"not a control line of WindowProbe: {line!r}")
        return cls(int(f[0]), f[1], int(f[2]), f[3] == "1", f[4] == "1", int(f[5]), int(f[6]), int(f[7]),
                   int(f[8]), f[9])

    def centre(self):
        return self.x + self.width // 2, self.y + self.height // 2
