#!/usr/bin/env bash
# Figuras for Windows, from the folder it was unpacked or installed in, under Wine on an X server
# of its own with a window manager, used as a person would: the window and its start-up state,
# Enter drawing the rectangle, a text that is not a number bringing the error box while the
# program goes on with its picture, the wheel and Ctrl+0, F5's replay and its held end, F6's
# check, the guessing replay, saving the picture with Ctrl+S in the system's file dialog, the
# window for the back of a room, undo and redo, and closing with exit code 0. The picture on the
# screen is compared, pixel for pixel, with what the figure routines draw, and so is the file
# saved.
# The folder is run with nothing else on Wine's path: every DLL it needs must be in it.
#   end-to-end.sh FOLDER RENDER-REFERENCE WINE-ENV SCREENSHOT-DIR NAME
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
folder=$1 reference_exe=$2 wine_env=$3 shots=$4 name=$5
test_name=$name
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

# The replay holds its end: with the keyboard in a field, F5 and End, then Space, which used to
# type into the field; Escape, and Enter in it draws the same figure again, with no error box.
field_x1
press F5 End
sleep 0.7
press space Escape Return
sleep 0.5
[ "$(visible_windows | wc -l)" -eq 1 ] || fail "a key of the replay reached the field"
expect_picture 13-held-end-then-enter rectangle 50 30 500 400

# The parallelogram of the starting points, from the figure list; then guessing (Shift+F5): to
# the first slanted side with PageDown (past the clear, the base and the top) and on with Space,
# the replay waits at its first decision until 2 answers it.
click 191 32
sleep 0.5
press Down Down Down Return
sleep 0.3
field_x1
press Return
expect_picture 14-parallelogram parallelogram 50 30 500 400 300
picture_shot() { # file
    import -window root "$work/screen.png"
    picture_origin
    convert "$work/screen.png" -crop "640x480+$px+$py" +repage "$1"
}
press shift+F5 Next Next Next space
sleep 1
picture_shot "$work/asked-1.png"
sleep 0.8
picture_shot "$work/asked-2.png"
[ "$(compare -metric AE "$work/asked-1.png" "$work/asked-2.png" null: 2>&1 || true)" = 0 ] ||
    fail "the guessing replay did not wait at its question"
cp "$work/screen.png" "$shots/$name-15-guessing-asks.png"
press 2
sleep 0.5
picture_shot "$work/answered.png"
[ "$(compare -metric AE "$work/asked-2.png" "$work/answered.png" null: 2>&1 || true)" != 0 ] ||
    fail "the answer did not show the next pixel"
echo "ok: 15-guessing"
press Escape
expect_picture 16-guessing-ended parallelogram 50 30 500 400 300

# Ctrl+S with the keyboard in a field: the system's file dialog, "Guardar imagem", takes a path
# typed on drive Z: (the host's /), and the file is the picture, pixel for pixel.
saved=$work/guardados
mkdir "$saved"
field_x1
with_ctrl s
dialog=$(await_window '^Guardar imagem$' 20) ||
    fail "Ctrl+S opened no file dialog"
await_focus "$dialog"
sleep 0.5
import -window root "$shots/$name-16-save-dialog.png"
# The name it offers, in the field of the file's name, rubbed out and replaced by the path (a
# field of Windows' own selects nothing at Ctrl+A).
xdotool key End
for _ in $(seq 20); do xdotool key BackSpace; done
xdotool type --delay 20 "Z:${saved//\//\\}\\figuras.png"
sleep 0.3
import -window root "$shots/$name-16-save-dialog-typed.png"
xdotool key Return
for _ in $(seq 100); do [ -s "$saved/figuras.png" ] && break; sleep 0.1; done
draw_expected 16-saved parallelogram 50 30 500 400 300
differing=$(compare -metric AE "$saved/figuras.png" "$work/expected.png" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "16-saved: the saved file is not the picture ($differing pixels differ)"
echo "ok: 16-saved"
for _ in $(seq 100); do [ "$(visible_windows | wc -l)" -eq 1 ] && break; sleep 0.05; done
expect_picture 16-after-the-save parallelogram 50 30 500 400 300
# Under Wine and openbox the dialog, once gone, leaves the focus to no window: a click gives it
# back, as a person's would.
field_x1

# F11: "Figuras: vista", the last figure whole at the real size in its middle; F11 in it puts it
# full screen and Escape brings it back; closed, the dialog goes on with its picture.
press F11
room=$(await_window '^Figuras: vista( |$)' 20) ||
    fail "F11 opened no window for the back of a room"
room_picture() {
    local info x y w h top
    info=$(xwininfo -id "$room")
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/.*Width: *//p' <<<"$info")
    h=$(sed -n 's/.*Height: *//p' <<<"$info")
    # Below the line that names the figure.
    top=$(room_picture_top $((x + w / 2)) "$y" "$h")
    [ -n "$top" ] || return 1
    px=$((x + (w - 640) / 2)) py=$((y + top))
}
draw_expected 17-room parallelogram 50 30 500 400 300
wait_for_picture 17-room "$name-17-room" room_picture
await_focus "$room"
xdotool key F11
full=''
for _ in $(seq 100); do
    [ "$(xdotool getwindowgeometry "$room" | sed -n 's/.*Geometry: //p')" = 1280x800 ] &&
        { full=yes; break; }
    sleep 0.1
done
[ -n "$full" ] || fail "F11 did not put the room's window full screen"
import -window root "$shots/$name-18-room-full-screen.png"
xdotool key Escape
for _ in $(seq 100); do
    [ "$(xdotool getwindowgeometry "$room" | sed -n 's/.*Geometry: //p')" != 1280x800 ] && break
    sleep 0.1
done
[ "$(xdotool getwindowgeometry "$room" | sed -n 's/.*Geometry: //p')" != 1280x800 ] ||
    fail "Escape did not bring the room's window back from full screen"
wmctrl -i -c "$room" || fail "could not ask the room's window to close"
for _ in $(seq 100); do xdotool search --onlyvisible --name '^Figuras: vista( |$)' >/dev/null 2>&1 || break; sleep 0.1; done
xdotool search --onlyvisible --name '^Figuras: vista( |$)' >/dev/null 2>&1 && fail "the room's window stays"
kill -0 "$figuras_pid" 2>/dev/null || fail "closing the room's window ended the program"
expect_picture 19-after-the-room parallelogram 50 30 500 400 300

# Undo and redo with the keyboard in a field: Ctrl+Z back to the rectangle drawn before the
# parallelogram, Ctrl+Shift+Z forward again, Ctrl+Z and Ctrl+Y once more.
field_x1
with_ctrl z
expect_picture 20-undone rectangle 50 30 500 400
await_focus "$window"
xdotool keydown ctrl keydown shift
sleep 0.1
xdotool key z
sleep 0.05
xdotool keyup shift keyup ctrl
expect_picture 21-redone parallelogram 50 30 500 400 300
with_ctrl z
expect_picture 22-undone-again rectangle 50 30 500 400
with_ctrl y
expect_picture 23-redone-with-y parallelogram 50 30 500 400 300

# Closed as a window manager closes it: the program ends, with exit code 0.
wmctrl -i -c "$window" || fail "could not ask the window to close"
ends_with 0
echo "ok: closed, exit code 0"
