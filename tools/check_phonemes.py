#!/usr/bin/env python3
"""Phoneme guard of tools/make_recordings.sh: holds what Open JTalk says for each
reading (its trace, written with -ot) against the phonemes the reading's kana
spell, and prints the table of what was checked.

Usage: check_phonemes.py READINGS.tsv TRACE_DIR
TRACE_DIR holds ID.trace for every id of the table. Exit status 0 when every
reading is katakana and the engine says exactly the phonemes its kana spell,
1 otherwise; every fault is named on stderr with the id and both phoneme rows.

The spelling follows Open JTalk's phoneme set: ッ is cl, ン is N, a long vowel
(ー, or ウ after an o- or u-sound, イ after e) is the vowel written again, a
small ャュョ palatalises the consonant before it. The engine writes a devoiced
vowel in capitals (シチ: sh I ch i); that is the same phoneme, said the way
Tokyo Japanese says it, so the comparison ignores the case of vowels. A pause
(pau) inside a reading is not spelt by any kana and so counts as a fault.
"""

import re
import sys
import unicodedata
from pathlib import Path

VOWELS = "aiueo"

# Katakana of one mora -> phonemes. Rows: consonant, then the five vowels.
_ROWS = {
    "": "アイウエオ", "k": "カキクケコ", "g": "ガギグゲゴ", "s": "サシスセソ",
    "z": "ザジズゼゾ", "t": "タチツテト", "d": "ダヂヅデド", "n": "ナニヌネノ",
    "h": "ハヒフヘホ", "b": "バビブベボ", "p": "パピプペポ", "m": "マミムメモ",
    "r": "ラリルレロ",
}
# Where a row's consonant is spelt otherwise before a vowel.
_IRREGULAR = {
    "シ": "sh i", "ジ": "j i", "チ": "ch i", "ツ": "ts u", "ヂ": "j i", "ヅ": "z u",
    "フ": "f u", "ヤ": "y a", "ユ": "y u", "ヨ": "y o", "ワ": "w a", "ヲ": "o",
}
# Consonant of a mora when a small ャ, ュ or ョ follows it.
_PALATAL = {
    "キ": "ky", "ギ": "gy", "シ": "sh", "ジ": "j", "チ": "ch", "ヂ": "j", "ニ": "ny",
    "ヒ": "hy", "ビ": "by", "ピ": "py", "ミ": "my", "リ": "ry",
}
_SMALL_Y = {"ャ": "a", "ュ": "u", "ョ": "o"}

MORA = {}
for consonant, kana in _ROWS.items():
    for k, v in zip(kana, VOWELS):
        MORA[k] = f"{consonant} {v}".strip()
MORA.update(_IRREGULAR)

KATAKANA = re.compile(r"^[\u30a1-\u30fc]+$")
HIRAGANA = re.compile(r"^[\u3041-\u3096\u30fc]+$")


def to_katakana(text: str) -> str:
    return "".join(chr(ord(c) + 0x60) if "\u3041" <= c <= "\u3096" else c for c in text)


def spell(kana: str) -> list[str]:
    """The phonemes a katakana reading spells; ValueError for anything else."""
    out: list[str] = []
    i = 0
    while i < len(kana):
        c = kana[i]
        nxt = kana[i + 1] if i + 1 < len(kana) else ""
        if nxt in _SMALL_Y and c in _PALATAL:
            out += [_PALATAL[c], _SMALL_Y[nxt]]
            i += 2
            continue
        if c == "ッ":
            out.append("cl")
        elif c == "ン":
            out.append("N")
        elif c == "ー":
            if not out or out[-1] not in VOWELS:
                raise ValueError(f"ー at {i + 1} follows no vowel")
            out.append(out[-1])
        elif c in MORA:
            out += MORA[c].split()
        else:
            raise ValueError(f"{c} is not a kana the guard can spell")
        i += 1
    return out


PHONEME = re.compile(r"^\d+ \d+ [^-]*-([^+]+)\+")
PHRASE = re.compile(r"/F:(\d+)_(\d+)#[^/]*/.*/I:([^/]*)/")


def engine_says(trace: str) -> tuple[list[str], list[str], list[str]]:
    """Phonemes (without the silence at either end), the accent phrases as
    "moras/nucleus", and the dictionary words the engine made of the text."""
    words, phonemes, phrases = [], [], []
    section = ""
    last_phrase = None
    for line in trace.splitlines():
        if line.startswith("["):
            section = line
            continue
        if not line.strip():
            continue
        if section == "[Text analysis result]":
            fields = line.split(",")
            words.append(f"{fields[0]}({fields[10]})" if len(fields) > 10 else fields[0])
        elif section == "[Output label]":
            m = PHONEME.match(line)
            if not m:
                continue
            phonemes.append(m.group(1))
            # The labels of one accent phrase share its F field (morae, accent
            # nucleus, place in the breath group) and the I field of its
            # breath group; a new phrase starts where either changes.
            f = PHRASE.search(line)
            if f:
                key = f.group(0)
                if key != last_phrase:
                    phrases.append(f"{f.group(1)}/{f.group(2)}")
                    last_phrase = key
    while phonemes and phonemes[0] == "sil":
        phonemes.pop(0)
    while phonemes and phonemes[-1] == "sil":
        phonemes.pop()
    return phonemes, phrases, words


def width(text: str) -> int:
    """Columns the text takes in a terminal: kana and kanji take two."""
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in text)


def pad(text: str, columns: int) -> str:
    return text + " " * (columns - width(text))


def same(said: list[str], spelt: list[str]) -> bool:
    fold = [p.lower() if p.lower() in VOWELS else p for p in said]
    return fold == spelt


def main() -> int:
    if len(sys.argv) != 3:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    table, traces = Path(sys.argv[1]), Path(sys.argv[2])
    faults = []
    rows = []
    for line in table.read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        cols = line.split("\t")
        rid, text = cols[0], cols[-1]
        said, phrases, words = engine_says(
            (traces / f"{rid}.trace").read_text(encoding="utf-8", errors="replace"))
        said_text = " ".join(said)
        if KATAKANA.match(text):
            spelt = spell(text)
            ok = same(said, spelt)
            verdict = "ok" if ok else "WRONG"
            if not ok:
                faults.append(f"{rid} {text}: the kana spell [{' '.join(spelt)}], "
                              f"Open JTalk says [{said_text}]")
        elif HIRAGANA.match(text):
            spelt = spell(to_katakana(text))
            ok = same(said, spelt)
            verdict = "HIRAGANA"
            faults.append(f"{rid} {text}: hiragana, write it in katakana; the kana spell "
                          f"[{' '.join(spelt)}], Open JTalk says [{said_text}]"
                          + ("" if ok else " (wrong)"))
        else:
            spelt = None
            verdict = "NOT KANA"
            faults.append(f"{rid} {text}: not kana, so nothing says what it should sound "
                          f"like; Open JTalk says [{said_text}]")
        rows.append((rid, text, " ".join(spelt) if spelt else "-", said_text,
                     " ".join(phrases), " ".join(words), verdict))

    head = ("id", "text", "the kana spell", "Open JTalk says", "phrases", "words", "")
    table_rows = [head] + rows
    widths = [max(width(r[i]) for r in table_rows) for i in range(len(head) - 1)]
    for r in table_rows:
        print("  ".join(pad(cell, w) for cell, w in zip(r, widths)) + "  " + r[-1])
    checked = len(rows)
    print(f"phoneme guard: {checked - len(faults)} of {checked} readings say what their kana spell")
    for f in faults:
        print(f"make_recordings: {f}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
