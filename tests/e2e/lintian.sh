#!/usr/bin/env bash
# The Debian package as Debian's own checker sees it: lintian, informational and
# pedantic tags included (the hardening tags are informational), on the .deb that
# CPack makes from the build folder. Every error, warning, informational and pedantic
# tag fails the test, with one exception that only a publisher can fix: while the
# maintainer is the build's placeholder (PIMO_MAINTAINER in cmake/PublisherSettings.cmake), its
# address is bogus-mail-host. The package's manual pages, changelog and hardened
# programs are checked through lintian's own tags.
#
#   lintian.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
. "$(dirname "$0")/lib.sh"
for tool in cpack lintian dpkg-deb; do
  command -v "$tool" >/dev/null || fail "$tool missing (tools/install-deps.sh test)"
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(find "$work/out" -maxdepth 1 -name 'pimo_*_*.deb' | sort | head -n 1)
[ -n "$deb" ] || fail "no pimo_*.deb in $(ls "$work/out")"

maintainer=$(dpkg-deb -f "$deb" Maintainer)
placeholder=$(sed -n 's/^PIMO_MAINTAINER:STRING=//p' "$build/CMakeCache.txt")
allowed='^$'
if [ "$maintainer" = "pimo maintainers <pimo@localhost>" ]; then
  # The package's Maintainer field and the changelog's author are both that address.
  allowed='^E: pimo: bogus-mail-host(-in-debian-changelog)? (Maintainer )?pimo@localhost'
  echo "note: the maintainer is the placeholder '$maintainer' (PIMO_MAINTAINER, cmake/PublisherSettings.cmake): bogus-mail-host is expected"
fi
[ -z "$placeholder" ] || [ "$maintainer" = "$placeholder" ] || fail "Maintainer '$maintainer' is not PIMO_MAINTAINER '$placeholder'"

# With --fail-on none lintian fails only when it could not check the package; the
# tags decide.
lintian --display-info --pedantic --tag-display-limit 0 --fail-on none "$deb" >"$work/lintian.log" 2>&1 \
  || { cat "$work/lintian.log" >&2; fail "lintian could not check the package"; }
cat "$work/lintian.log"
bad=$(grep -E '^[EWIP]: ' "$work/lintian.log" | grep -Ev "$allowed" || true)
[ -z "$bad" ] || fail "lintian reports:
$bad"
ok "lintian --display-info --pedantic on $(basename "$deb"): no error, warning, informational or pedantic tag$([ "$allowed" = '^$' ] || echo " but the placeholder maintainer address")"

# What the tags above stand for, read from the package itself.
dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's#^\./#/#' >"$work/files"
for f in /usr/share/man/man1/pimo.1.gz /usr/share/man/man1/pimox.1.gz /usr/share/doc/pimo/changelog.gz \
         /usr/share/doc/pimo/copyright; do
  grep -qx "$f" "$work/files" || fail "the package lacks $f"
done
dpkg-deb -x "$deb" "$work/root"
version=$(dpkg-deb -f "$deb" Version)
head -n 1 < <(gzip -dc "$work/root/usr/share/doc/pimo/changelog.gz") | grep -q "^pimo ($version) " \
  || fail "the changelog's last entry is not version $version"
ok "manual pages for pimo and pimox, the changelog of $version and the copyright are in the package"
passed_line
