#!/usr/bin/env bash
# The real program as a screen reader meets it, on an X server of its own with a window manager,
# a session bus and the accessibility bus: once the window for the back of a room is closed, the
# program is known to have lost it, and only the dialog is left among its windows.
#   screen-reader.sh FIGURAS SEND-CLOSE
set -euo pipefail

figuras=$1 send_close=$2
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec dbus-run-session -- bash "$0" "$@"
fi
# A failure shows what the screen reader said too.
on_failure() { [ -s "$work/reader.log" ] && sed 's/^/reader: /' "$work/reader.log" >&2; }
source "$here/own-display.sh"
start_window_manager
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
bus_pid=$!
trap 'kill "$bus_pid" 2>/dev/null || true; end_own_display' EXIT

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$figuras" >"$work/figuras.log" 2>&1 &
figuras_pid=$!
find_window() { # title
    local found=''
    for _ in $(seq 200); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        [ -n "$found" ] && break
        sleep 0.1
    done
    echo "$found"
}
dialog=$(find_window '^Figuras$')
[ -n "$dialog" ] || fail "the window did not appear"

/usr/bin/python3 "$here/screen-reader.py" 6 >"$work/reader.log" 2>&1 &
reader_pid=$!
for _ in $(seq 100); do grep -q '^ready$' "$work/reader.log" && break; sleep 0.1; done
grep -q '^ready$' "$work/reader.log" || fail "the screen reader did not start"

xdotool windowactivate --sync "$dialog" key F11
room=$(find_window '^Figuras: vista')
[ -n "$room" ] || fail "F11 opened no window for the back of a room"
sleep 1
"$send_close" "$room"
wait "$reader_pid" || fail "the screen reader ended badly"
grep -q '^removed$' "$work/reader.log" ||
    fail "the screen reader was not told the window for the back of a room is gone"
[ "$(grep '^window ' "$work/reader.log")" = "window Figuras showing" ] ||
    fail "the program's windows, as the screen reader has them: $(grep '^window ' "$work/reader.log")"
kill -0 "$figuras_pid" 2>/dev/null || fail "the program ended with the room's window"
echo "ok: the window for the back of a room, closed, is gone for a screen reader too"
