#!/usr/bin/env bash
# Runs the test command (tools/test.sh) the way it runs on a Japanese family's or a
# contributor's Debian 12 desktop: with what such a desktop has installed besides what
# the test command installs (the colour emoji font, Noto CJK, PipeWire with its
# PulseAudio service, fcitx5 with mozc and its Qt 6 frontend, Orca, the ja_JP.UTF-8
# locale), inside a running desktop session whose variables the tests inherit: a
# display, a session bus, PipeWire serving the PulseAudio protocol, the fcitx5 input
# method (QT_IM_MODULE, XMODIFIERS, GTK_IM_MODULE), the screen reader, LANG=ja_JP.UTF-8.
# No test may reach any of it: each result must be what it is on a fresh machine.
#
#   tools/desktop-profile.sh [extra tools/test.sh arguments]     (as root)
#
# Installs the packages with their recommendations, as a desktop's installer does. The
# session's programs are stopped afterwards; the packages stay.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "desktop-profile: run as root (it installs packages)" >&2; exit 3; }
export DEBIAN_FRONTEND=noninteractive
apt-get -o DPkg::Lock::Timeout=600 update -qq
apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
  fonts-noto-color-emoji fonts-noto-cjk pipewire pipewire-pulse wireplumber \
  fcitx5 fcitx5-mozc fcitx5-frontend-qt6 orca speech-dispatcher locales dbus dbus-x11 xvfb
if ! locale -a | grep -qi '^ja_JP\.utf-\?8$'; then
  sed -i 's/^# *\(ja_JP\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^ja_JP\.UTF-8 UTF-8' /etc/locale.gen || echo 'ja_JP.UTF-8 UTF-8' >>/etc/locale.gen
  locale-gen >/dev/null
fi

session=$(mktemp -d "${TMPDIR:-/tmp}/desktop-profile.XXXXXX")
chmod 700 "$session"
cat >"$session/session.sh" <<'SESSION'
set -euo pipefail
pids=()
stop() { kill "${pids[@]}" 2>/dev/null || true; wait 2>/dev/null || true; }
trap stop EXIT
: >"$XDG_RUNTIME_DIR/display"
Xvfb -displayfd 3 -noreset -screen 0 1920x1080x24 -nolisten tcp 3>"$XDG_RUNTIME_DIR/display" \
  >"$XDG_RUNTIME_DIR/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 300); do [ -s "$XDG_RUNTIME_DIR/display" ] && break; sleep 0.1; done
DISPLAY=:$(tr -dc 0-9 <"$XDG_RUNTIME_DIR/display")
export DISPLAY
pipewire >"$XDG_RUNTIME_DIR/pipewire.log" 2>&1 & pids+=($!)
wireplumber >"$XDG_RUNTIME_DIR/wireplumber.log" 2>&1 & pids+=($!)
pipewire-pulse >"$XDG_RUNTIME_DIR/pipewire-pulse.log" 2>&1 & pids+=($!)
fcitx5 --replace >"$XDG_RUNTIME_DIR/fcitx5.log" 2>&1 & pids+=($!)
orca --replace >"$XDG_RUNTIME_DIR/orca.log" 2>&1 & pids+=($!)
sleep 5
echo "desktop-profile: session up on DISPLAY=$DISPLAY; running: $(ps -o comm= -p "$(IFS=,; echo "${pids[*]}")" | tr '\n' ' ')"
pactl info 2>/dev/null | grep -E '^Server Name' || echo "desktop-profile: no PulseAudio-protocol server answers"
export LANG=ja_JP.UTF-8 QT_IM_MODULE=fcitx XMODIFIERS=@im=fcitx GTK_IM_MODULE=fcitx QT_ACCESSIBILITY=1
bash tools/test.sh "$@"
SESSION
status=0
XDG_RUNTIME_DIR=$session dbus-run-session -- bash "$session/session.sh" "$@" || status=$?
rm -rf "$session"
exit "$status"
