#!/usr/bin/env python3
"""Writes the dialog templates of the drill (130) and of the practice sheet (102),
and the header of each program that names their control identifiers.

The layouts and identifiers live in the tables below, and nowhere else: the
script rewrites the block between the BEGIN/END GENERATED markers of each
resource script (leaving the rest of the script alone) and the whole of each
program's res/resource.h. The programs write their identifiers as numbers; the
C++ tests include the header (and hold each program's message map to it), and
the shell and Python tests read its #define lines (tests/support/control_ids.py,
the IDC_ variables of tests/e2e/lib.sh).

    tools/gen_dialog_rc.py                rewrite the blocks and headers in place
    tools/gen_dialog_rc.py --check        exit 1 if any of them is out of date
    tools/gen_dialog_rc.py --root DIR     work on the tree at DIR instead
"""

import argparse
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

FULL_DIGITS = "０１２３４５６７８９"

# Control styles, written with the names of platform/rc/afxres.h.
CHILD = "WS_CHILD | WS_VISIBLE"
PUSH = CHILD + " | BS_PUSHBUTTON | WS_TABSTOP"
RADIO = CHILD + " | BS_AUTORADIOBUTTON"
GROUPBOX = CHILD + " | BS_GROUPBOX"
LABEL = CHILD + " | SS_LEFT | WS_GROUP"
NUMBER_EDIT = CHILD + " | ES_CENTER | ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_TABSTOP"
ANSWER_EDIT = CHILD + " | ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP"
VERDICT_EDIT = CHILD + " | ES_LEFT | ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_TABSTOP"

SHEET_LABEL_FIRST = CHILD + " | WS_GROUP | SS_CENTER"
SHEET_LABEL = CHILD + " | WS_GROUP | SS_LEFT"
SHEET_ANSWER = CHILD + " | WS_BORDER | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL"
SHEET_MARK = CHILD + " | WS_BORDER | WS_TABSTOP | ES_CENTER | ES_AUTOHSCROLL | ES_READONLY"
SHEET_BUTTON = CHILD + " | WS_TABSTOP | BS_PUSHBUTTON"

NAMED_IDS = {-1: "IDC_STATIC", 1: "IDOK", 2: "IDCANCEL"}

CLASS_BUTTON = "CLS_BUTTON"
CLASS_EDIT = "CLS_EDIT"
CLASS_STATIC = "CLS_STATIC"


class Control:
    """One control line of a template. A control that the code names has a
    macro name and, when it belongs to a family the code walks (the nine lines,
    the 72 problems), the family's array and its place in it."""

    def __init__(self, text, ident, cls, style, x, y, w, h, name=None, family=None):
        self.text, self.ident, self.cls, self.style = text, ident, cls, style
        self.rect = (x, y, w, h)
        self.name, self.family = name, family

    def line(self):
        ident = NAMED_IDS.get(self.ident, str(self.ident))
        x, y, w, h = self.rect
        return (f'    CONTROL "{self.text}", {ident}, {self.cls}, {self.style}, '
                f"{x}, {y}, {w}, {h}")


# ---------------------------------------------------------------- drill, 130

# Line tops by column, lines 1 to 9:
#   A multiplicand, B multiplier and verdict, C answer, D "Ｘ", E "＝",
#   F keypad and "Ｃ", G "音声" and "正解".
DRILL_LINE_TOPS = """
    A    B    C    D    E    F    G
   64   64   64   66   67   64   65
   83   82   83   84   84   83   84
  102  102  102  103  104  102  103
  122  121  121  122  124  121  122
  140  140  140  141  143  140  141
  159  159  159  160  161  159  160
  178  178  178  179  180  178  179
  197  197  197  199  199  196  197
  216  216  216  218  217  216  217
"""

# Table radio buttons: identifier, caption, x, width (all at y 22, height 8).
DRILL_RADIOS = [
    (1036, "１", 23, 20),
    (1000, "２", 52, 34),
    (1001, "３", 87, 34),
    (1002, "４", 122, 34),
    (1003, "５", 157, 21),
    (1004, "６", 192, 21),
    (1005, "７", 227, 17),
    (1006, "８", 262, 34),
    (1007, "９", 297, 34),
]

