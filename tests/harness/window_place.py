"""window_place: a Windows program's window as the platform places it, read by
WindowProbe.exe ("window TITLE"): its DPI awareness (0 unaware, 1 system, 2 per
monitor, -1 when the platform does not say), the window's rectangle with its frame,
its client size, and the work area of its monitor."""
from typing import NamedTuple


class WindowPlace(NamedTuple):
    awareness: int
    x: int
    y: int
    width: int
    height: int
    client_width: int
    client_height: int
    area_x: int
    area_y: int
    area_width: int
    area_height: int

    @classmethod
    def parse(cls, line):
        fields = line.split()
        if len(fields) != 11:
            raise ValueError(f"not a window line of WindowProbe: {line!r}")
        return cls(*(int(f) for f in fields))

    def inside_work_area(self):
        return (self.x >= self.area_x and self.y >= self.area_y and self.x + self.width <= self.area_x + self.area_width
                and self.y + self.height <= self.area_y + self.area_height)
