#!/usr/bin/env python3
"""Tests of the phoneme guard (tools/check_phonemes.py) that need no speech
engine: the kana spelling on its own, and the whole guard run as
make_recordings.sh runs it, on traces that Open JTalk wrote (cut to the parts
the guard reads)."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, str(HERE))
import check_phonemes  # noqa: E402

# Open JTalk 1.11, -ot trace of "ハッパ" (analysis and labels only)
HAPPA = """\
[Text analysis result]
ハッパ,名詞,一般,*,*,*,*,ハッパ,ハッパ,ハッパ,0/3,C2,-1

[Output label]
0 3100000 xx^xx-sil+h=a/A:xx+xx+xx/B:xx-xx_xx/C:xx_xx+xx/D:xx+xx_xx/E:xx_xx!xx_xx-xx/F:xx_xx#xx_xx@xx_xx|xx_xx/G:3_3%0_xx_xx/H:xx_xx/I:xx-xx@xx+xx&xx-xx|xx+xx/J:1_3/K:1+1-3
3100000 3950000 xx^sil-h+a=cl/A:-2+1+3/B:xx-xx_xx/C:02_xx+xx/D:xx+xx_xx/E:xx_xx!xx_xx-xx/F:3_3#0_xx@1_1|1_3/G:xx_xx%xx_xx_xx/H:xx_xx/I:1-3@1+1&1-1|1+3/J:xx_xx/K:1+1-3
3950000 4650000 sil^h-a+cl=p/A:-2+1+3/B:xx-xx_xx/C:02_xx+xx/D:xx+xx_xx/E:xx_xx!xx_xx-xx/F:3_3#0_xx@1_1|1_3/G:xx_xx%xx_xx_xx/H:xx_xx/I:1-3@1+1&1-1|1+3/J:xx_xx/K:1+1-3
4650000 5550000 h^a-cl+p=a/A:-1+2+2/B:xx-xx_xx/C:02_xx+xx/D:xx+xx_xx/E:xx_xx!xx_xx-xx/F:3_3#0_xx@1_1|1_3/G:xx_xx%xx_xx_xx/H:xx_xx/I:1-3@1+1&1-1|1+3/J:xx_xx/K:1+1-3
5550000 6050000 a^cl-p+a=sil/A:0+3+1/B:xx-xx_xx/C:02_xx+xx/D:xx+xx_xx/E:xx_xx!xx_xx-xx/F:3_3#0_xx@1_1|1_3/G:xx_xx%xx_xx_xx/H:xx_xx/I:1-3@1+1&1-1|1+3/J:xx_xx/K:1+1-3
6050000 7550000 cl^p-a+sil=xx/A:0+3+1/B:xx-xx_xx/C:02_xx+xx/D:xx+xx_xx/E:xx_xx!xx_xx-xx/F:3_3#0_xx@1_1|1_3/G:xx_xx%xx_xx_xx/H:xx_xx/I:1-3@1+1&1-1|1+3/J:xx_xx/K:1+1-3
7550000 12800000 p^a-sil+xx=xx/A:xx+xx+xx/B:xx-xx_xx/C:xx_xx+xx/D:xx+xx_xx/E:3_3!0_xx-xx/F:xx_xx#xx_xx@xx_xx|xx_xx/G:xx_xx%xx_xx_xx/H:1_3/I:xx-xx@xx+xx&xx-xx|xx+xx/J:xx_xx/K:1+1-3
"""

# Open JTalk 1.11, -ot trace of "はち" (analysis and labels only)
HIRAGANA_HACHI = """\
[Text analysis result]
は,助詞,係助詞,*,*,*,*,は,ハ,ワ,0/1,名詞%F1/動詞%F2@0/形容詞%F2@0,-1
ち,副詞,*,*,*,*,*,ち,チ,チ,1/1,*,0