# Numeral buttons in template order: identifier, caption, x (y 33, 12 x 13).
DRILL_NUMERALS = [
    (1258, "１", 29), (1265, "２", 58), (1266, "３", 93), (1267, "４", 129),
    (1268, "５", 163), (1269, "６", 198), (1270, "７", 233), (1271, "８", 269),
    (1272, "９", 303),
]
DRILL_CORRECT_IDS = [1252, 1253, 1254, 1255, 1256, 1259, 1260, 1261, 1262]


def line_tops(table):
    rows = [r.split() for r in table.strip().splitlines()]
    header, body = rows[0], [[int(v) for v in r] for r in rows[1:]]
    return {col: [row[i] for row in body] for i, col in enumerate(header)}


def digit_button_id(line, digit):
    return 1035 if (line, digit) == (1, 0) else 1134 + 10 * line + digit


# Numeral buttons: the caption's digit, and L or R where two share a caption.
def numeral_names():
    by_x = sorted(DRILL_NUMERALS + DRILL_EXTRA_NUMERALS, key=lambda n: n[2])
    names = {}
    for place, (ident, cap, _) in enumerate(by_x):
        digit = str(FULL_DIGITS.index(cap))
        twins = [n for n in by_x if n[1] == cap]
        if len(twins) > 1:
            digit += "L" if twins[0][0] == ident else "R"
        names[ident] = (digit, place)
    return names


DRILL_EXTRA_NUMERALS = [(1273, "４", 117), (1274, "７", 221), (1275, "９", 291)]


def drill_controls():
    top = line_tops(DRILL_LINE_TOPS)
    lines = range(1, 10)
    radios = {ident: (t, cap, x, w) for t, (ident, cap, x, w) in enumerate(DRILL_RADIOS, 1)}
    numerals = {ident: (cap, x) for ident, cap, x in DRILL_NUMERALS + DRILL_EXTRA_NUMERALS}
    numeral_name = numeral_names()

    def radio(ident):
        t, cap, x, w = radios[ident]
        return Control(cap, ident, CLASS_BUTTON, RADIO, x, 22, w, 8, f"IDC_TABLE{t}", ("kTableRadio", t - 1))

    def numeral(ident):
        cap, x = numerals[ident]
        suffix, place = numeral_name[ident]
        return Control(cap, ident, CLASS_BUTTON, PUSH, x, 33, 12, 13, f"IDC_NUMERAL{suffix}", ("kNumeral", place))

    def per_line(text, base, cls, style, x, col, w, h, name, family, r):
        return Control(text, base + r, cls, style, x, top[col][r - 1], w, h, f"{name}{r}", (family, r - 1))

    c = [Control("終了", 2, CLASS_BUTTON, PUSH, 319, 240, 30, 14)]
    c += [radio(ident) for ident in range(1000, 1008)]
    c += [per_line("", 1007, CLASS_EDIT, NUMBER_EDIT, 19, "A", 13, 12, "IDC_LEFT", "kLeftEdit", r) for r in lines]
    c += [per_line("", 1016, CLASS_EDIT, NUMBER_EDIT, 60, "B", 13, 12, "IDC_RIGHT", "kRightEdit", r) for r in lines]
    c += [per_line("", 1025, CLASS_EDIT, ANSWER_EDIT, 88, "C", 13, 12, "IDC_ANSWER", "kAnswerEdit", r)
          for r in lines]
    c += [Control("Ｘ", -1, CLASS_STATIC, LABEL, 42, top["D"][r - 1], 8, 8) for r in lines]
    c += [Control("＝", -1, CLASS_STATIC, LABEL, 76, top["E"][r - 1], 8, 8) for r in lines]
    for r in lines:
        for d in range(10):
            c.append(Control(FULL_DIGITS[d], digit_button_id(r, d), CLASS_BUTTON, PUSH,
                             131 + 15 * d, top["F"][r - 1], 12, 13, f"IDC_DIGIT{r}_{d}",
                             ("kDigitButton", r - 1, d)))
    c += [per_line("Ｃ", 1233, CLASS_BUTTON, PUSH, 281, "F", 12, 13, "IDC_CLEAR", "kClearButton", r) for r in lines]
    c += [per_line("音声", 1242, CLASS_BUTTON, PUSH, 304, "G", 21, 12, "IDC_VOICE", "kVoiceButton", r)
          for r in lines]
    c += [Control("正解", DRILL_CORRECT_IDS[r - 1], CLASS_BUTTON, PUSH, 328, top["G"][r - 1], 21, 12,
                  f"IDC_CORRECT{r}", ("kCorrectButton", r - 1))
          for r in lines]
    c.append(radio(1036))
    c += [per_line("", 1036, CLASS_EDIT, VERDICT_EDIT, 107, "B", 13, 12, "IDC_MARK", "kMarkEdit", r) for r in lines]
    c.append(Control("解答", 1263, CLASS_BUTTON, PUSH, 91, 240, 29, 14, "IDC_JUDGE"))
    c.append(Control("ALL C", 1264, CLASS_BUTTON, PUSH, 264, 240, 29, 14, "IDC_ALL_CLEAR"))
    c += [numeral(ident) for ident, _, _ in DRILL_NUMERALS]
    c.append(numeral(1273))
    c.append(numeral(1274))
    c.append(Control("選択", -1, CLASS_BUTTON, GROUPBOX, 15, 6, 320, 47))
    c.append(numeral(1275))
    c.append(Control("九九練習問題", 1048, CLASS_BUTTON, PUSH, 19, 240, 54, 15, "IDC_PRACTICE_SHEET"))
    return c


