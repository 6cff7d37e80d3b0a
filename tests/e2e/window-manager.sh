#!/usr/bin/env bash
# The real program under a real window manager (openbox) on an X server of its own: the frame it
# asks for, what the window manager then offers, and what happens when the window manager is
# asked to maximise, minimise or put full screen the window and its error box. Each time the
# window must come back as it was, picture and all; closing it ends the program with exit code 0.
#   window-manager.sh FIGURAS SEND-CLOSE RENDER-REFERENCE SCREENSHOT-DIR
set -euo pipefail

figuras=$1 send_close=$2 render_reference=$3 shots=$4
mkdir -p "$shots"
rm -f "$shots"/wm-*.png
source "$(dirname "$0")/own-display.sh"
source "$(dirname "$0")/picture-on-screen.sh"

start_window_manager

"$figuras" >"$work/figuras.log" 2>&1 &
figuras_pid=$!
window=''
for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name '^Figuras$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "the window did not appear"

# The place of the picture on the screen, wherever the window manager put the window.
picture_origin() {
    local info
    info=$(xwininfo -id "$window")
    px=$(($(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info") + 228))
    py=$(($(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info") + 6))
}

expect_picture() { # step, figures...
    draw_expected "$@"
    wait_for_picture "$1" "wm-$1" picture_origin
}

# What the window asks of the window manager, and what the window manager makes of it.
expect_frame() { # name, window id
    local name=$1 id=$2
    local motif
    motif=$(xprop -id "$id" _MOTIF_WM_HINTS)
    # Functions move and close only; decorations border, title and menu, no resize handles.
    [[ "$motif" == *"= 0x3, 0x24, 0x1a, 0x0, 0x0" ]] || fail "$name: $motif"
    xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG ||
        fail "$name: not a dialog: $(xprop -id "$id" _NET_WM_WINDOW_TYPE)"
    local actions
    actions=$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS)
    [[ "$actions" == *" = "* ]] || fail "$name: the window manager says nothing it allows: $actions"
    for refused in MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
        [[ "$actions" != *"_NET_WM_ACTION_$refused"* ]] || fail "$name allows $refused: $actions"
    done
    echo "ok: $name's frame ($motif; ${actions#*= })"
}

# Waits until the window is shown in its normal state again.
expect_normal() { # what was asked, window id
    local asked=$1 id=$2 state=''
    for _ in $(seq 100); do
        state="$(xprop -id "$id" _NET_WM_STATE WM_STATE 2>/dev/null | tr '\n' ' ')"
        if [[ "$state" != *_NET_WM_STATE_MAXIMIZED* && "$state" != *_NET_WM_STATE_FULLSCREEN* &&
            "$state" != *_NET_WM_STATE_HIDDEN* && "$state" == *"window state: Normal"* ]]; then
            echo "ok: $asked, and back to normal"
            return 0
        fi
        sleep 0.05
    done
    fail "$asked: the window stays $state"
}

refuse_states() { # name, window id
    local name=$1 id=$2
    wmctrl -i -r "$id" -b add,maximized_vert,maximized_horz
    expect_normal "$name maximised" "$id"
    wmctrl -i -r "$id" -b add,fullscreen
    expect_normal "$name full screen" "$id"
    xdotool windowminimize "$id"
    expect_normal "$name minimised" "$id"
    kill -0 "$figuras_pid" 2>/dev/null || fail "the program ended"
}

expect_frame "the window" "$window"
icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
[ "$icons" = "Icon (16 x 16) Icon (24 x 24) Icon (32 x 32) Icon (48 x 48) Icon (64 x 64) Icon (128 x 128) " ] ||
    fail "the window's icons: $icons"
echo "ok: the window's icon, at $icons"
sizes=$(xprop -id "$window" WM_NORMAL_HINTS | grep -c 'specified m[a-z]*imum size: 876 by 493')
[ "$sizes" -eq 2 ] || fail "the window's size hints: $(xprop -id "$window" WM_NORMAL_HINTS)"

# The focus starts on "Desenha": the first key draws the rectangle of the starting fields.
xdotool windowactivate --sync "$window" key Return
expect_picture 01-drawn rectangle 50 30 500 400
refuse_states "the window" "$window"
expect_picture 02-after-the-requests rectangle 50 30 500 400

# Only the two families the window names are loaded, and no notice has been written yet.
fonts=$(grep -oE '/[^ ]+\.(ttf|otf|pfb|pcf)[.a-z]*$' "/proc/$figuras_pid/maps" | sort -u |
    xargs -n 1 basename | tr '\n' ' ')
[ "$fonts" = "LiberationMono-Regular.ttf LiberationSans-Regular.ttf " ] ||
    fail "fonts loaded: $fonts"
echo "ok: fonts loaded: $fonts"

# The error box: a text that is not a number in X1 (Tab from "Desenha" reaches the figure list,
# then X1).
xdotool key Tab Tab ctrl+a
xdotool type --delay 20 abc
xdotool key Return
box=''
for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --name '^Figuras$' | grep -v "^$window$" | head -n 1 || true)
    [ -n "$box" ] && break
    sleep 0.05
done
[ -n "$box" ] || fail "no error box"
expect_frame "the error box" "$box"
refuse_states "the error box" "$box"
sleep 0.5
import -window root "$shots/wm-03-error-box.png"
xdotool windowactivate --sync "$box" key Return
# The windows' list read whole: grep -q would close the pipe on a writer not done.
box_shown() { grep -qx "$box" <<<"$(xdotool search --onlyvisible --name '^Figuras$' || true)"; }
for _ in $(seq 100); do box_shown || break; sleep 0.05; done
box_shown && fail "the error box stays"
expect_picture 04-after-the-error-box rectangle 50 30 500 400

# The window for the back of a room: F11 opens it, resizable and able to go full screen, as the
# dialog is not; F11 in it puts it full screen over the whole screen, Escape brings it back;
# closing it leaves the dialog and its picture; opened again, closing the dialog closes both.
room_window() {
    await_window '^Figuras: vista( |$)' 10
}
xdotool windowactivate --sync "$window" key F11
room=$(room_window) || fail "F11 opened no window for the back of a room"
actions=$(xprop -id "$room" _NET_WM_ALLOWED_ACTIONS)
for allowed in RESIZE FULLSCREEN MAXIMIZE_HORZ; do
    [[ "$actions" == *"_NET_WM_ACTION_$allowed"* ]] || fail "the room's window refuses $allowed"
done
xdotool windowactivate --sync "$room" key F11
full=''
for _ in $(seq 100); do
    xprop -id "$room" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN &&
        [ "$(xdotool getwindowgeometry "$room" | sed -n 's/.*Geometry: //p')" = 1280x800 ] &&
        { full=yes; break; }
    sleep 0.05
done
[ -n "$full" ] || fail "F11 did not put the room's window full screen"
import -window root "$shots/wm-05-room-full-screen.png"
xdotool key Escape
expect_normal "the room's window full screen, then Escape" "$room"
"$send_close" "$room" || fail "could not ask the room's window to close"
for _ in $(seq 100); do xdotool search --onlyvisible --name '^Figuras: vista( |$)' >/dev/null 2>&1 || break; sleep 0.05; done
xdotool search --onlyvisible --name '^Figuras: vista( |$)' >/dev/null 2>&1 && fail "the room's window stays"
kill -0 "$figuras_pid" 2>/dev/null || fail "closing the room's window ended the program"
expect_picture 06-after-the-room rectangle 50 30 500 400
xdotool windowactivate --sync "$window" key F11
room_window >/dev/null || fail "F11 did not open the room's window again"

"$send_close" "$window" || fail "could not ask the window to close"
status=0
timeout 10 tail --pid="$figuras_pid" -f /dev/null || fail "the program did not end"
wait "$figuras_pid" || status=$?
figuras_pid=''
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
echo "ok: closed, exit code 0"