[Output label]
0 3950000 xx^xx-sil+w=a/A:xx+xx+xx/B:xx-xx_xx/C:xx_xx+xx/D:24+xx_xx/E:xx_xx!xx_xx-xx/F:xx_xx#xx_xx@xx_xx|xx_xx/G:1_1%0_xx_xx/H:xx_xx/I:xx-xx@xx+xx&xx-xx|xx+xx/J:2_2/K:1+2-2
3950000 5300000 xx^sil-w+a=ch/A:0+1+1/B:xx-xx_xx/C:24_xx+xx/D:06+xx_xx/E:xx_xx!xx_xx-xx/F:1_1#0_xx@1_2|1_2/G:1_1%0_xx_1/H:xx_xx/I:2-2@1+1&1-2|1+2/J:xx_xx/K:1+2-2
5300000 5850000 sil^w-a+ch=i/A:0+1+1/B:xx-xx_xx/C:24_xx+xx/D:06+xx_xx/E:xx_xx!xx_xx-xx/F:1_1#0_xx@1_2|1_2/G:1_1%0_xx_1/H:xx_xx/I:2-2@1+1&1-2|1+2/J:xx_xx/K:1+2-2
5850000 6800000 w^a-ch+i=sil/A:0+1+1/B:24-xx_xx/C:06_xx+xx/D:xx+xx_xx/E:1_1!0_xx-1/F:1_1#0_xx@2_1|2_1/G:xx_xx%xx_xx_xx/H:xx_xx/I:2-2@1+1&1-2|1+2/J:xx_xx/K:1+2-2
6800000 7900000 a^ch-i+sil=xx/A:0+1+1/B:24-xx_xx/C:06_xx+xx/D:xx+xx_xx/E:1_1!0_xx-1/F:1_1#0_xx@2_1|2_1/G:xx_xx%xx_xx_xx/H:xx_xx/I:2-2@1+1&1-2|1+2/J:xx_xx/K:1+2-2
7900000 13150000 ch^i-sil+xx=xx/A:xx+xx+xx/B:06-xx_xx/C:xx_xx+xx/D:xx+xx_xx/E:1_1!0_xx-xx/F:xx_xx#xx_xx@xx_xx|xx_xx/G:xx_xx%xx_xx_xx/H:2_2/I:xx-xx@xx+xx&xx-xx|xx+xx/J:xx_xx/K:1+2-2
"""

# Open JTalk 1.11, -ot trace of "三八" (analysis and labels only)
KANJI_SANPA = """\
[Text analysis result]
三,名詞,数,*,*,*,*,三,サン,サン,1/2,C3,0
十,名詞,数,*,*,*,*,十,ジュウ,ジュー,1/2,*,1
八,名詞,数,*,*,*,*,八,ハチ,ハチ,2/2,C3,0

