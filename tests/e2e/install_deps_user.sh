#!/usr/bin/env bash
# tools/install-deps.sh run by a user who is not root, with packages missing: it names
# them in one line, says that installing them needs root (or sudo), never calls apt-get,
# and ends with its own exit code 3. Stand-ins for dpkg-query (nothing is installed),
# apt-get and sudo make the case on any machine; as root the script runs as nobody.
# Usage: install_deps_user.sh <tools/install-deps.sh>
set -euo pipefail
. "$(dirname "$0")/lib.sh"
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" "$work/calls"
chmod 755 "$work" "$work/bin"
chmod 777 "$work/calls"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
for tool in apt-get sudo; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/calls/log"\nexit 1\n' "$tool" "$work" >"$work/bin/$tool"
done
chmod 755 "$work/bin"/*
# A copy, which the user can read wherever the checkout lies.
cp "$script" "$work/install-deps.sh"
chmod 755 "$work/install-deps.sh"
as_user=()
[ "$(id -u)" != 0 ] || as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)

for what in run test; do
  code=0
  "${as_user[@]}" env PATH="$work/bin:$PATH" HOME="$work" bash "$work/install-deps.sh" "$what" >"$work/out" 2>&1 </dev/null || code=$?
  [ "$code" = 3 ] || fail "$what: exit code $code, not 3: $(cat "$work/out")"
  [ "$(wc -l <"$work/out")" = 1 ] || fail "$what: not one line: $(cat "$work/out")"
  for need in "missing packages:" "qt6-base-dev" "qt6-wayland" "needs root" "sudo" "install-deps.sh $what"; do
    grep -qF -- "$need" "$work/out" || fail "$what: the message lacks '$need': $(cat "$work/out")"
  done
  [ "$what" = run ] || grep -qF xvfb "$work/out" || fail "test: xvfb not named: $(cat "$work/out")"
  [ ! -e "$work/calls/log" ] || fail "$what: called $(cat "$work/calls/log")"
  ok "$what: $(cat "$work/out")"
done
passed_line
