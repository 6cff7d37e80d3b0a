#!/usr/bin/env bash
# Figuras for Windows, from the folder it was unpacked or installed in, under Wine on an X server
# of its own with a window manager, used as a person would: the window and its start-up state,
# Enter drawing the rectangle, a text that is not a number bringing the error box while the
# program goes on with its picture, the wheel and Ctrl+0, F5's replay, F6's check, and closing
# with exit code 0. The picture on the screen is compared, pixel for pixel, with what the figure routines draw.
# The folder is run with nothing else on Wine's path: every DLL it needs must be in it.
#   end-to-end.sh FOLDER RENDER-REFERENCE WINE-ENV SCREENSHOT-DIR NAME
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
folder=$1 reference_exe=$2 wine_env=$3 shots=$4 name=$5
fail() {
    echo "FAIL: $name: $*" >&2
    [ -s "$work/figuras.log" ] && sed 's/^/figuras: /' "$work/figuras.log" >&2
    exit 1
}
mkdir -p "$shots"
rm -f "$shots/$name"-*.png
source "$here/wine-display.sh"
# The expected pictures, drawn by the Windows build of the routines, headless.
render_reference="$work/render-reference"
printf '#!/usr/bin/env bash\nexec %q %q %q "$@"\n' "$here/under-wine.sh" "$wine_env" \
    "$reference_exe" >"$render_reference"
chmod +x "$render_reference"
source "$here/../e2e/picture-on-screen.sh"

start_figuras "$folder"
first_window
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH,$HEIGHT" = "876,493" ] || fail "the window is $WIDTH x $HEIGHT"
echo "ok: the window, 876 x 493"

picture_origin() {
    local info
    info=$(xwininfo -id "$window")
    X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    px=$((X + 228)) py=$((Y + 6))
}
picture_origin
at() { echo $((X + $1)) $((Y + $2)); }
click() { xdotool mousemove $(at "$1" "$2") click 1; }
field_x1() { click 146 80; }
field_y1() { click 146 104; }
apaga_imagem() { click 52 317; }
# Keys go to the window that has the focus: before keys, wait until Wine has given it to the one
# they are for (a click or a box closing moves it a moment later, on a busy machine).
await_focus() { # window
    for _ in $(seq 100); do
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
        sleep 0.05
    done
    fail "window $1 never got the focus"
}
# A key with Ctrl held, the way a person presses it: Wine may read a chord sent at once before it
# has seen Ctrl go down.
with_ctrl() {
    await_focus "$window"
    xdotool keydown ctrl
    sleep 0.1
    xdotool key "$1"
    sleep 0.05
    xdotool keyup ctrl
}
type_into() {
    with_ctrl a
    xdotool type --delay 20 "$1"
}
press() { # keys...
    await_focus "$window"
    xdotool key "$@"
}
expect_picture() { # step figures...
    draw_expected "$@"
    wait_for_picture "$1" "$name-$1" picture_origin
}
expect_magnified() { # step factor ox oy figures...
    draw_magnified "$@"
    wait_for_picture "$1" "$name-$1" picture_origin
}

expect_picture 01-start
field_x1
press Return
expect_picture 02-enter-draws rectangle 50 30 500 400

# A text that is not a number: the error box, over the picture as it was; dismissed, the program
# goes on with its picture.
apaga_imagem
field_y1
type_into abc
press Return
box=''
for _ in $(seq 100); do
    box=$(visible_windows | grep -vx "$window" | head -n 1 || true)
    [ -n "$box" ] && break
    sleep 0.05
done
[ -n "$box" ] || fail "no message box for the conversion error"
await_focus "$box"
sleep 0.3
import -window root "$shots/$name-03-conversion-error.png"
xdotool key Return
for _ in $(seq 100); do [ "$(visible_windows | wc -l)" -eq 1 ] && break; sleep 0.05; done
[ "$(visible_windows | wc -l)" -eq 1 ] || fail "the message box did not go away"
expect_picture 04-cleared-before-the-error
type_into 30
press Return
expect_picture 05-drawn-again rectangle 50 30 500 400

# Two notches of the wheel over the rectangle's left side, row 370, magnify 4 times about the
# pointer; Ctrl+0 gives back the real size.
xdotool mousemove $(at $((228 + 50)) $((6 + 370)))
sleep 0.2
xdotool click 4
sleep 0.1
xdotool click 4
sleep 0.3
field_x1 # the pointer leaves the picture, and the readout with it
expect_magnified 06-zoomed-4x 4 $((3 * 50)) $((3 * 370)) rectangle 50 30 500 400
with_ctrl 0
expect_picture 07-real-size-again rectangle 50 30 500 400

# F5 replays the last command: paused with Space and sent to its first step with Home (the clear),
# one step on (the first pixel, ringed), and ended with Escape. The readout and the marker are
# left out of the comparison.
expect_replayed() { # step marker-column marker-row [pixel column row] figures...
    expect_replayed_with "$name-" picture_origin '#FF0000' "$@"
}
press F5 space Home
expect_replayed 08-replay-the-clear - -
press Right
expect_replayed 09-replay-the-first-pixel 50 449 pixel 50 449
press Escape
expect_picture 10-replay-ended rectangle 50 30 500 400

# F6 checks the last command's sides: a box comes up over the picture; Enter dismisses it and the
# picture is as it was.
press F6
# Keys go to it once Wine has given it the focus.
settle() { await_focus "$1" && sleep 0.3; }
box_of_the_check "$name-11-check" settle
expect_picture 12-after-the-check rectangle 50 30 500 400

# Closed as a window manager closes it: the program ends, with exit code 0.
wmctrl -i -c "$window" || fail "could not ask the window to close"
ends_with 0
echo "ok: closed, exit code 0"