[Output label]
0 3100000 xx^xx-sil+s=a/A:xx+xx+xx/B:xx-xx_xx/C:xx_xx+xx/D:05+xx_xx/E:xx_xx!xx_xx-xx/F:xx_xx#xx_xx@xx_xx|xx_xx/G:4_1%0_xx_xx/H:xx_xx/I:xx-xx@xx+xx&xx-xx|xx+xx/J:2_6/K:1+2-6
3100000 4300000 xx^sil-s+a=N/A:0+1+4/B:xx-xx_xx/C:05_xx+xx/D:05+xx_xx/E:xx_xx!xx_xx-xx/F:4_1#0_xx@1_2|1_6/G:2_2%0_xx_1/H:xx_xx/I:2-6@1+1&1-2|1+6/J:xx_xx/K:1+2-6
4300000 5100000 sil^s-a+N=j/A:0+1+4/B:xx-xx_xx/C:05_xx+xx/D:05+xx_xx/E:xx_xx!xx_xx-xx/F:4_1#0_xx@1_2|1_6/G:2_2%0_xx_1/H:xx_xx/I:2-6@1+1&1-2|1+6/J:xx_xx/K:1+2-6
5100000 5900000 s^a-N+j=u/A:1+2+3/B:xx-xx_xx/C:05_xx+xx/D:05+xx_xx/E:xx_xx!xx_xx-xx/F:4_1#0_xx@1_2|1_6/G:2_2%0_xx_1/H:xx_xx/I:2-6@1+1&1-2|1+6/J:xx_xx/K:1+2-6
5900000 6550000 a^N-j+u=u/A:2+3+2/B:05-xx_xx/C:05_xx+xx/D:05+xx_xx/E:xx_xx!xx_xx-xx/F:4_1#0_xx@1_2|1_6/G:2_2%0_xx_1/H:xx_xx/I:2-6@1+1&1-2|1+6/J:xx_xx/K:1+2-6
6550000 7250000 N^j-u+u=h/A:2+3+2/B:05-xx_xx/C:05_xx+xx/D:05+xx_xx/E:xx_xx!xx_xx-xx/F:4_1#0_xx@1_2|1_6/G:2_2%0_xx_1/H:xx_xx/I:2-6@1+1&1-2|1+6/J:xx_xx/K:1+2-6
7250000 7700000 j^u-u+h=a/A:3+4+1/B:05-xx_xx/C:05_xx+xx/D:05+xx_xx/E:xx_xx!xx_xx-xx/F:4_1#0_xx@1_2|1_6/G:2_2%0_xx_1/H:xx_xx/I:2-6@1+1&1-2|1+6/J:xx_xx/K:1+2-6
7700000 8600000 u^u-h+a=ch/A:-1+1+2/B:05-xx_xx/C:05_xx+xx/D:xx+xx_xx/E:4_1!0_xx-1/F:2_2#0_xx@2_1|5_2/G:xx_xx%xx_xx_xx/H:xx_xx/I:2-6@1+1&1-2|1+6/J:xx_xx/K:1+2-6
8600000 9200000 u^h-a+ch=i/A:-1+1+2/B:05-xx_xx/C:05_xx+xx/D:xx+xx_xx/E:4_1!0_xx-1/F:2_2#0_xx@2_1|5_2/G:xx_xx%xx_xx_xx/H:xx_xx/I:2-6@1+1&1-2|1+6/J:xx_xx/K:1+2-6
9200000 10150000 h^a-ch+i=sil/A:0+2+1/B:05-xx_xx/C:05_xx+xx/D:xx+xx_xx/E:4_1!0_xx-1/F:2_2#0_xx@2_1|5_2/G:xx_xx%xx_xx_xx/H:xx_xx/I:2-6@1+1&1-2|1+6/J:xx_xx/K:1+2-6
10150000 11250000 a^ch-i+sil=xx/A:0+2+1/B:05-xx_xx/C:05_xx+xx/D:xx+xx_xx/E:4_1!0_xx-1/F:2_2#0_xx@2_1|5_2/G:xx_xx%xx_xx_xx/H:xx_xx/I:2-6@1+1&1-2|1+6/J:xx_xx/K:1+2-6
11250000 16500000 ch^i-sil+xx=xx/A:xx+xx+xx/B:05-xx_xx/C:xx_xx+xx/D:xx+xx_xx/E:2_2!0_xx-xx/F:xx_xx#xx_xx@xx_xx|xx_xx/G:xx_xx%xx_xx_xx/H:2_6/I:xx-xx@xx+xx&xx-xx|xx+xx/J:xx_xx/K:1+2-6
"""

# Open JTalk 1.11, -ot trace of "シチ" (analysis and labels only)
SHICHI = """\
[Text analysis result]
シチ,名詞,固有名詞,一般,*,*,*,シチ,シチ,シ’チ,0/2,C3,-1

[Output label]
0 3100000 xx^xx-sil+sh=I/A:xx+xx+xx/B:xx-xx_xx/C:xx_xx+xx/D:xx+xx_xx/E:xx_xx!xx_xx-xx/F:xx_xx#xx_xx@xx_xx|xx_xx/G:2_2%0_xx_xx/H:xx_xx/I:xx-xx@xx+xx&xx-xx|xx+xx/J:1_2/K:1+1-2
3100000 3950000 xx^sil-sh+I=ch/A:-1+1+2/B:xx-xx_xx/C:18_xx+xx/D:xx+xx_xx/E:xx_xx!xx_xx-xx/F:2_2#0_xx@1_1|1_2/G:xx_xx%xx_xx_xx/H:xx_xx/I:1-2@1+1&1-1|1+2/J:xx_xx/K:1+1-2
3950000 4300000 sil^sh-I+ch=i/A:-1+1+2/B:xx-xx_xx/C:18_xx+xx/D:xx+xx_xx/E:xx_xx!xx_xx-xx/F:2_2#0_xx@1_1|1_2/G:xx_xx%xx_xx_xx/H:xx_xx/I:1-2@1+1&1-1|1+2/J:xx_xx/K:1+1-2
4300000 5250000 sh^I-ch+i=sil/A:0+2+1/B:xx-xx_xx/C:18_xx+xx/D:xx+xx_xx/E:xx_xx!xx_xx-xx/F:2_2#0_xx@1_1|1_2/G:xx_xx%xx_xx_xx/H:xx_xx/I:1-2@1+1&1-1|1+2/J:xx_xx/K:1+1-2
5250000 6350000 I^ch-i+sil=xx/A:0+2+1/B:xx-xx_xx/C:18_xx+xx/D:xx+xx_xx/E:xx_xx!xx_xx-xx/F:2_2#0_xx@1_1|1_2/G:xx_xx%xx_xx_xx/H:xx_xx/I:1-2@1+1&1-1|1+2/J:xx_xx/K:1+1-2
6350000 11600000 ch^i-sil+xx=xx/A:xx+xx+xx/B:xx-xx_xx/C:xx_xx+xx/D:xx+xx_xx/E:2_2!0_xx-xx/F:xx_xx#xx_xx@xx_xx|xx_xx/G:xx_xx%xx_xx_xx/H:1_2/I:xx-xx@xx+xx&xx-xx|xx+xx/J:xx_xx/K:1+1-2
"""

# Open JTalk 1.11, -ot trace of "ハチ、ハチ" (analysis and labels only)
PAUSE = """\
[Text analysis result]
ハチ,名詞,一般,*,*,*,*,ハチ,ハチ,ハチ,0/2,C3,-1
、,記号,読点,*,*,*,*,、,、,、,0/0,*,0
ハチ,名詞,一般,*,*,*,*,ハチ,ハチ,ハチ,0/2,C3,0

