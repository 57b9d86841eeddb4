#!/usr/bin/env bash
# The Debian package "pimo" as a user's system would get it: built by CPack from the
# build folder, its control fields and file list checked, unpacked into a scratch root
# (never installed system-wide), its menu entries and AppStream metadata validated,
# its icons and font aliases checked, and the unpacked pimo started through its bin/
# link: it opens, starts the pimox beside it, and ends with 0 on Escape.
#
#   x-session.sh run bash package.sh BUILD_DIR
set -euo pipefail
. "$(dirname "$0")/lib.sh"
build=$(cd "$1" && pwd)
work=$(mktemp -d)
sheet_pid=
cleanup() {
  if [ -n "$sheet_pid" ]; then kill "$sheet_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
for tool in cpack dpkg-deb desktop-file-validate appstreamcli fc-match; do
  command -v "$tool" >/dev/null || fail "$tool missing (tools/install-deps.sh test)"
done

# --- the package
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(find "$work/out" -maxdepth 1 -name 'pimo_*_*.deb' | sort | head -n 1)
[ -n "$deb" ] || fail "no pimo_*.deb in $(ls "$work/out")"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = pimo ] || fail "Package: $(field Package)"
[ "$(field Version)" = 1.0.0.1 ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
depends=$(field Depends)
for need in libqt6widgets6 libqt6gui6 libqt6core6 libpulse0 libasound2 \
            fonts-ipafont-mincho fonts-ipafont-gothic fontconfig; do
  grep -Eq "(^|, )$need( |,|$)" <<<"$depends" || fail "Depends lacks $need: $depends"
done
# Run-time only: shared libraries, the fonts and fontconfig; no -dev package or tool.
while read -r dep; do
  name=${dep%% *}
  case $name in
    *-dev | *-dev-bin | cmake | g++* | gcc* | make | binutils* | python3* | qt6-base-dev*)
      fail "build-time dependency $name" ;;
    lib* | fonts-ipafont-mincho | fonts-ipafont-gothic | fontconfig) ;;
    *) fail "unexpected dependency $name" ;;
  esac
done < <(tr ',' '\n' <<<"$depends" | sed 's/^ *//')
ok "control fields: pimo 1.0.0.1, Depends: $depends"

dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's#^\./#/#' | sort >"$work/files"
for f in /usr/lib/pimo/pimo /usr/lib/pimo/pimox /usr/bin/pimo /usr/bin/pimox \
         /usr/share/applications/pimo.desktop /usr/share/applications/pimox.desktop \
         /usr/share/fontconfig/conf.avail/65-pimo-ms-fonts.conf /etc/fonts/conf.d/65-pimo-ms-fonts.conf; do
  grep -qx "$f" "$work/files" || fail "package lacks $f"
done
for size in 16 32 48 64 128 256; do
  for prog in pimo pimox; do
    grep -qx "/usr/share/icons/hicolor/${size}x${size}/apps/$prog.png" "$work/files" \
      || fail "package lacks the $size px icon of $prog"
  done
done
[ "$(grep -c '^/usr/share/metainfo/.*\.metainfo\.xml$' "$work/files")" = 2 ] || fail "expected two metainfo files"
# Nothing of the build or the tests comes along.
! grep -Eq '\.(a|o|h|cpp|cmake|rc|res|wav)$|/tst_|/bench|/include/' "$work/files" \
  || fail "stray files: $(grep -E '\.(a|o|h|cpp|cmake|rc|res|wav)$|/tst_|/bench|/include/' "$work/files" | head -3)"
ok "file list: programs side by side in /usr/lib/pimo, links in /usr/bin, menu, icons, metadata, fonts"

# --- unpacked into a scratch root
root=$work/root
dpkg-deb -x "$deb" "$root"
for prog in pimo pimox; do
  [ "$(readlink "$root/usr/bin/$prog")" = "../lib/pimo/$prog" ] || fail "bin/$prog -> $(readlink "$root/usr/bin/$prog")"
  [ -x "$root/usr/bin/$prog" ] || fail "bin/$prog does not lead to a program"
