#!/usr/bin/env bash
# Makes a Wine prefix once (several tests may ask at the same moment): a 64-bit Windows as it comes,
# whose font folder has Wine's own fonts (Tahoma, Wine's MS Sans Serif), which Debian's Wine keeps
# in a folder Wine itself does not look in, and whose text is smoothed (ClearType), as Windows
# does unless told otherwise.
set -euo pipefail
prefix="$1"
[ -f "$prefix/.figuras-ready" ] && exit 0
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
[ -f "$prefix/.figuras-ready" ] && exit 0
export WINEPREFIX="$prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
wineboot --init >/dev/null 2>&1
wineserver --wait
if [ -d /usr/share/wine/fonts ]; then
    cp -n /usr/share/wine/fonts/*.ttf "$prefix/drive_c/windows/Fonts/" 2>/dev/null || true
fi
wine reg add 'HKCU\Control Panel\Desktop' /v FontSmoothing /t REG_SZ /d 2 /f >/dev/null 2>&1
wine reg add 'HKCU\Control Panel\Desktop' /v FontSmoothingType /t REG_DWORD /d 2 /f >/dev/null 2>&1
wineserver --wait
touch "$prefix/.figuras-ready"