[Output label]
0 3100000 xx^xx-sil+h=a/A:xx+xx+xx/B:xx-xx_xx/C:xx_xx+xx/D:02+xx_xx/E:xx_xx!xx_xx-xx/F:xx_xx#xx_xx@xx_xx|xx_xx/G:2_2%0_xx_xx/H:xx_xx/I:xx-xx@xx+xx&xx-xx|xx+xx/J:1_2/K:2+2-4
3100000 3950000 xx^sil-h+a=ch/A:-1+1+2/B:xx-xx_xx/C:02_xx+xx/D:02+xx_xx/E:xx_xx!xx_xx-xx/F:2_2#0_xx@1_1|1_2/G:2_2%0_xx_0/H:xx_xx/I:1-2@1+2&1-2|1+4/J:1_2/K:2+2-4
3950000 4550000 sil^h-a+ch=i/A:-1+1+2/B:xx-xx_xx/C:02_xx+xx/D:02+xx_xx/E:xx_xx!xx_xx-xx/F:2_2#0_xx@1_1|1_2/G:2_2%0_xx_0/H:xx_xx/I:1-2@1+2&1-2|1+4/J:1_2/K:2+2-4
4550000 5500000 h^a-ch+i=pau/A:0+2+1/B:xx-xx_xx/C:02_xx+xx/D:02+xx_xx/E:xx_xx!xx_xx-xx/F:2_2#0_xx@1_1|1_2/G:2_2%0_xx_0/H:xx_xx/I:1-2@1+2&1-2|1+4/J:1_2/K:2+2-4
5500000 7250000 a^ch-i+pau=h/A:0+2+1/B:xx-xx_xx/C:02_xx+xx/D:02+xx_xx/E:xx_xx!xx_xx-xx/F:2_2#0_xx@1_1|1_2/G:2_2%0_xx_0/H:xx_xx/I:1-2@1+2&1-2|1+4/J:1_2/K:2+2-4
7250000 10900000 ch^i-pau+h=a/A:xx+xx+xx/B:02-xx_xx/C:xx_xx+xx/D:02+xx_xx/E:2_2!0_xx-xx/F:xx_xx#xx_xx@xx_xx|xx_xx/G:2_2%0_xx_xx/H:1_2/I:xx-xx@xx+xx&xx-xx|xx+xx/J:1_2/K:2+2-4
10900000 11750000 i^pau-h+a=ch/A:-1+1+2/B:02-xx_xx/C:02_xx+xx/D:xx+xx_xx/E:2_2!0_xx-0/F:2_2#0_xx@1_1|1_2/G:xx_xx%xx_xx_xx/H:1_2/I:1-2@2+1&2-1|3+2/J:xx_xx/K:2+2-4
11750000 12350000 pau^h-a+ch=i/A:-1+1+2/B:02-xx_xx/C:02_xx+xx/D:xx+xx_xx/E:2_2!0_xx-0/F:2_2#0_xx@1_1|1_2/G:xx_xx%xx_xx_xx/H:1_2/I:1-2@2+1&2-1|3+2/J:xx_xx/K:2+2-4
12350000 13300000 h^a-ch+i=sil/A:0+2+1/B:02-xx_xx/C:02_xx+xx/D:xx+xx_xx/E:2_2!0_xx-0/F:2_2#0_xx@1_1|1_2/G:xx_xx%xx_xx_xx/H:1_2/I:1-2@2+1&2-1|3+2/J:xx_xx/K:2+2-4
13300000 14400000 a^ch-i+sil=xx/A:0+2+1/B:02-xx_xx/C:02_xx+xx/D:xx+xx_xx/E:2_2!0_xx-0/F:2_2#0_xx@1_1|1_2/G:xx_xx%xx_xx_xx/H:1_2/I:1-2@2+1&2-1|3+2/J:xx_xx/K:2+2-4
14400000 19650000 ch^i-sil+xx=xx/A:xx+xx+xx/B:02-xx_xx/C:xx_xx+xx/D:xx+xx_xx/E:2_2!0_xx-xx/F:xx_xx#xx_xx@xx_xx|xx_xx/G:xx_xx%xx_xx_xx/H:1_2/I:xx-xx@xx+xx&xx-xx|xx+xx/J:xx_xx/K:2+2-4
"""

# Open JTalk 1.11, -ot trace of "サンニガ" (analysis and labels only)
SANNIGA = """\
[Text analysis result]
サン,名詞,一般,*,*,*,*,サン,サン,サン,1/2,C3,-1
ニガ,形容詞,自立,*,*,形容詞・アウオ段,ガル接続,ニガい,ニガ,ニガ,2/2,*,0

