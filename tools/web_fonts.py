#!/usr/bin/python3
"""Makes the web fonts of the site: the IPA fonts that stand for the dialogs' font
names (as packaging/fonts/65-pimo-ms-fonts.conf maps them on the desktop), cut down to
the characters the pages can show and written as WOFF2, with the style sheet that
gives them those names and the IPA Font License beside them.

The characters: every text in the programs' resource scripts and the texts the
programs write themselves (the string literals of their sources), printable ASCII
(what a child may type, and the alphabet the dialog's base units are measured on) and
the full-width digits an input method gives. The style sheet's unicode-range tells the
browser which characters a font holds, so anything else a child types is drawn by the
device's own fonts.

A cut-down font is a Derived Program under the IPA Font License: it is licensed under
that licence, shipped with its text, and carries a name of its own (the licence forbids
the original's names for it), here "Pimo Mincho" and "Pimo PGothic"; README.txt beside
it says how to put the original fonts back.

    web_fonts.py OUT_DIR CSS_FILE SOURCE...     (fonttools and brotli: Debian's
                                                 python3-fonttools, python3-brotli)
"""
import os
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

COPYRIGHT = "/usr/share/doc/fonts-ipafont-mincho/copyright"
# (file written, its own family name, the original it is cut from, the names it stands for)
FONTS = [
    ("pimo-mincho.woff2", "Pimo Mincho", "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf",
     ["ＭＳ 明朝", "MS Mincho"]),
    ("pimo-pgothic.woff2", "Pimo PGothic", "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
     ["MS UI Gothic", "ＭＳ Ｐゴシック", "MS PGothic", "MS Shell Dlg", "MS Shell Dlg 2"]),
]
# The records that name the font: family, subfamily-qualified, unique, full, PostScript,
# typographic and WWS names.
NAME_IDS = (1, 3, 4, 6, 16, 17, 18, 21, 22)

README = """The fonts of these pages
========================

pimo-mincho.woff2 and pimo-pgothic.woff2 are Derived Programs of the IPA fonts, made
by cutting IPAMincho (ipam.ttf) and IPAPGothic (ipagp.ttf), version 003.03, as Debian
ships them (fonts-ipafont-mincho, fonts-ipafont-gothic), down to the characters these
pages show, with fontTools' subsetter, and writing them as WOFF2. Apart from their
names ("Pimo Mincho", "Pimo PGothic", as the licence asks) and the characters left out,
the glyphs are the original ones. They are licensed under the IPA Font License
Agreement v1.0, in IPA_Font_License_Agreement_v1.0.txt beside them.

To use the original fonts instead: download the IPA fonts from
https://moji.or.jp/ipafont/ (or install the Debian packages above), convert ipam.ttf
and ipagp.ttf to WOFF2 if you wish, put them in this folder, and change the file names
in afx-fonts.css (one folder up) to theirs.
"""


def literals(path):
    """The texts between double quotes in a resource script or a C++ source, comments
    left out; "" inside a resource string is one quote."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    out = []
    for line in text.splitlines():
        line = re.sub(r'^((?:[^"/]|"(?:[^"\\]|\\.|"")*"|/(?!/))*)//.*$', r"\1", line)
        out += re.findall(r'"((?:[^"\\]|\\.|"")*)"', line)
    return out


def characters(sources):
    chars = {chr(c) for c in range(0x20, 0x7F)} | {chr(c) for c in range(0xFF10, 0xFF1A)}
    for path in sources:
        for s in literals(path):
            chars |= {c for c in s if c >= " "}
    return chars


def ranges(codes):
    """unicode-range of a set of code points, runs merged."""
    codes = sorted(codes)
    out, start = [], None
    for i, c in enumerate(codes):
        if start is None:
            start = c
        if i + 1 == len(codes) or codes[i + 1] != c + 1:
            out.append("U+%X" % start if start == c else "U+%X-%X" % (start, c))
            start = None
    return ", ".join(out)


def rename(font, family):
    name = font["name"]
    style = "Regular"
    postscript = family.replace(" ", "") + "-" + style
    values = {1: family, 3: postscript, 4: family, 6: postscript, 16: family, 17: style}
    name.names = [n for n in name.names if n.nameID not in NAME_IDS]
    for nid, value in values.items():
        name.setName(value, nid, 3, 1, 0x409)
        name.setName(value, nid, 1, 0, 0)
    if "CFF " in font:
        font["CFF "].cff.fontNames = [postscript]


def make(out_dir, file, family, original, chars):
    options = subset.Options()
    options.flavor = "woff2"
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.hinting = False
    options.drop_tables += ["EBDT", "EBLC", "EBSC"]
    options.notdef_outline = True
    font = TTFont(original, recalcTimestamp=False)
    sub = subset.Subsetter(options)
    sub.populate(unicodes=[ord(c) for c in chars])
    sub.subset(font)
    rename(font, family)
    font.flavor = "woff2"
    font.save(os.path.join(out_dir, file))
    return set(font.getBestCmap())


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    out_dir, css_file, sources = sys.argv[1], sys.argv[2], sys.argv[3:]
    os.makedirs(out_dir, exist_ok=True)
    chars = characters(sources)
    rel = os.path.relpath(out_dir, os.path.dirname(css_file)).replace(os.sep, "/")
    css = ["/* afx-fonts.css: the dialogs' font names as the web fonts served with the pages "
           "(tools/web_fonts.py writes it; fonts/README.txt says what they are). */"]
    for file, family, original, names in FONTS:
        held = make(out_dir, file, family, original, chars)
        for n in names:
            css.append('@font-face { font-family: "%s"; src: url("%s/%s") format("woff2"); font-display: block;\n'
                       '  unicode-range: %s; }' % (n, rel, file, ranges(held)))
    with open(css_file, "w", encoding="utf-8") as f:
        f.write("\n".join(css) + "\n")
    # The licence: the IPA-1 paragraph of Debian's copyright file, its leading space
    # and blank-line dots taken off.
    licence, inside, previous = [], False, ""
    with open(COPYRIGHT, encoding="utf-8") as f:
        for line in f:
            blank_before, previous = not previous.strip(), line
            if line.rstrip() == "License: IPA-1" and blank_before:
                inside = True
                continue
            if inside and line.strip() and not line.startswith(" "):
                break
            if inside:
                licence.append("" if line.strip() == "." else line[1:].rstrip("\n"))
    if not licence:
        sys.exit("no IPA-1 licence text in %s" % COPYRIGHT)
    with open(os.path.join(out_dir, "IPA_Font_License_Agreement_v1.0.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(licence).rstrip() + "\n")
    with open(os.path.join(out_dir, "README.txt"), "w", encoding="utf-8") as f:
        f.write(README)
    print("fonts: %d characters" % len(chars))


if __name__ == "__main__":
    main()
