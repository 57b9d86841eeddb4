"""dialog_units: the one place where a dialog template's units become pixels.

A template places controls in dialog units: a quarter of the font's average
character width across, an eighth of its height down (the "base units", in pixels).

    DialogUnits.base(11, 23)     base units 11 x 23 px (the drill's IPAMincho 16 pt at
                                 scale 1), a unit's pixels rounded down; origin (0, 0)
                                 is the dialog's client area
    DialogUnits.fitted(rect, (370, 275))
                                 a dialog of 370 x 275 units laid over the client
                                 rectangle rect = (x, y, width, height) on the screen,
                                 rounded to the nearest pixel (any scale factor)
    u.point(x, y)                pixels of the point (x, y)
    u.centre((x, y, w, h))       pixels of a control's centre (x + w/2, y + h/2 in whole
                                 units, as the template's rectangles are)
    u.rect((x, y, w, h))         pixel rectangle between the corners' pixels

As a command, for what stays shell (prints "X Y"):
    dialog_units.py [--base BXxBY] X Y W H      the centre, base units 11x23 by default
"""
import sys


class DialogUnits:
    def __init__(self, origin, across, down, rounded):
        # across/down: (pixels, units) — `units` dialog units span `pixels` pixels.
        self.origin, self.across, self.down, self.rounded = origin, across, down, rounded

    @classmethod
    def base(cls, base_x, base_y, origin=(0, 0)):
        return cls(origin, (base_x, 4), (base_y, 8), rounded=False)

    @classmethod
    def fitted(cls, client_rect, dialog_size):
        x, y, width, height = client_rect
        return cls((x, y), (width, dialog_size[0]), (height, dialog_size[1]), rounded=True)

    def _scale(self, value, ratio):
        pixels, units = ratio
        return (value * pixels + (units // 2 if self.rounded else 0)) // units

    def point(self, x, y):
        return (self.origin[0] + self._scale(x, self.across), self.origin[1] + self._scale(y, self.down))

    def centre(self, rect):
        x, y, w, h = rect
        return self.point(x + w // 2, y + h // 2)

    def rect(self, rect):
        x, y, w, h = rect
        (x0, y0), (x1, y1) = self.point(x, y), self.point(x + w, y + h)
        return (x0, y0, x1 - x0, y1 - y0)


def main(argv):
    base = (11, 23)
    if argv[:1] == ["--base"] and len(argv) >= 2:
        base = tuple(int(v) for v in argv[1].split("x"))
        argv = argv[2:]
    if len(argv) != 4 or not all(a.lstrip("-").isdigit() for a in argv):
        print(f"usage: {sys.argv[0]} [--base BXxBY] X Y W H", file=sys.stderr)
        return 2
    print(*DialogUnits.base(*base).centre(tuple(int(a) for a in argv)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
