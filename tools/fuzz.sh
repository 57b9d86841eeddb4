#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang in build/fuzz/ (or $PIMO_FUZZ_DIR) and runs each for a
# bounded time, printing how many inputs each ran. Exits non-zero on any finding
# (crash, sanitizer report, failed check, an input running over 10 s, memory blow-up);
# the input that caused it is left in findings/ there.
# Says how far it is (see tools/progress.sh).
# Usage: tools/fuzz.sh [seconds-per-target] [target...]   (default: 20 s, all targets)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}
shift || true
build=${PIMO_FUZZ_DIR:-$root/build/fuzz}

# shellcheck source=SCRIPTDIR/progress.sh
. "$root/tools/progress.sh"

configure_step fuzz "$root/fuzz" "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
build_step fuzz "$build"

targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(resource_file dialog_template string_block icon_group wave_image)

mkdir -p "$build/findings"
failed=0
total=0
n=0
for t in "${targets[@]}"; do
  n=$((n + 1))
  say "fuzz: $n/${#targets[@]} fuzz_$t for $seconds s, about $(duration $(( (${#targets[@]} - n + 1) * seconds ))) left"
  corpus=$build/corpus/$t   # grows from run to run; the seeds are only read
  mkdir -p "$corpus"
  log=$build/fuzz_$t.log
  rc=0
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$build/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/findings/$t-" "$corpus" "$build/seeds/$t" >"$log" 2>&1 || rc=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  size=$(find "$corpus" -type f | wc -l)
  if [ "$rc" -ne 0 ]; then
    failed=1
    report "fuzz_$t: FINDING (exit $rc) after ${runs:-?} inputs; see $log and $build/findings/"
    grep -m5 -E 'ERROR|SUMMARY|runtime error|deadly signal|timeout' "$log" || true
  else
    report "fuzz_$t: ${runs:-?} inputs in ${seconds} s, no finding (corpus $size files)"
    total=$((total + ${runs:-0}))
  fi
done
report "fuzz: $total inputs in all"
exit $failed
