"""ids: the programs' control identifiers (DRILL["IDC_JUDGE"] …), as
tests/support/control_ids.py reads them from the generated headers."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "support"))
from control_ids import DRILL, SHEET  # noqa: E402,F401
