#!/usr/bin/env bash
# A private Wine for tests that drive the Windows programs, inside a private X server.
#
#   wine-session.sh STATE_DIR COMMAND [ARGS...]
#
# STATE_DIR keeps what is slow to make and safe to reuse between tests: the Wine prefix
# (made on first use, with the dialog fonts mapped to the IPA fonts in its registry)
# and a ja_JP.UTF-8 locale built with localedef (the system's locales stay as they
# are), and an openbox configuration without the window manager's Alt+Space and
# Alt+F4. COMMAND runs inside tests/fixtures/x-session.sh with these set:
#   WINE               the 64-bit loader
#   WINEPREFIX, LOCPATH, LANG=ja_JP.UTF-8
#   WINEDLLOVERRIDES   the crash dialog (winedbg), the menu and file-type writer into the
#                      user's home (winemenubuilder) and the .NET and HTML installers off
#   WINEDEBUG=-all
# With AFX_WINE_DPI set (e.g. 144 for 150 %), the prefix's screen DPI is that for the
# session; AFX_X_SCREEN sets the X server's screen (tests/fixtures/x-session.sh).
# Afterwards the prefix's wineserver is stopped. Exits 77 (skipped) when Wine or the
# locale sources are missing, else with COMMAND's status.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 STATE_DIR COMMAND [ARGS...]" >&2; exit 2; }
state=$1
shift
here=$(cd "$(dirname "$0")" && pwd)

export WINE=${WINE:-/usr/lib/wine/wine64}
wineserver=${WINESERVER:-/usr/lib/wine/wineserver64}
if [ ! -x "$WINE" ] || [ ! -x "$wineserver" ]; then
  echo "SKIP: wine64 is not installed (tools/install-deps.sh windows)" >&2
  exit 77
fi
[ -e /usr/share/i18n/locales/ja_JP ] || { echo "SKIP: the locales package is missing" >&2; exit 77; }

mkdir -p "$state"
state=$(cd "$state" && pwd)
export WINEPREFIX="$state/prefix"
export LOCPATH="$state/locale"
export LANG=ja_JP.UTF-8
unset LC_ALL LANGUAGE
export WINEDLLOVERRIDES="winedbg.exe=d;winemenubuilder.exe=d;mscoree=d;mshtml=d"
export WINEDEBUG=-all

if [ ! -e "$LOCPATH/ja_JP.UTF-8/LC_CTYPE" ]; then
  mkdir -p "$LOCPATH"
  localedef -i ja_JP -f UTF-8 "$LOCPATH/ja_JP.UTF-8" || [ -e "$LOCPATH/ja_JP.UTF-8/LC_CTYPE" ]
fi

stop_wineserver() { "$wineserver" -k >/dev/null 2>&1 || true; }

if [ ! -e "$WINEPREFIX/.afx-ready" ]; then
  rm -rf "$WINEPREFIX" "$state/dpi"
  # No display while the prefix is made: nothing shows and nothing waits for one.
  DISPLAY= "$WINE" wineboot --init >"$state/wineboot.log" 2>&1 || { cat "$state/wineboot.log" >&2; exit 2; }
  # The dialogs ask for the platform's Japanese fonts by name.
  reg="$state/fonts.reg"
  {
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
    for face in 'ＭＳ 明朝' 'MS Mincho'; do printf '"%s"="IPAMincho"\r\n' "$face"; done
    for face in 'ＭＳ Ｐ明朝' 'MS PMincho'; do printf '"%s"="IPAPMincho"\r\n' "$face"; done
    for face in 'ＭＳ ゴシック' 'MS Gothic'; do printf '"%s"="IPAGothic"\r\n' "$face"; done
    for face in 'ＭＳ Ｐゴシック' 'MS PGothic' 'MS UI Gothic'; do printf '"%s"="IPAPGothic"\r\n' "$face"; done
  } | iconv -f UTF-8 -t UTF-16 >"$reg"
  DISPLAY= "$WINE" regedit /S "$(echo "Z:$reg" | tr / '\\')" >>"$state/wineboot.log" 2>&1
  "$wineserver" -w
  touch "$WINEPREFIX/.afx-ready"
fi

# The screen's DPI as the prefix's users see it (Wine's LogPixels), 96 unless
# AFX_WINE_DPI names another: 144 is a screen at 150 %. Written only when it changes.
dpi=${AFX_WINE_DPI:-96}
if [ "$(cat "$state/dpi" 2>/dev/null || echo 96)" != "$dpi" ]; then
  for key in 'HKCU\Control Panel\Desktop' 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
    DISPLAY= "$WINE" reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >>"$state/wineboot.log" 2>&1
  done
  "$wineserver" -w
  echo "$dpi" >"$state/dpi"
fi

# The window manager as in the other end-to-end tests, less its own Alt+Space and
# Alt+F4: on Windows those keys belong to the program's system menu.
if [ ! -e "$state/config/openbox/rc.xml" ]; then
  mkdir -p "$state/config/openbox"
  python3 - /etc/xdg/openbox/rc.xml "$state/config/openbox/rc.xml" <<'PY'
import re, sys
text = open(sys.argv[1], encoding="utf-8").read()
text = re.sub(r'<keybind key="A-(space|F4)">.*?</keybind>', "", text, flags=re.S)
open(sys.argv[2], "w", encoding="utf-8").write(text)
PY
fi
export AFX_OPENBOX_RC="$state/config/openbox/rc.xml"

trap stop_wineserver EXIT
export WINESERVER="$wineserver"
# The wineserver ends inside the X session, before its display goes away.
status=0
bash "$here/../fixtures/x-session.sh" run \
  bash -c 'status=0; "$@" || status=$?; "$WINESERVER" -k >/dev/null 2>&1 || true; exit $status' wine-session "$@" ||
  status=$?
exit "$status"
