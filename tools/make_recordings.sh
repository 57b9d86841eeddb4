#!/usr/bin/env bash
# Makes the 174 voice recordings of the voice drill from tools/readings.tsv:
# Open JTalk (voice nitech-jp-atr503-m001) speaks each katakana reading at a
# child's pace, tools/check_phonemes.py holds Open JTalk's phoneme trace of
# every reading against the phonemes its kana spell (one disagreement, and
# nothing is written), sox trims, levels, pads and converts to 16-bit stereo at
# 11025 Hz, and tools/wavpack.py wraps the samples into the RIFF WAVE layout
# the program carries. Writes voice_drill/res/sounds/NNN.wav and
# voice_drill/res/sounds.rc only when all 174 readings pass the guard.
# The same table and the same Open JTalk, voice and sox give byte-identical files.
#
# Usage: tools/make_recordings.sh [--check] [--install]
#   --check    run Open JTalk and the phoneme guard only; write nothing
#   --install  install the packages below with apt-get first (as root)
# Needs: open-jtalk, open-jtalk-mecab-naist-jdic, hts-voice-nitech-jp-atr503-m001
# (in Debian's contrib component), sox, python3. Building and testing the
# programs need none of these: the recordings are committed files.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
table="$root/tools/readings.tsv"
res="$root/voice_drill/res"
out="$res/sounds"

packages=(open-jtalk open-jtalk-mecab-naist-jdic hts-voice-nitech-jp-atr503-m001 sox python3)
dictionary=/var/lib/mecab/dic/open-jtalk/naist-jdic
voice=/usr/share/hts-voice/nitech-jp-atr503-m001/nitech_jp_atr503_m001.htsvoice

# Pace: the engine's frame period in samples at its 48 kHz (default 240, 5 ms).
# A longer period plays the same frames slower, pitch kept: 456 is 1.9 times
# the default pace, about 4.5 morae a second. (Its -r option gives the extra
# time mostly to the silence around the speech, not to the speech.)
frame_period=456
lead=0.05         # silence before the speech, seconds
tail=0.08         # silence after the speech, seconds
min_len=0.55      # shorter results get more silence at the end
rms_target=-19    # dBFS: every recording is brought to this RMS level ...
peak_ceiling=-1   # ... unless its peak would pass this, dBFS
trim_threshold=-45d   # relative to a peak at -3 dBFS
# The ISFT entry of every file: what made it, and the credit the voice's
# licence (CC BY 3.0) asks for.
software="pimo make_recordings: Open JTalk with the HTS voice nitech-jp-atr503-m001, (c) Nagoya Institute of Technology, CC BY 3.0"
# What the files must satisfy; wavpack.py refuses anything outside.
hard_min=0.51
hard_max=1.58
numeral_max=0.93

check_only=0
install=0
for arg in "$@"; do
  case "$arg" in
    --check) check_only=1 ;;
    --install) install=1 ;;
    -h|--help) sed -n '2,/^set -e/{/^set -e/d;s/^# \{0,1\}//;p}' "${BASH_SOURCE[0]}"; exit 0 ;;
    *) echo "make_recordings: unknown option $arg (see --help)" >&2; exit 2 ;;
  esac
done

if [[ "$install" == 1 ]]; then
  # The voice is in Debian's contrib component; this script never edits the
  # system's package sources, it only says what to add.
  candidate=$(apt-cache policy hts-voice-nitech-jp-atr503-m001 2>/dev/null | awk '$1 == "Candidate:" { print $2 }')
  if [[ -z "$candidate" || "$candidate" == "(none)" ]]; then
    cat >&2 <<'EOF'
make_recordings: hts-voice-nitech-jp-atr503-m001 is not available from the apt sources.
It is in Debian's contrib component: add "contrib" to the Components of an entry
for the main archive (e.g. in /etc/apt/sources.list.d/debian.sources), run
apt-get update, then run this script with --install again.
EOF
    exit 1
  fi
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
    --no-install-recommends "${packages[@]}"
fi

