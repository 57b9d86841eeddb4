#!/usr/bin/env bash
# Builds the whole project with AddressSanitizer and UndefinedBehaviorSanitizer
# (-DPIMO_SANITIZE=ON, gcc) in build/asan/ (or $PIMO_ASAN_DIR) and runs its tests there: any memory error,
# leak in our code or undefined behaviour fails the test that hit it.
# Leaks inside Qt, fontconfig and the X and sound client libraries are suppressed by
# fuzz/lsan.supp; nothing of ours is.
# Says how far the build and the test run are (see tools/progress.sh).
# Usage: tools/sanitize.sh [extra ctest arguments]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PIMO_ASAN_DIR:-$root/build/asan}

# shellcheck source=SCRIPTDIR/progress.sh
. "$root/tools/progress.sh"

configure_step sanitize "$root" "$build" -DPIMO_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
build_step sanitize "$build"

# Not run here:
# - sanitize_build and fuzz_layer: they would start this script or the fuzz build again;
# - the Windows build and its Wine runs: their programs are cross-built without the
#   sanitizers, so running them again here would test nothing new;
# - the screen-size runs and the Wayland run: they check window geometry and the
#   compositor's protocol, and at the sanitizers' pace their clicks can come before a
#   scaled dialog's second layout (at its first paint) has settled;
# - the web build and its browser tests: the site is built with Emscripten, without
#   the sanitizers, so running it again here would test nothing new;
# - the package's lintian check: it holds the programs to Debian's hardening flags,
#   which this build replaces with the sanitizers'.
exclude='^(sanitize_build|fuzz_layer|wine_.*|web_.*|e2e_screen_.*|e2e_wayland_main|e2e_pimo_lintian)$'
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0
export LSAN_OPTIONS=suppressions=$root/fuzz/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cd "$build"
count=$(ctest -N -E "$exclude" "$@" | sed -n 's/^Total Tests: //p')
expected=$(expected_test_seconds "$build" -E "$exclude" "$@")
say "sanitize: running ${count:-the} tests under the sanitizers${expected:+, about $(duration "$expected") by earlier runs}"
ctest --output-on-failure -E "$exclude" "$@" | test_progress sanitize "$expected"
