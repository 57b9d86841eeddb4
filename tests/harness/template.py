"""template: the control rectangles of one dialog of a resource script, in dialog
units, read from its CONTROL lines (the form tools/gen_dialog_rc.py writes), so
that a test finds a control by its identifier where the program places it.

    t = DialogTemplate(path_of_rc, 130)
    t.size                 (width, height) in dialog units
    t.rect(1263)           (x, y, w, h) of the first control with that identifier
    t.text(1263)           its text
    t.idents()             every identifier in template order
"""
import re

# The symbolic identifiers a script may use instead of numbers.
_NAMED = {"IDOK": 1, "IDCANCEL": 2, "IDC_STATIC": -1}
_CONTROL = re.compile(r'^\s*CONTROL\s+"((?:[^"]|"")*)"\s*,\s*([^,]+),\s*([^,]+),\s*([^,]+),'
                      r'\s*(-?\d+)\s*,\s*(-?\d+)\s*,\s*(-?\d+)\s*,\s*(-?\d+)\s*$')


class DialogTemplate:
    def __init__(self, rc_path, dialog_id):
        self.path, self.dialog_id = str(rc_path), dialog_id
        self.size = None
        self.controls = []  # (ident, text, rect)
        head = re.compile(rf"^{dialog_id}\s+DIALOGEX?\s+-?\d+\s*,\s*-?\d+\s*,\s*(\d+)\s*,\s*(\d+)")
        inside = False
        with open(rc_path, encoding="utf-8") as f:
            for line in f:
                if self.size is None:
                    m = head.match(line)
                    if m:
                        self.size = (int(m.group(1)), int(m.group(2)))
                    continue
                if line.strip() == "BEGIN":
                    inside = True
                elif line.strip() == "END":
                    break
                elif inside:
                    m = _CONTROL.match(line)
                    if m:
                        ident = m.group(2).strip()
                        ident = _NAMED[ident] if ident in _NAMED else int(ident)
                        rect = tuple(int(m.group(i)) for i in range(5, 9))
                        self.controls.append((ident, m.group(1).replace('""', '"'), rect))
        if self.size is None or not self.controls:
            raise ValueError(f"{rc_path}: no dialog {dialog_id} with CONTROL lines")

    def _control(self, ident):
        for c in self.controls:
            if c[0] == ident:
                return c
        raise KeyError(f"dialog {self.dialog_id} of {self.path} has no control {ident}")

    def rect(self, ident):
        return self._control(ident)[2]

    def text(self, ident):
        return self._control(ident)[1]

    def idents(self):
        return [c[0] for c in self.controls]