def drill_dialog():
    controls = drill_controls()
    assert len(controls) == 197
    head = [
        "130 DIALOGEX 0, 0, 370, 275",
        "STYLE DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | "
        "WS_MINIMIZEBOX | WS_MAXIMIZEBOX",
        'CAPTION "マウスと音声で九九をマスターしよう。"',
        'FONT 16, "ＭＳ 明朝", 400, 0, 0x80',
        "BEGIN",
    ]
    return head + [ctl.line() for ctl in controls] + ["END"]


# ---------------------------------------------------------- practice sheet, 102

# Per table: label x (row 1, rows 2-9), answer x (row 1, rows 2-9), mark x,
# answer tops of rows 1 to 9.
SHEET_BLOCKS = {
    2: ((1, 7), (41, 41), 59, (3, 19, 35, 49, 64, 80, 95, 110, 125)),
    3: ((90, 94), (129, 130), 148, (3, 18, 34, 48, 63, 79, 94, 109, 124)),
    4: ((189, 193), (227, 228), 246, (3, 18, 34, 48, 63, 79, 94, 109, 124)),
    5: ((288, 292), (325, 326), 344, (3, 18, 34, 48, 63, 79, 94, 109, 124)),
    6: ((1, 5), (41, 42), 59, (158, 173, 189, 203, 218, 234, 249, 264, 279)),
    7: ((90, 94), (129, 129), 147, (157, 172, 188, 202, 217, 233, 248, 263, 278)),
    8: ((190, 194), (227, 227), 245, (156, 171, 187, 201, 216, 232, 247, 262, 277)),
    9: ((288, 291), (326, 326), 344, (155, 169, 185, 199, 214, 230, 245, 260, 275)),
}
# Mark fields one unit below their answer: (table, multiplier).
SHEET_MARK_LOWER = {(t, 2) for t in range(3, 10)} | {(8, 7)}

SHEET_LABEL_GAP = 2      # space between a label's right edge and its answer
SHEET_LABEL_MIN_W = 32
SHEET_LABEL_DROP = 2     # a label's top below its answer's top
SHEET_LABEL_H = 10

# Clear buttons in identifier (template) order: identifier, caption, y.
# They stand at x 368 in caption order, so 1132 "クリア6" is above 1131.
SHEET_CLEAR = [(1126, "クリア2", 3), (1127, "クリア3", 18), (1129, "クリア4", 33),
               (1130, "クリア5", 48), (1131, "クリア7", 78), (1132, "クリア6", 63),
               (1133, "クリア8", 93), (1134, "クリア9", 108)]


