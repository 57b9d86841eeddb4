"""control_ids: the control identifiers of a program's dialog, read from the
#define lines of the header tools/gen_dialog_rc.py writes (voice_drill/res/resource.h,
practice_sheet/res/resource.h), so that the Python tests name controls as the
programs do.

    from control_ids import DRILL, SHEET
    DRILL["IDC_JUDGE"]  # 1263
"""
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
_DEFINE = re.compile(r"^#define\s+(\w+)\s+(-?\d+)\s*$")


def read(header):
    """Every `#define NAME NUMBER` line of the header, as a dict."""
    ids = {}
    for line in pathlib.Path(header).read_text(encoding="utf-8").splitlines():
        m = _DEFINE.match(line)
        if m:
            ids[m.group(1)] = int(m.group(2))
    if not ids:
        raise RuntimeError(f"no identifiers in {header}")
    return ids


DRILL = read(ROOT / "voice_drill/res/resource.h")
SHEET = read(ROOT / "practice_sheet/res/resource.h")
