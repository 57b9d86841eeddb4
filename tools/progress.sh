# shellcheck shell=bash
# Progress lines for the long steps of the build and test scripts; sourced by them.
#
# A line goes to the descriptor named by PIMO_PROGRESS_FD when it is open (tools/test.sh
# opens one, so that scripts run as ctest tests can be followed while ctest holds their
# output back), otherwise to stdout. Each step says what it does, how far along it is
# and, where an earlier run or the step's own pace tells, roughly how long is left.

progress_fd=1
if [ -n "${PIMO_PROGRESS_FD:-}" ] && { : >&"$PIMO_PROGRESS_FD"; } 2>/dev/null; then
  progress_fd=$PIMO_PROGRESS_FD
fi

# say TEXT...: one progress line.
say() { printf '%s\n' "$*" >&"$progress_fd"; }

# report TEXT...: a result line: on stdout, and as progress too when that goes elsewhere.
report() {
  printf '%s\n' "$*"
  [ "$progress_fd" = 1 ] || say "$@"
}

# duration SECONDS: "42 s" or "3 min 05 s".
duration() {
  local s=$1
  if [ "$s" -lt 60 ]; then printf '%d s' "$s"; else printf '%d min %02d s' $((s / 60)) $((s % 60)); fi
}

# configure_step LABEL SOURCE BUILD [CMAKE ARGS...]: configures quietly, naming the step;
# on failure cmake's output is shown.
configure_step() {
  local label=$1 src=$2 dir=$3 log rc=0 start=$SECONDS
  shift 3
  log=$(mktemp)
  say "$label: configuring $dir (cmake)"
  cmake -S "$src" -B "$dir" "$@" >"$log" 2>&1 || rc=$?
  if [ "$rc" -ne 0 ]; then
    cat "$log" >&2
    rm -f "$log"
    say "$label: configuring $dir failed (exit $rc); cmake's output is above"
    return "$rc"
  fi
  ! grep -q 'CMake Warning' "$log" || cat "$log" >&"$progress_fd"
  rm -f "$log"
  say "$label: configured in $(duration $((SECONDS - start)))"
}

# build_progress LABEL < the output of cmake --build (Makefiles): passes every line that
# is not one of make's progress lines on to stdout (errors, warnings, which are also
# said), and says at each tenth of the way what is being built, with the time so far
# and, from the pace until then, roughly how long is left.
build_progress() {
  local label=$1 line pct step=-1 start=$SECONDS what elapsed left
  while IFS= read -r line; do
    if [[ $line =~ ^\[\ *([0-9]+)%\]\ (.*)$ ]]; then
      pct=${BASH_REMATCH[1]}
      what=${BASH_REMATCH[2]}
      [ $((pct / 10)) -gt "$step" ] || continue
      step=$((pct / 10))
      elapsed=$((SECONDS - start))
      if [ "$pct" -ge 100 ]; then
        say "$label: 100% built in $(duration "$elapsed")"
      elif [ "$pct" -ge 5 ] && [ "$elapsed" -ge 5 ]; then
        left=$((elapsed * (100 - pct) / pct))
        say "$label: ${pct}% built, $(duration "$elapsed") so far, about $(duration "$left") left; ${what}"
      else
        say "$label: ${pct}% built; ${what}"
      fi
    elif [[ $line != "Consolidate compiler generated dependencies of target "* ]]; then
      printf '%s\n' "$line"
      [[ $line != *"warning:"* ]] || [ "$progress_fd" = 1 ] || say "$label: $line"
    fi
  done
}

# build_step LABEL BUILD [cmake --build ARGS...]: builds through build_progress, with
# $JOBS parallel jobs (all cores when unset), as the other build scripts take it; the
# build's exit status is kept (with pipefail).
build_step() {
  local label=$1 dir=$2 jobs=${JOBS:-$(nproc)}
  shift 2
  say "$label: building in $dir with $jobs jobs"
  cmake --build "$dir" -j"$jobs" "$@" 2>&1 | build_progress "$label"
}

# expected_test_seconds BUILD [CTEST ARGS...]: the sum of ctest's recorded average times
# (from its earlier runs in BUILD) of the tests that CTEST ARGS select, or nothing when
# there are none.
expected_test_seconds() {
  local dir=$1 cost=$1/Testing/Temporary/CTestCostData.txt
  shift
  [ -s "$cost" ] || return 0
  (cd "$dir" && ctest -N "$@") | sed -n 's/^ *Test *#[0-9]*: //p' |
    awk 'NR == FNR { want[$1] = 1; next }
         $1 == "---" { exit }
         NF == 3 && ($1 in want) { t += $3 }
         END { if (t > 0) printf "%d\n", t }' - "$cost"
}

# test_progress LABEL [EXPECTED SECONDS] < ctest's output: passes it on to stdout and
# says after each test how far the run is, with the time left when earlier runs tell.
test_progress() {
  local label=$1 expected=${2:-} line start=$SECONDS elapsed left
  while IFS= read -r line; do
    printf '%s\n' "$line"
    [[ $line =~ ^\ *([0-9]+/[0-9]+)\ Test\ +#[0-9]+:\ +([^ ]+)\ .*(Passed|Failed|\*\*\*[A-Za-z]+|Not\ Run|Skipped|Timeout).*\ ([0-9.]+)\ sec ]] || continue
    elapsed=$((SECONDS - start))
    left=
    if [ -n "$expected" ] && [ "$expected" -gt "$elapsed" ]; then left=", about $(duration $((expected - elapsed))) left"; fi
    say "$label: test ${BASH_REMATCH[1]} ${BASH_REMATCH[2]}: ${BASH_REMATCH[3]} (${BASH_REMATCH[4]} s), $(duration "$elapsed") so far${left}"
  done
}