missing=()
for tool in open_jtalk sox soxi python3; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
[[ -f "$dictionary/sys.dic" ]] || missing+=("$dictionary")
[[ -f "$voice" ]] || missing+=("$voice")
if [[ ${#missing[@]} -gt 0 ]]; then
  cat >&2 <<EOF
make_recordings: missing: ${missing[*]}
Install the Debian packages ${packages[*]}
(hts-voice-nitech-jp-atr503-m001 is in the contrib component), or run
tools/make_recordings.sh --install as root.
EOF
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/traces" "$work/spoken"

# Prints the RMS and the peak level of a file, dBFS, from sox's "stats" report.
levels_of() {
  sox "$1" -n stats 2>&1 | awk 'index($0, "RMS lev dB") == 1 { r = $NF }
                                index($0, "Pk lev dB") == 1 { p = $NF }
                                END { print r, p }'
}

# 1. Every reading spoken and traced; the table's order and ids checked.
ids=()
expected=300
while IFS= read -r row; do
  [[ -z "$row" || "$row" == \#* ]] && continue
  # Tabs are whitespace to read, which would merge the empty columns of the
  # numeral lines; split on a separator that is not.
  IFS=$'\x1f' read -r id kind _ _ text <<<"${row//$'\t'/$'\x1f'}"
  if [[ "$id" != "$expected" ]]; then
    echo "make_recordings: $table: expected id $expected, found '$id'" >&2
    exit 1
  fi
  if [[ -z "$text" ]]; then
    echo "make_recordings: $table: id $id has no text" >&2
    exit 1
  fi
  printf '%s\n' "$text" >"$work/text.txt"
  open_jtalk -x "$dictionary" -m "$voice" -p "$frame_period" \
    -ow "$work/spoken/$id.wav" -ot "$work/traces/$id.trace" "$work/text.txt"
  ids+=("$id:$kind")
  expected=$((expected + 1))
done <"$table"
if [[ "$expected" != 474 ]]; then
  echo "make_recordings: $table ends before id 473 (next expected: $expected)" >&2
  exit 1
fi

# 2. The guard: nothing is written unless every reading says what its kana spell.
if ! python3 "$root/tools/check_phonemes.py" "$table" "$work/traces"; then
  echo "make_recordings: phoneme guard failed; no recording written" >&2
  exit 1
fi
[[ "$check_only" == 1 ]] && exit 0

# 3. The recordings.
mkdir -p "$work/sounds"
rc="$work/sounds.rc"
printf '// Voice recordings of the voice drill; made by tools/make_recordings.sh, do not edit.\n' >"$rc"
lengths="$work/lengths"
: >"$lengths"
for entry in "${ids[@]}"; do
  id=${entry%%:*} kind=${entry#*:}
  # -D: no dither, so that every run gives the same samples.
  sox -D "$work/spoken/$id.wav" "$work/trimmed.wav" norm -3 \
    silence 1 0.005 "$trim_threshold" reverse silence 1 0.005 "$trim_threshold" reverse

  len=$(soxi -D "$work/trimmed.wav")
  read -r rms peak < <(levels_of "$work/trimmed.wav")
  gain=$(awk -v r="$rms" -v p="$peak" -v t="$rms_target" -v c="$peak_ceiling" \
    'BEGIN { g = t - r; if (p + g > c) g = c - p; printf "%.2f", g }')
  end_pad=$(awk -v l="$len" -v a="$lead" -v b="$tail" -v m="$min_len" \
    'BEGIN { e = b; if (l + a + e < m) e = m - l - a; printf "%.4f", e }')

  sox -D "$work/trimmed.wav" -t raw -e signed-integer -b 16 -L "$work/samples.raw" \
    gain "$gain" rate -v 11025 channels 2 pad "$lead" "$end_pad"
  max=$hard_max
  [[ "$kind" == numeral ]] && max=$numeral_max
  python3 "$root/tools/wavpack.py" --software "$software" \
    --min-seconds "$hard_min" --max-seconds "$max" \
    "$work/samples.raw" "$work/sounds/$id.wav"

  file_len=$(awk -v b="$(stat -c %s "$work/samples.raw")" 'BEGIN { printf "%.3f", b / 44100 }')
  printf '%s %s %s %s\n' "$id" "$kind" "$len" "$file_len" >>"$lengths"
  printf '%s SOUND "sounds/%s.wav"\n' "$id" "$id" >>"$rc"
done

mkdir -p "$out"
rm -f "$out"/*.wav
cp "$work/sounds/"*.wav "$out/"
cp "$rc" "$res/sounds.rc"

awk '
  function add(k, s, f) {
    n[k]++; ss[k] += s; fs[k] += f
    if (n[k] == 1 || s < smin[k]) smin[k] = s; if (s > smax[k]) smax[k] = s
    if (n[k] == 1 || f < fmin[k]) fmin[k] = f; if (f > fmax[k]) fmax[k] = f
  }
  { add($2, $3, $4); add("all", $3, $4) }
  END {
    printf "%-8s %5s  %-24s  %-24s\n", "kind", "count", "speech s (mean, range)", "file s (mean, range)"
    split("voice answer numeral all", order, " ")
    for (i = 1; i <= 4; i++) {
      k = order[i]
      printf "%-8s %5d  %.3f  %.3f-%.3f       %.3f  %.3f-%.3f\n", k, n[k], ss[k] / n[k], smin[k], smax[k], fs[k] / n[k], fmin[k], fmax[k]
    }
    printf "sound in all: %.1f s\n", fs["all"]
  }' "$lengths"
echo "make_recordings: wrote 174 recordings to ${out#"$root"/} and ${res#"$root"/}/sounds.rc"