def sheet_index(table, mult):
    return 9 * (table - 2) + (mult - 1)


def sheet_mark_id(index):
    return 1072 + index if index <= 53 else 1081 + index


def sheet_controls():
    labels, answers, marks = {}, [], []
    for t, (label_x, answer_x, mark_x, tops) in SHEET_BLOCKS.items():
        block_answers = []
        for m in range(1, 10):
            i = sheet_index(t, m)
            row = 0 if m == 1 else 1
            y = tops[m - 1]
            ax = answer_x[row]
            lx = label_x[row]
            w = max(SHEET_LABEL_MIN_W, ax - SHEET_LABEL_GAP - lx)
            text = FULL_DIGITS[t] + "ｘ" + FULL_DIGITS[m] + "＝"
            style = SHEET_LABEL_FIRST if m == 1 else SHEET_LABEL
            labels[(t, m)] = Control(text, -1, CLASS_STATIC, style, lx, y + SHEET_LABEL_DROP,
                                     w, SHEET_LABEL_H)
            block_answers.append(Control("", 1000 + i, CLASS_EDIT, SHEET_ANSWER, ax, y, 16, 12,
                                         f"IDC_ANSWER{t}_{m}", ("kAnswerField", i)))
            my = y + (1 if (t, m) in SHEET_MARK_LOWER else 0)
            marks.append(Control("", sheet_mark_id(i), CLASS_EDIT, SHEET_MARK, mark_x, my, 15, 12,
                                 f"IDC_MARK{t}_{m}", ("kMarkField", i)))
        answers.append(block_answers)

    c = [Control("終了", 2, CLASS_BUTTON, SHEET_BUTTON, 367, 275, 30, 11)]
    for t in range(2, 10):
        c += [labels[(t, m)] for m in range(1, 10) if (t, m) != (2, 2)]
        c += answers[t - 2]
    c += sorted(marks, key=lambda ctl: ctl.ident)
    c += [Control(cap, ident, CLASS_BUTTON, SHEET_BUTTON, 368, y, 32, 13,
                  f"IDC_CLEAR_TABLE{cap[-1]}", ("kClearTable", int(cap[-1]) - 2))
          for ident, cap, y in SHEET_CLEAR]
    c.append(labels[(2, 2)])
    return c


def sheet_dialog():
    controls = sheet_controls()
    assert len(controls) == 1 + 72 + 72 + 72 + 8
    head = [
        "102 DIALOGEX 0, 0, 410, 301",
        "STYLE DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_VISIBLE | WS_CAPTION | "
        "WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX",
        "EXSTYLE WS_EX_APPWINDOW",
        'CAPTION "九九練習問題"',
        'FONT 14, "ＭＳ 明朝", 400, 0, 0x80',
        "BEGIN",
    ]
    return head + [ctl.line() for ctl in controls] + ["END"]


# ------------------------------------------------------------------- headers

FAMILY_NOTES = {
    "kTableRadio": "table radio buttons １ … ９",
    "kLeftEdit": "multiplicands of lines 1 … 9",
    "kRightEdit": "multipliers of lines 1 … 9",
    "kAnswerEdit": "answers of lines 1 … 9",
    "kMarkEdit": "verdicts of lines 1 … 9",
    "kDigitButton": "digit buttons ０ … ９ of lines 1 … 9",
    "kClearButton": "Ｃ of lines 1 … 9",
    "kClearTable": "クリア buttons of tables 2 … 9",
    "kVoiceButton": "音声 of lines 1 … 9",
    "kCorrectButton": "正解 of lines 1 … 9",
    "kNumeral": "numeral buttons, left to right",
    "kAnswerField": "answer fields of problems 0 … 71 (t x m is 9(t-2) + m-1)",
    "kMarkField": "mark fields of problems 0 … 71",
}


