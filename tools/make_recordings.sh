#!/usr/bin/env bash
# Makes the 174 voice recordings of the voice drill from tools/readings.tsv:
# espeak-ng's Japanese voice speaks each hiragana text, sox trims, levels, fits
# the length and converts to 16-bit stereo at 11025 Hz, and tools/wavpack.py
# wraps the samples into the RIFF WAVE layout the program carries.
# Writes voice_drill/res/sounds/NNN.wav and voice_drill/res/sounds.rc.
# The same table and the same espeak-ng/sox give byte-identical files.
#
# Usage: tools/make_recordings.sh        (needs espeak-ng, sox, python3)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
table="$root/tools/readings.tsv"
res="$root/voice_drill/res"
out="$res/sounds"

voice=ja          # espeak-ng's Japanese voice
speed=140         # words per minute; espeak-ng's default of 175 is hurried for a child
lead=0.05         # silence before the speech, seconds
tail=0.08         # silence after the speech, seconds
min_len=0.62      # shorter results get more silence at the end
max_len=1.45      # longer results are sped up (tempo, pitch kept) to fit
rms_target=-19    # dBFS: every recording is brought to this RMS level ...
peak_ceiling=-1   # ... unless its peak would pass this, dBFS
trim_threshold=-45d   # relative to a peak at -3 dBFS
software="pimo make_recordings (espeak-ng, sox)"
# What the files must satisfy; wavpack.py refuses anything outside.
hard_min=0.51
hard_max=1.58

for tool in espeak-ng sox soxi python3; do
  command -v "$tool" >/dev/null || { echo "make_recordings: $tool is missing (tools/install-deps.sh)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Reads one number from sox's "stats" report, e.g. "RMS lev dB".
stat_of() { sox "$1" -n stats 2>&1 | awk -v key="$2" 'index($0, key) == 1 { print $NF; exit }'; }

mkdir -p "$out"
rm -f "$out"/*.wav

rc="$work/sounds.rc"
printf '// Voice recordings of the voice drill; made by tools/make_recordings.sh, do not edit.\n' >"$rc"

expected=300
while IFS= read -r row; do
  [[ -z "$row" || "$row" == \#* ]] && continue
  # Tabs are whitespace to read, which would merge the empty columns of the
  # numeral lines; split on a separator that is not.
  IFS=$'\x1f' read -r id _ _ _ text <<<"${row//$'\t'/$'\x1f'}"
  if [[ "$id" != "$expected" ]]; then
    echo "make_recordings: $table: expected id $expected, found '$id'" >&2
    exit 1
  fi
  if [[ -z "$text" ]]; then
    echo "make_recordings: $table: id $id has no text" >&2
    exit 1
  fi

  espeak-ng -v "$voice" -s "$speed" -w "$work/spoken.wav" "$text"
  # -D: no dither, so that every run gives the same samples.
  sox -D "$work/spoken.wav" "$work/trimmed.wav" norm -3 \
    silence 1 0.005 "$trim_threshold" reverse silence 1 0.005 "$trim_threshold" reverse

  len=$(soxi -D "$work/trimmed.wav")
  tempo=$(awk -v l="$len" -v a="$lead" -v b="$tail" -v m="$max_len" \
    'BEGIN { t = l / (m - a - b); if (t > 1) printf "%.4f", t; else print "" }')
  if [[ -n "$tempo" ]]; then
    sox -D "$work/trimmed.wav" "$work/fitted.wav" tempo -s "$tempo"
  else
    cp "$work/trimmed.wav" "$work/fitted.wav"
  fi

  len=$(soxi -D "$work/fitted.wav")
  rms=$(stat_of "$work/fitted.wav" "RMS lev dB")
  peak=$(stat_of "$work/fitted.wav" "Pk lev dB")
  gain=$(awk -v r="$rms" -v p="$peak" -v t="$rms_target" -v c="$peak_ceiling" \
    'BEGIN { g = t - r; if (p + g > c) g = c - p; printf "%.2f", g }')
  end_pad=$(awk -v l="$len" -v a="$lead" -v b="$tail" -v m="$min_len" \
    'BEGIN { e = b; if (l + a + e < m) e = m - l - a; printf "%.4f", e }')

  sox -D "$work/fitted.wav" -t raw -e signed-integer -b 16 -L "$work/samples.raw" \
    gain "$gain" rate -v 11025 channels 2 pad "$lead" "$end_pad"
  python3 "$root/tools/wavpack.py" --software "$software" \
    --min-seconds "$hard_min" --max-seconds "$hard_max" \
    "$work/samples.raw" "$out/$id.wav"

  printf '%s SOUND "sounds/%s.wav"\n' "$id" "$id" >>"$rc"
  expected=$((expected + 1))
done <"$table"

if [[ "$expected" != 474 ]]; then
  echo "make_recordings: $table ends before id 473 (next expected: $expected)" >&2
  exit 1
fi
cp "$rc" "$res/sounds.rc"
echo "make_recordings: wrote 174 recordings to ${out#"$root"/} and ${res#"$root"/}/sounds.rc"
