#!/usr/bin/env bash
# The real program as a Wayland client of weston (its X11 back-end on an X server of our own),
# which leaves the title bar to the program: the maximise and minimise buttons of that title
# bar and the compositor's own shortcuts for maximise and full screen must leave the window as
# it was, picture and all, and so must maximising the error box; closing the window ends the
# program with exit code 0.
#   wayland.sh FIGURAS RENDER-REFERENCE SCREENSHOT-DIR
set -euo pipefail

figuras=$1 render_reference=$2 shots=$3
mkdir -p "$shots"
rm -f "$shots"/wayland-*.png
source "$(dirname "$0")/own-display.sh"
source "$(dirname "$0")/picture-on-screen.sh"

weston --backend=x11-backend.so --socket=figuras-test --width=1200 --height=760 --idle-time=0 \
    --no-config >"$work/weston.log" 2>&1 &
weston_pid=$!
trap 'kill $weston_pid 2>/dev/null || true; end_own_display' EXIT
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/figuras-test" ] && break; sleep 0.05; done
[ -S "$XDG_RUNTIME_DIR/figuras-test" ] || fail "weston did not start: $(cat "$work/weston.log")"

# Under the sanitizers, the leak check is left to the other tests: at exit the toolkit's Wayland
# plug-in and the graphics driver it unloads leave allocations behind that cannot be told apart
# from ours (their stacks end in an unloaded library).
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" WAYLAND_DISPLAY=figuras-test QT_QPA_PLATFORM=wayland \
    "$figuras" >"$work/figuras.log" 2>&1 &
figuras_pid=$!
alive() { kill -0 "$figuras_pid" 2>/dev/null || fail "the program ended: $*"; }

# Weston follows the X pointer by its moves, not its place: the pointer is first pushed into the
# corner, where both stop, and then moved to where it must go.
click() { # x y, on the screen
    xdotool mousemove 0 0
    sleep 0.2
    xdotool mousemove "$1" "$2"
    sleep 0.2
    xdotool click 1
    park
}
# Weston draws its pointer into the screen: it waits over the panel, which no window covers.
park() {
    xdotool mousemove 0 0
    sleep 0.1
    xdotool mousemove 600 5
}
key() { xdotool keydown Super_L key "$1" keyup Super_L; } # a compositor shortcut: Super+...

# The picture is found on the screen by the red rectangle drawn in it, wherever weston put the
# window: its right column is 500, its top row 479 - 400 (the clear button's red cross lies
# further left, between its rows).
find_picture() {
    local box
    box=$(convert "$work/screen.png" -fill black +opaque '#FF0000' -format '%@' info: 2>/dev/null)
    [[ "$box" =~ ^([0-9]+)x371\+([0-9]+)\+([0-9]+)$ ]] || return 1
    px=$((BASH_REMATCH[2] + BASH_REMATCH[1] - 1 - 500)) py=$((BASH_REMATCH[3] - 79))
}
expect_picture() { wait_for_picture "$1" "wayland-$1" find_picture; } # step
draw_expected "the starting rectangle" rectangle 50 30 500 400

# The focus starts on "Desenha": Enter draws the rectangle of the starting fields.
sleep 1
park
for _ in $(seq 30); do
    import -window root "$work/screen.png"
    find_picture && break
    xdotool key Return
    sleep 0.3
done
expect_picture 01-drawn
# The title bar's buttons, from the picture's place: the window's frame is 3 pixels wide and its
# title bar 30 high, the buttons 18 wide, 5 apart and 8 from the right edge.
title_button() { # 1 close, 2 maximise, 3 minimise
    echo $((px - 228 - 3 + 882 - 8 - 18 * $1 - 5 * ($1 - 1) + 9)) $((py - 6 - 30 + 15))
}

click $(title_button 2)
sleep 1
alive "after the maximise button"
expect_picture 02-after-the-maximise-button
key shift+m
sleep 1
alive "after the compositor's maximise"
expect_picture 03-after-super-shift-m
key shift+f
sleep 1
alive "after the compositor's full screen"
expect_picture 04-after-super-shift-f
click $(title_button 3)
sleep 1
alive "after the minimise button"
expect_picture 05-after-the-minimise-button

# The error box: a text that is not a number in X1 (Tab from "Desenha" reaches the figure list,
# then X1), then "Desenha" pressed with the keyboard; the box is maximised with the compositor's
# shortcut, minimised with its own title bar's button, and must come back each time until it is
# dismissed.
xdotool key Tab Tab ctrl+a
xdotool type --delay 20 abc
# Back to "Desenha", so that the compositor's keyboard for text fields is put away.
xdotool key shift+Tab shift+Tab
sleep 1
import -window root "$work/without-the-box.png"
# The box is what differs from the screen without it, but for the compositor's panel and clock
# and the window's own title bar, which turns inactive: its place and size, in $box_w, $box_h,
# $box_x, $box_y.
find_box() { # screenshot
    local box
    box=$(compare "$work/without-the-box.png" "$1" -compose src -highlight-color white \
        -lowlight-color black png:- 2>/dev/null |
        convert - -fill black -draw "rectangle 0,0 1280,32" \
            -draw "rectangle 0,$((py - 36)) 1280,$((py - 6))" -format '%@' info:)
    [[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    box_w=${BASH_REMATCH[1]} box_h=${BASH_REMATCH[2]} box_x=${BASH_REMATCH[3]} box_y=${BASH_REMATCH[4]}
    [ "$box_w" -gt 150 ] && [ "$box_h" -gt 80 ] && [ "$box_w" -lt 600 ] && [ "$box_h" -lt 300 ]
}
xdotool key Return
sleep 1
import -window root "$shots/wayland-06-error-box.png"
find_box "$shots/wayland-06-error-box.png" || fail "the error box did not show"
echo "ok: the error box, ${box_w} x ${box_h} at ($box_x, $box_y)"
key shift+m
sleep 1
alive "after maximising the error box"
import -window root "$work/screen.png"
find_box "$work/screen.png" || fail "the error box is gone after maximising it"
# Its title bar's buttons lie as the window's do.
click $((box_x + box_w - 8 - 18 * 3 - 5 * 2 + 9)) $((box_y + 15))
sleep 1
alive "after minimising the error box"
import -window root "$shots/wayland-07-error-box-minimised.png"
find_box "$shots/wayland-07-error-box-minimised.png" ||
    fail "the error box did not come back after it was minimised"
echo "ok: the error box came back, ${box_w} x ${box_h} at ($box_x, $box_y)"
xdotool key Return
sleep 0.5
expect_picture 08-after-the-error-box

# The program must end when its window is closed, even on a busy machine, where taking the
# toolkit's Wayland connection down could hang.
click $(title_button 1)
status=0
timeout 30 tail --pid="$figuras_pid" -f /dev/null || fail "the program did not end when closed"
wait "$figuras_pid" || status=$?
figuras_pid=''
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
echo "ok: closed, exit code 0"
