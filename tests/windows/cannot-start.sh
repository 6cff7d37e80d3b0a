#!/usr/bin/env bash
# figuras.exe from a folder it cannot start from: a message box of the system's says why, and
# once it is dismissed the program ends with exit code 1.
#   cannot-start.sh FOLDER WINE-ENV SCREENSHOT-DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
folder=$1 wine_env=$2 shots=$3
test_name="cannot start"
source "$here/wine-display.sh"

start_figuras "$folder"
first_window
box=$window
eval "$(xdotool getwindowgeometry --shell "$box")"
[ "$WIDTH" -lt 876 ] || fail "the window opened after all ($WIDTH x $HEIGHT)"
sleep 0.3
import -window root "$shots/zip-cannot-start.png"
grep -q 'platforms.qwindows.dll' "$work/figuras.log" || fail "the reason is not given"
xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key Return
ends_with 1
echo "ok: without its plug-ins, a message box says why, and exit code 1"