def family_array(name, members):
    """A C++ array of the family's macro names, nested for a two-part index."""
    dims = [max(m.family[k] for m in members) + 1 for k in range(1, len(members[0].family))]
    cells = {m.family[1:]: m.name for m in members}
    if len(cells) != len(members) or any(len(m.family) != len(members[0].family) for m in members):
        raise SystemExit(f"family {name} has a member twice or of another shape")
    if len(dims) == 1:
        row = 9 if dims[0] % 9 == 0 else 6
        out = [f"inline constexpr int {name}[{dims[0]}] = {{"]
        for i in range(0, dims[0], row):
            out.append("    " + ", ".join(cells[(k,)] for k in range(i, min(i + row, dims[0]))) + ",")
        return out + ["};"]
    out = [f"inline constexpr int {name}[{dims[0]}][{dims[1]}] = {{"]
    for i in range(dims[0]):
        out.append("    {" + ", ".join(cells[(i, j)] for j in range(dims[1])) + "},")
    return out + ["};"]


def header(program, what, template, controls, namespace):
    named = [c for c in controls if c.name]
    names = [c.name for c in named]
    if len(set(names)) != len(names) or len({c.ident for c in named}) != len(named):
        raise SystemExit(f"{program}: a control name or identifier is used twice")
    lines = [
        f"/* resource.h: the identifiers of {what} (template {template}) and of the controls",
        "   its code names, for the tests and scripts (the program writes the numbers). Written",
        "   by tools/gen_dialog_rc.py from the same tables as the template in " + program + ".rc:",
        "   change the tables there and run it. Its --check (ctest dialog_templates) fails when",
        "   this file or the template differ from them. */",
        "#pragma once",
        "",
        f"#define IDD_{namespace.upper()}_DIALOG {template}",
        "",
    ]
    lines += [f"#define {c.name} {c.ident}" for c in sorted(named, key=lambda c: c.ident)]
    families = {}
    for c in named:
        if c.family:
            families.setdefault(c.family[0], []).append(c)
    lines += ["", "#ifdef __cplusplus", "// The families the code walks, in their own order.",
              f"namespace {namespace} {{"]
    for name, members in families.items():
        lines += ["", f"// The {FAMILY_NOTES[name]}."] + family_array(name, members)
    lines += ["", f"}}  // namespace {namespace}", "#endif", ""]
    return "\n".join(lines)


# ------------------------------------------------------------------- writing

TARGETS = [
    ("voice_drill/res/pimo.rc", "dialog 130", drill_dialog),
    ("practice_sheet/res/pimox.rc", "dialog 102", sheet_dialog),
]

HEADERS = [
    ("voice_drill/res/resource.h",
     lambda: header("pimo", "the voice drill's dialog", 130, drill_controls(), "pimo")),
    ("practice_sheet/res/resource.h",
     lambda: header("pimox", "the practice sheet's dialog", 102, sheet_controls(), "pimox")),
]


def begin_marker(name):
    return f"/* BEGIN GENERATED {name}: tools/gen_dialog_rc.py writes this block */"


def end_marker(name):
    return f"/* END GENERATED {name} */"


def replace_block(text, name, body):
    begin, end = begin_marker(name), end_marker(name)
    start = text.find(begin)
    stop = text.find(end)
    if start < 0 or stop < start:
        raise SystemExit(f"markers for {name} not found")
    return text[: start + len(begin)] + "\n" + "\n".join(body) + "\n" + text[stop:]


def outputs(root):
    """Each generated file: its path, what it holds now (None if missing), what it should."""
    for rel, name, build in TARGETS:
        path = root / rel
        old = path.read_text(encoding="utf-8")
        yield rel, path, old, replace_block(old, name, build())
    for rel, build in HEADERS:
        path = root / rel
        old = path.read_text(encoding="utf-8") if path.exists() else None
        yield rel, path, old, build()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only compare, write nothing")
    parser.add_argument("--root", type=pathlib.Path, default=ROOT, help="the source tree")
    args = parser.parse_args()
    stale = []
    for rel, path, old, new in outputs(args.root):
        if new != old:
            stale.append(rel)
            if not args.check:
                path.write_text(new, encoding="utf-8")
    if args.check and stale:
        print("out of date: " + ", ".join(stale) + " (tools/gen_dialog_rc.py rewrites them)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