done
desktop-file-validate "$root"/usr/share/applications/*.desktop || fail "desktop-file-validate"
for prog in pimo pimox; do
  entry=$root/usr/share/applications/$prog.desktop
  { grep -qx "Exec=$prog" "$entry" && grep -qx "Icon=$prog" "$entry"; } || fail "$prog.desktop: Exec/Icon"
  grep -qx 'Categories=Education;.*' "$entry" || fail "$prog.desktop: not in Education"
  grep -q '^Name\[en\]=.' "$entry" || fail "$prog.desktop: no English name"
  grep '^Comment=' "$entry" | grep -qF '九九' || fail "$prog.desktop: comment not Japanese"
done
grep -qx 'Name=九九 音声ドリル' "$root/usr/share/applications/pimo.desktop" || fail "pimo.desktop: Name"
grep -qx 'Name=九九 練習問題' "$root/usr/share/applications/pimox.desktop" || fail "pimox.desktop: Name"
ok "menu entries valid: 九九 音声ドリル, 九九 練習問題 in Education"

appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml >"$work/as.log" 2>&1 \
  || { cat "$work/as.log" >&2; fail "appstreamcli validate"; }
# The publisher's addresses (cmake/Install.cmake) appear where they are set, and
# nothing stands in for them where they are not.
screenshots=$(sed -n 's/^PIMO_SCREENSHOT_BASE_URL:STRING=//p' "$build/CMakeCache.txt")
homepage=$(sed -n 's/^PIMO_HOMEPAGE:STRING=//p' "$build/CMakeCache.txt")
for prog in pimo pimox; do
  meta=$(ls "$root"/usr/share/metainfo/*."$prog".metainfo.xml)
  grep -q "<launchable type=\"desktop-id\">$prog.desktop</launchable>" "$meta" || fail "$meta: launchable"
  grep -q "<release version=\"$(field Version)\" date=\"[0-9-]*\"/>" "$meta" || fail "$meta: no release $(field Version)"
  if [ -n "$screenshots" ]; then
    grep -qF "<image>$screenshots/$prog.png</image>" "$meta" || fail "$meta: no screenshot $screenshots/$prog.png"
  else
    ! grep -q '<screenshots>' "$meta" || fail "$meta: screenshots without PIMO_SCREENSHOT_BASE_URL"
  fi
  if [ -n "$homepage" ]; then
    grep -qF "<url type=\"homepage\">$homepage</url>" "$meta" || fail "$meta: no homepage $homepage"
  else
    ! grep -q '<url ' "$meta" || fail "$meta: a url without PIMO_HOMEPAGE"
  fi
done
[ "$(field Homepage 2>/dev/null)" = "$homepage" ] || fail "Homepage: '$(field Homepage 2>/dev/null)', PIMO_HOMEPAGE '$homepage'"
ok "AppStream metadata valid, with launchables, release $(field Version) and the publisher's addresses where set"

# The icons are PNGs of their size: the programs' own icon resource up to 48 px, the same
# artwork drawn larger above.
/usr/bin/python3 - "$root" <<'PY' || fail "icons"
import struct, sys
root = sys.argv[1]
for size in (16, 32, 48, 64, 128, 256):
    for prog in ("pimo", "pimox"):
        data = open(f"{root}/usr/share/icons/hicolor/{size}x{size}/apps/{prog}.png", "rb").read()
        assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{prog} {size}: not a PNG"
        w, h, depth, colour = struct.unpack(">IIBB", data[16:26])
        assert (w, h) == (size, size), f"{prog} {size}: {w}x{h}"
        assert colour == 6, f"{prog} {size}: no alpha channel"
PY
ok "icons 16 to 256 px with transparency"

# The font aliases, read the way the system's fontconfig reads them.
link=$(readlink "$root/etc/fonts/conf.d/65-pimo-ms-fonts.conf")
[ "$link" = /usr/share/fontconfig/conf.avail/65-pimo-ms-fonts.conf ] || fail "conf.d link -> $link"
cat >"$work/fonts.conf" <<XML
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <include>$root$link</include>
  <cachedir>$work/fc-cache</cachedir>
</fontconfig>
XML
# fontconfig names a family in the locale's language first (IPA明朝 where LANG is
# ja_JP.UTF-8): the names are compared untranslated.
while IFS='|' read -r face want; do
  got=$(FONTCONFIG_FILE=$work/fonts.conf LC_ALL=C.UTF-8 fc-match -f '%{family[0]}' "$face")
  [ "$got" = "$want" ] || fail "fontconfig: '$face' -> '$got', want '$want'"
done <<'FACES'
ＭＳ 明朝|IPAMincho
MS Mincho|IPAMincho
ＭＳ Ｐ明朝|IPAPMincho
ＭＳ ゴシック|IPAGothic
MS Gothic|IPAGothic
ＭＳ Ｐゴシック|IPAPGothic
MS UI Gothic|IPAPGothic
FACES
ok "font aliases: the dialogs' faces map to the IPA fonts"

# --- the unpacked programs run, and the drill finds the sheet beside it
export QT_QPA_PLATFORM=xcb PULSE_SERVER=unix:/nonexistent
cd "$work"
PATH=/usr/bin:/bin "$root/usr/bin/pimo" &
pid=$!
win=$(wait_window --pid "$pid" '^マウスと音声で九九をマスターしよう。$') || fail "the unpacked pimo shows no window"
xprop -id "$win" WM_CLASS | grep -q '"pimo"' || fail "WM_CLASS $(xprop -id "$win" WM_CLASS) does not match StartupWMClass=pimo"
focus_window "$win" || fail "no focus on the unpacked pimo"
xdotool key shift+Tab space  # the launch button, "九九練習問題", is the last tab stop
sheet=$(wait_window '^九九練習問題$') || fail "the unpacked pimo started no pimox"
sheet_pid=$(x_cardinal "$sheet" _NET_WM_PID)
{ [ -n "$sheet_pid" ] && [ "$(readlink "/proc/$sheet_pid/exe")" = "$root/usr/lib/pimo/pimox" ]; } \
  || fail "the sheet that started is not $root/usr/lib/pimo/pimox"
focus_window "$win" || fail "no focus on the unpacked pimo"
xdotool key Escape
wait_exit "$pid" 10 || fail "the unpacked pimo did not end on Escape"
[ "$EXIT_CODE" = 0 ] || fail "the unpacked pimo ended with $EXIT_CODE"
ok "the unpacked pimo opens, starts the pimox beside it, and ends with 0 on Escape"

# --- cmake --install into a prefix of its own gives the same layout
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 \
  || { cat "$work/install.log" >&2; fail "cmake --install"; }
[ "$(readlink -f "$work/prefix/bin/pimo")" = "$work/prefix/lib/pimo/pimo" ] || fail "prefix: bin/pimo"
[ -x "$work/prefix/lib/pimo/pimox" ] || fail "prefix: no pimox beside pimo"
# fontconfig reads no conf.d below another prefix: the file is there for an
# administrator to enable, and nothing pretends to enable it.
[ -f "$work/prefix/share/fontconfig/conf.avail/65-pimo-ms-fonts.conf" ] || fail "prefix: no font alias file"
[ ! -e "$work/prefix/etc" ] || fail "prefix: an etc/ that fontconfig never reads: $(find "$work/prefix/etc")"
ok "cmake --install --prefix: programs side by side, links, the font alias file without a conf.d link"
passed_line