[Output label]
0 3100000 xx^xx-sil+s=a/A:xx+xx+xx/B:xx-xx_xx/C:xx_xx+xx/D:02+xx_xx/E:xx_xx!xx_xx-xx/F:xx_xx#xx_xx@xx_xx|xx_xx/G:2_1%0_xx_xx/H:xx_xx/I:xx-xx@xx+xx&xx-xx|xx+xx/J:2_4/K:1+2-4
3100000 4300000 xx^sil-s+a=N/A:0+1+2/B:xx-xx_xx/C:02_xx+xx/D:01+7_6/E:xx_xx!xx_xx-xx/F:2_1#0_xx@1_2|1_4/G:2_2%0_xx_1/H:xx_xx/I:2-4@1+1&1-2|1+4/J:xx_xx/K:1+2-4
4300000 5100000 sil^s-a+N=n/A:0+1+2/B:xx-xx_xx/C:02_xx+xx/D:01+7_6/E:xx_xx!xx_xx-xx/F:2_1#0_xx@1_2|1_4/G:2_2%0_xx_1/H:xx_xx/I:2-4@1+1&1-2|1+4/J:xx_xx/K:1+2-4
5100000 6100000 s^a-N+n=i/A:1+2+1/B:xx-xx_xx/C:02_xx+xx/D:01+7_6/E:xx_xx!xx_xx-xx/F:2_1#0_xx@1_2|1_4/G:2_2%0_xx_1/H:xx_xx/I:2-4@1+1&1-2|1+4/J:xx_xx/K:1+2-4
6100000 6700000 a^N-n+i=g/A:-1+1+2/B:02-xx_xx/C:01_7+6/D:xx+xx_xx/E:2_1!0_xx-1/F:2_2#0_xx@2_1|3_2/G:xx_xx%xx_xx_xx/H:xx_xx/I:2-4@1+1&1-2|1+4/J:xx_xx/K:1+2-4
6700000 7450000 N^n-i+g=a/A:-1+1+2/B:02-xx_xx/C:01_7+6/D:xx+xx_xx/E:2_1!0_xx-1/F:2_2#0_xx@2_1|3_2/G:xx_xx%xx_xx_xx/H:xx_xx/I:2-4@1+1&1-2|1+4/J:xx_xx/K:1+2-4
7450000 7850000 n^i-g+a=sil/A:0+2+1/B:02-xx_xx/C:01_7+6/D:xx+xx_xx/E:2_1!0_xx-1/F:2_2#0_xx@2_1|3_2/G:xx_xx%xx_xx_xx/H:xx_xx/I:2-4@1+1&1-2|1+4/J:xx_xx/K:1+2-4
7850000 9350000 i^g-a+sil=xx/A:0+2+1/B:02-xx_xx/C:01_7+6/D:xx+xx_xx/E:2_1!0_xx-1/F:2_2#0_xx@2_1|3_2/G:xx_xx%xx_xx_xx/H:xx_xx/I:2-4@1+1&1-2|1+4/J:xx_xx/K:1+2-4
9350000 14600000 g^a-sil+xx=xx/A:xx+xx+xx/B:01-7_6/C:xx_xx+xx/D:xx+xx_xx/E:2_2!0_xx-xx/F:xx_xx#xx_xx@xx_xx|xx_xx/G:xx_xx%xx_xx_xx/H:2_4/I:xx-xx@xx+xx&xx-xx|xx+xx/J:xx_xx/K:1+2-4
"""


def run_guard(rows):
    """Runs the guard on a table of (id, text, trace) rows; returns its
    exit status, standard output and standard error."""
    with tempfile.TemporaryDirectory() as tmp:
        tmp = Path(tmp)
        table = tmp / "readings.tsv"
        traces = tmp / "traces"
        traces.mkdir()
        lines = ["# id\tkind\ttable\tline\ttext"]
        for rid, text, trace in rows:
            lines.append(f"{rid}\tnumeral\t\t\t{text}")
            (traces / f"{rid}.trace").write_text(trace, encoding="utf-8")
        table.write_text("\n".join(lines) + "\n", encoding="utf-8")
        done = subprocess.run([sys.executable, str(HERE / "check_phonemes.py"), str(table), str(traces)],
                              capture_output=True, text=True, encoding="utf-8")
        return done.returncode, done.stdout, done.stderr


class Spelling(unittest.TestCase):
    def test_kana_spell_open_jtalk_phonemes(self):
        cases = {
            "ハッパ": "h a cl p a",        # ッ is a closure, not [h]
            "サンパ": "s a N p a",         # ン is N before p too
            "サンジュウ": "s a N j u u",   # ... and before j
            "キュウ": "ky u u",            # small ュ palatalises, ウ is its own u
            "シチ": "sh i ch i",
            "ツフ": "ts u f u",
            "ゴー": "g o o",               # ー repeats the vowel
            "ヨンナナ": "y o N n a n a",
            "ジョ": "j o",
            "ヲ": "o",
        }
        for kana, phonemes in cases.items():
            with self.subTest(kana=kana):
                self.assertEqual(check_phonemes.spell(kana), phonemes.split())

    def test_unspellable_text_is_refused(self):
        for text in ("ーア", "ハチ、ハチ", "ヴ"):
            with self.subTest(text=text):
                with self.assertRaises(ValueError):
                    check_phonemes.spell(text)


class Guard(unittest.TestCase):
    def test_right_readings_pass_and_are_tabulated(self):
        # シチ comes out as sh I ch i: a devoiced i is still the i the kana spell.
        status, out, err = run_guard([("300", "ハッパ", HAPPA), ("301", "シチ", SHICHI),
                                      ("302", "サンニガ", SANNIGA)])
        self.assertEqual(status, 0, err)
        self.assertEqual(err, "")
        self.assertIn("h a cl p a", out)
        self.assertIn("sh I ch i", out)
        self.assertIn("3 of 3 readings", out)
        # サンニガ is said as two accent phrases, and the table shows it.
        self.assertRegex(out, r"302 +サンニガ .* 2/1 2/2 ")

    def test_faults_are_named_with_id_and_phonemes(self):
        cases = [
            # text in the table, its trace, what the message must say
            ("はち", HIRAGANA_HACHI, "316 はち: hiragana, write it in katakana; the kana spell "
                                     "[h a ch i], Open JTalk says [w a ch i] (wrong)"),
            ("三八", KANJI_SANPA, "316 三八: not kana, so nothing says what it should sound like; "
                                 "Open JTalk says [s a N j u u h a ch i]"),
            ("ハチハチ", PAUSE, "316 ハチハチ: the kana spell [h a ch i h a ch i], "
                               "Open JTalk says [h a ch i pau h a ch i]"),
            # A trace that does not belong to its text: the table says ハチ, the engine said ハッパ.
            ("ハチ", HAPPA, "316 ハチ: the kana spell [h a ch i], Open JTalk says [h a cl p a]"),
        ]
        for text, trace, message in cases:
            with self.subTest(text=text):
                status, out, err = run_guard([("315", "ハッパ", HAPPA), ("316", text, trace)])
                self.assertEqual(status, 1)
                self.assertIn(message, err)
                self.assertIn("1 of 2 readings", out)


if __name__ == "__main__":
    unittest.main()
