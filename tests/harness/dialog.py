"""dialog: a program's dialog window together with its template, so that tests name
controls by identifier (tests/support/control_ids.py) and the harness finds where
they are.

    d = Dialog.drill(win)      the voice drill's window (template 130 of pimo.rc)
    d = Dialog.sheet(win)      the practice sheet's (template 102 of pimox.rc)
    d = Dialog.drill(win, fit=True)  the template laid over the window's client area
                               as it is now (any screen, any scale factor)
    d.centre(ident)            a control's centre, in pixels from the client area's
                               top left
    d.click(ident, button=1)   a real click there
    d.click_units(x, y)        a real click at a point given in dialog units
    d.grab(path, ident)        a picture of the control (or of a rectangle in dialog
                               units, given as a tuple)

The pixels follow the base units at scale 1 on the 1280 x 1024 test screen (drill
11 x 23, sheet 10 x 21: IPAMincho at 16 and 14 pt); Dialog(win, template,
DialogUnits.fitted(...)) lays a template over a window of any size instead, as fit=True
does.
"""
import pathlib

from harness import pictures, xinput
from harness.dialog_units import DialogUnits
from harness.template import DialogTemplate

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
DRILL_TITLE = "マウスと音声で九九をマスターしよう。"
SHEET_TITLE = "九九練習問題"
DRILL_RC, DRILL_DIALOG, DRILL_BASE = ROOT / "voice_drill/res/pimo.rc", 130, (11, 23)
SHEET_RC, SHEET_DIALOG, SHEET_BASE = ROOT / "practice_sheet/res/pimox.rc", 102, (10, 21)


class Dialog:
    _templates = {}

    def __init__(self, window, template, units):
        self.window, self.template, self.units = window, template, units

    @classmethod
    def _template(cls, rc, dialog_id):
        key = (str(rc), dialog_id)
        if key not in cls._templates:
            cls._templates[key] = DialogTemplate(rc, dialog_id)
        return cls._templates[key]

    @classmethod
    def _of(cls, window, template, base, fit):
        if fit:
            _, _, width, height = window.client_rect()
            return cls(window, template, DialogUnits.fitted((0, 0, width, height), template.size))
        return cls(window, template, DialogUnits.base(*base))

    @classmethod
    def drill(cls, window, fit=False):
        return cls._of(window, cls._template(DRILL_RC, DRILL_DIALOG), DRILL_BASE, fit)

    @classmethod
    def sheet(cls, window, fit=False):
        return cls._of(window, cls._template(SHEET_RC, SHEET_DIALOG), SHEET_BASE, fit)

    def _rect(self, what):
        return what if isinstance(what, tuple) else self.template.rect(what)

    def centre(self, ident):
        return self.units.centre(self.template.rect(ident))

    def click(self, ident, button=1):
        x, y = self.centre(ident)
        xinput.click(x, y, button, window=self.window)

    def click_units(self, x, y, button=1):
        px, py = self.units.point(x, y)
        xinput.click(px, py, button, window=self.window)

    def grab(self, path, what):
        return pictures.grab(path, window=self.window, crop=self.units.rect(self._rect(what)))
