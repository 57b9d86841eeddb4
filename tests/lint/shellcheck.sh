#!/usr/bin/env bash
# Every shell script of the source tree through ShellCheck, with the settings of the
# tree's .shellcheckrc: each *.sh file and each file whose first line runs bash or sh.
# Any finding, of whatever severity, fails; without shellcheck the test is skipped
# (exit 77). Build folders (any holding a CMakeCache.txt) and .git are left out.
# Usage: tests/lint/shellcheck.sh SOURCE_DIR
set -euo pipefail
if ! command -v shellcheck >/dev/null; then
  echo "SKIP: shellcheck is missing (Debian package shellcheck; tools/install-deps.sh test installs it)" >&2
  exit 77
fi
cd "$1"
# find's arguments that list the tree's regular files, build folders and .git pruned.
tree=(. \( -name .git -o -name node_modules -o -type d -exec test -e '{}/CMakeCache.txt' \; \) -prune -o -type f)
mapfile -t scripts < <(
  {
    find "${tree[@]}" -name '*.sh' -print
    find "${tree[@]}" ! -name '*.sh' -exec awk \
      'FNR == 1 { if ($0 ~ /^#![ \t]*(\/usr)?\/bin\/(env[ \t]+)?(ba)?sh([ \t]|$)/) print FILENAME; nextfile }' {} +
  } | sed 's|^\./||' | LC_ALL=C sort
)
[ "${#scripts[@]}" -gt 0 ] || { echo "FAIL: no shell scripts found under $PWD" >&2; exit 1; }
rc=0
out=$(shellcheck -f gcc "${scripts[@]}") || rc=$?
echo "${#scripts[@]} scripts checked: ${scripts[*]}"
if [ "$rc" -ne 0 ] || [ -n "$out" ]; then
  printf '%s\n' "$out"
  echo "FAIL: $(printf '%s\n' "$out" | grep -c .) ShellCheck findings (shellcheck exited $rc)" >&2
  exit 1
fi
echo "ok: no ShellCheck findings"
