#!/usr/bin/env bash
# figuras.exe from a folder it cannot start from: a message box of the system's says why, and
# once it is dismissed the program ends with exit code 1.
#   cannot-start.sh FOLDER WINE-ENV SCREENSHOT-DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
folder=$1 wine_env=$2 shots=$3
fail() {
    echo "FAIL: cannot start: $*" >&2
    [ -s "$work/figuras.log" ] && sed 's/^/figuras: /' "$work/figuras.log" >&2
    exit 1
}
source "$here/../e2e/own-display.sh"
# shellcheck disable=SC1090
source "$wine_env"
export WINEPREFIX WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d"
bash "$here/prepare-wine-prefix.sh" "$WINEPREFIX"
source "$here/private-prefix.sh"
openbox >"$work/openbox.log" 2>&1 &
openbox_pid=$!
trap 'kill $openbox_pid 2>/dev/null || true; end_private_prefix; end_own_display' EXIT

(cd "$folder" && exec env -u WINEPATH wine figuras.exe) >"$work/figuras.log" 2>&1 &
figuras_pid=$!
box=''
for _ in $(seq 300); do
    box=$(xdotool search --onlyvisible --name '^Figuras$' 2>/dev/null | head -n 1 || true)
    [ -n "$box" ] && break
    kill -0 "$figuras_pid" 2>/dev/null || fail "the program ended without a message box"
    sleep 0.1
done
[ -n "$box" ] || fail "no message box"
eval "$(xdotool getwindowgeometry --shell "$box")"
[ "$WIDTH" -lt 876 ] || fail "the window opened after all ($WIDTH x $HEIGHT)"
sleep 0.3
import -window root "$shots/zip-cannot-start.png"
grep -q 'platforms.qwindows.dll' "$work/figuras.log" || fail "the reason is not given"
xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key Return
for _ in $(seq 100); do kill -0 "$figuras_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$figuras_pid" 2>/dev/null && fail "the program did not end after the message box"
status=0
wait "$figuras_pid" || status=$?
figuras_pid=''
[ "$status" -eq 1 ] || fail "the program ended with exit code $status"
echo "ok: without its plug-ins, a message box says why, and exit code 1"
