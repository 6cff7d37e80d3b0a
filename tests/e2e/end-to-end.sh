#!/usr/bin/env bash
# The built program in an X server of its own, used as a person would: typing into its fields,
# pressing Enter, clicking its buttons and picking a figure. After each step the picture on the
# screen is compared, pixel for pixel, with what the figure's routine draws, and each file it saves
# with what it must hold; at the end the window is closed as a window manager closes it, and the
# program must end with exit code 0.
#   end-to-end.sh FIGURAS SEND-CLOSE RENDER-REFERENCE SCREENSHOT-DIR PING-WINDOW
set -euo pipefail

figuras=$1 send_close=$2 render_reference=$3 shots=$4 ping_window=$5
# A failure leaves the screen as it was, and says what it showed, for a failure seen only in a log.
on_failure() {
    import -window root "$shots/failed.png" 2>/dev/null || true
    for shown in $(xdotool search --onlyvisible --name . 2>/dev/null || true); do
        echo "shown: \"$(xdotool getwindowname "$shown" 2>/dev/null)\"" \
            "$(xdotool getwindowgeometry "$shown" 2>/dev/null | sed -n 's/ *Geometry: //p')" >&2
    done
}
mkdir -p "$shots"
rm -f "$shots"/*.png
source "$(dirname "$0")/own-display.sh"
source "$(dirname "$0")/picture-on-screen.sh"

visible_windows() { xdotool search --onlyvisible --name '^Figuras$' 2>/dev/null || true; }

"$figuras" >"$work/figuras.log" 2>&1 &
figuras_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Figuras$' | head -n 1) ||
    fail "the window did not appear"
eval "$(xdotool getwindowgeometry --shell "$window")"
# Once the program has read what was sent before (a window manager's ping, answered in its turn),
# a menu or a dialog it was showing has the keyboard: keys sent then reach it.
settled() { "$ping_window" "$window" || fail "the window does not answer"; }
# With no window manager the window stands where the program puts it.
[ "$X,$Y,$WIDTH,$HEIGHT" = "106,145,876,493" ] || fail "window at $X,$Y, $WIDTH x $HEIGHT"

# Where a person clicks, in screen coordinates: the middle of a control, from its place in the
# window (the panel is at 6, 6).
at() { echo $((X + $1)) $((Y + $2)); }
click() { xdotool mousemove $(at "$1" "$2") click 1; }
field_x1() { click 146 80; }
field_y1() { click 146 104; }
figure_arrow() { click 191 32; }
clear_button() { click 180 308; }
desenha_button() { click 118 466; }
apaga_imagem() { click 52 317; }
type_into() { # replaces the text of the field just clicked
    xdotool key ctrl+a
    xdotool type --delay 20 "$1"
}

# With no window manager the picture stands where the program puts the window.
picture_in_place() { px=$((X + 228)) py=$((Y + 6)); }

# Waits until the picture on the screen is the one the routines draw for the figures given.
expect_picture() { # step figures...
    draw_expected "$@"
    wait_for_picture "$1" "$1" picture_in_place
}

# The same, magnified FACTOR times with the view's top-left corner at the device pixel (OX, OY)
# of the magnified picture (below 8x, so without the grid).
expect_magnified() { # step factor ox oy figures...
    draw_magnified "$@"
    wait_for_picture "$1" "$1" picture_in_place
}

# Saving: the file dialog, by its caption, once it shows; a path typed over the name it offers and
# Enter; then until it is gone. Files go to a folder of the test's own.
saved=$work/guardados
mkdir "$saved"
# The dialog has the keyboard only a moment after it shows: what is typed before would be lost
# (and a path with a letter missing names a folder that is not there).
await_dialog() { # caption
    dialog=$(await_window "^$1\$" 10) || fail "no dialog \"$1\""
    await_focus "$dialog"
    settled
    sleep 0.3
}
dialog_gone() { # caption
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.05
    done
    fail "the dialog \"$1\" did not go away"
}
# A file saved over is another file once the new one is renamed into place: until then the old
# one is there to be read.
inode_of() { stat -c %i "$1" 2>/dev/null || true; }
# Types PATH over the name the dialog offers, and reads the field back (copied, from the X
# clipboard) before Enter: on a busy machine a key sent at the wrong moment can miss the field, and
# Enter would then save elsewhere or not at all. A field that still differs is typed over once more.
type_path() { # path
    local held=''
    for _ in 1 2; do
        xdotool key ctrl+a
        xdotool type --delay 10 "$1"
        xdotool key ctrl+a ctrl+c
        settled
        held=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
        [ "$held" = "$1" ] && return 0
        echo "the file name field held \"$held\" where \"$1\" was typed; typed again" >&2
    done
    fail "the file name field holds \"$held\" where \"$1\" was typed"
}
save_as() { # caption path [keys after Enter, as for a question]
    before=$(inode_of "$2")
    await_dialog "$1"
    type_path "$2"
    xdotool key Return
    if [ -n "${3:-}" ]; then
        sleep 0.5
        import -window root "$work/question.png"
        xdotool key "$3"
    fi
    dialog_gone "$1"
    for _ in $(seq 50); do
        [ -n "$(inode_of "$2")" ] && [ "$(inode_of "$2")" != "$before" ] && return 0
        sleep 0.1
    done
    fail "\"$1\" wrote no file $2"
}
# The file is the picture drawn, pixel for pixel.
file_is_expected() { # step file
    local differing
    differing=$(compare -metric AE "$2" "$work/expected.png" null: 2>&1 || true)
    [ "$differing" = 0 ] || fail "$1: the saved file is not the picture ($differing pixels differ)"
    echo "ok: $1"
}

expect_picture 01-start
desenha_button
expect_picture 02-desenha-at-once rectangle 50 30 500 400

# Ctrl+S with the keyboard in a field saves the picture as it is, under the name typed.
field_x1
xdotool key ctrl+s
save_as "Guardar imagem" "$saved/figuras.png"
draw_expected 02-saved rectangle 50 30 500 400
file_is_expected 02-saved "$saved/figuras.png"

field_x1
type_into 120
xdotool key Return
expect_picture 03-enter-draws-over rectangle 50 30 500 400 rectangle 120 30 500 400

clear_button
expect_picture 04-cleared

figure_arrow
sleep 0.3
xdotool key Down Down Down Return
sleep 0.3
desenha_button
expect_picture 05-parallelogram parallelogram 120 30 500 400 300

# Under "Apaga Imagem" the picture is cleared before the text that is not a number stops the
# command; the error is a message box, and the program goes on once it is dismissed.
apaga_imagem
field_y1
type_into abc
xdotool key Return
for _ in $(seq 100); do [ "$(visible_windows | wc -l)" -ge 2 ] && break; sleep 0.05; done
[ "$(visible_windows | wc -l)" -ge 2 ] || fail "no message box for the conversion error"
import -window root "$shots/06-conversion-error.png"
xdotool key Return
for _ in $(seq 100); do [ "$(visible_windows | wc -l)" -eq 1 ] && break; sleep 0.05; done
[ "$(visible_windows | wc -l)" -eq 1 ] || fail "the message box did not go away"
expect_picture 07-cleared-before-the-error

field_y1
type_into 30
xdotool key Return
expect_picture 08-drawn-again parallelogram 120 30 500 400 300

# Looking at the pixels: two notches of the wheel over the parallelogram's left side, where it
# crosses row 370, magnify 4 times about the pointer; the readout names the pixel under it in the
# corner away from it; Ctrl+0 gives back the real size.
xdotool mousemove $(at $((228 + 160)) $((6 + 370)))
sleep 0.2
xdotool click 4
sleep 0.1
xdotool click 4
sleep 0.3
import -window root "$shots/09-zoomed-with-the-readout.png"
readout=$(convert "$shots/09-zoomed-with-the-readout.png" -crop "640x480+$((X + 228))+$((Y + 6))" \
    +repage -fill black +opaque '#FFFFE1' -fill white -opaque '#FFFFE1' -format '%[fx:mean*w*h]' info:)
[ "${readout%.*}" -gt 500 ] || fail "no readout over the zoomed picture ($readout pixels of it)"
echo "ok: the readout shows"
field_x1 # the pointer leaves the picture, and the readout with it
expect_magnified 10-zoomed-4x 4 $((3 * 160)) $((3 * 370)) parallelogram 120 30 500 400 300
xdotool key ctrl+0
expect_picture 11-real-size-again parallelogram 120 30 500 400 300

# Seeing the last command again: the picture's menu opened with the right button over the
# picture, "Rever passo a passo" chosen with the keys (the last item but one), the replay paused
# at once with Space and sent to its first step with Home. Each state is compared with what it
# must be, all but the readout, which now reads the step, and the step's marker.
expect_replayed() { # step marker-column marker-row [pixel pixel-column pixel-row] figures...
    expect_replayed_with '' picture_in_place '#0000FF' "$@"
}
marker_shows() { # step
    local magenta
    magenta=$(convert "$work/picture.png" -fill black +opaque '#FF00FF' -fill white \
        -opaque '#FF00FF' -format '%[fx:mean*w*h]' info:)
    [ "${magenta%.*}" -gt 20 ] || fail "$1: the step's pixel is not marked ($magenta pixels)"
}
# The picture's menu with a right click over its middle, once it shows (a slow machine takes a
# while), and an item chosen with the keys from the menu's end or its top.
open_picture_menu() {
    local before shown=''
    before=$(xdotool search --onlyvisible --pid "$figuras_pid" 2>/dev/null | wc -l)
    xdotool mousemove $(at $((228 + 320)) $((6 + 240)))
    sleep 0.2
    xdotool click 3
    for _ in $(seq 100); do
        [ "$(xdotool search --onlyvisible --pid "$figuras_pid" 2>/dev/null | wc -l)" -gt "$before" ] &&
            { shown=yes; break; }
        sleep 0.05
    done
    [ -n "$shown" ] || fail "the picture's menu did not show"
    settled
    sleep 0.2
}
menu_item_from_the_end() { # count
    open_picture_menu
    for _ in $(seq "$1"); do xdotool key Up; sleep 0.05; done
    xdotool key Return
}
menu_item_from_the_top() { # count
    open_picture_menu
    for _ in $(seq "$1"); do xdotool key Down; sleep 0.05; done
    xdotool key Return
}
menu_item_from_the_end 2
xdotool key space Home
expect_replayed 12-replay-the-clear - -
xdotool key Right
expect_replayed 13-replay-the-first-pixel 120 449 pixel 120 449
marker_shows 13-replay-the-first-pixel
xdotool key End
expect_replayed 14-replay-the-last-step 500 80 \
    parallelogram 120 30 500 400 300
marker_shows 14-replay-the-last-step
xdotool mousemove $(at 146 80) # the pointer leaves the picture, over a field
xdotool key Escape
expect_picture 15-replay-ended parallelogram 120 30 500 400 300

# Magnified 16 times about the middle with the keys (Ctrl and a shifted +), the replay follows its
# step: at its last step, the right side's pixel under the top corner, far from the middle, the
# step is ringed on the screen with its side's ideal line over it. Escape, and Ctrl+0 gives back
# the real size.
xdotool key ctrl+plus ctrl+plus ctrl+plus ctrl+plus
xdotool key F5 space End
sleep 0.5
import -window root "$work/screen.png"
cp "$work/screen.png" "$shots/16-replay-followed-at-16x.png"
convert "$work/screen.png" -crop "640x480+$((X + 228))+$((Y + 6))" +repage "$work/picture.png"
marker_shows 16-replay-followed-at-16x
green=$(convert "$work/picture.png" -fill black +opaque '#00B000' -fill white -opaque '#00B000' \
    -format '%[fx:mean*w*h]' info:)
[ "${green%.*}" -gt 20 ] || fail "16-replay-followed-at-16x: no ideal line ($green pixels)"
echo "ok: 16-replay-followed-at-16x"
xdotool key Escape ctrl+0
expect_picture 17-real-size-after-the-replay parallelogram 120 30 500 400 300

# Checking the sides of the last command: F6, and then the picture's menu with the keys ("Conferir
# os lados", the tenth item from the end), each bring up the box that says what it found; Enter
# dismisses it and the picture is as it was.
check_box() { # step
    box_of_the_check "$1"
    echo "ok: $1"
}
field_x1
xdotool key F6
check_box 18-check-with-f6
menu_item_from_the_end 10
check_box 19-check-from-the-menu
expect_picture 20-after-the-check parallelogram 120 30 500 400 300

# The replay holds its end: with the keyboard in a field, F5 and End, then Space, which used to
# type into the field once the replay had ended by itself. Escape, and Enter in the field draws
# the same figure again: no error box, nothing typed.
field_x1
xdotool key F5 End
sleep 0.5
xdotool key space Escape Return
sleep 0.5
[ "$(visible_windows | wc -l)" -eq 1 ] || fail "a key of the replay reached the field"
expect_picture 21-held-end-then-enter parallelogram 120 30 500 400 300

# Guessing: Shift+F5, PageDown three times to the first slanted side (the first steps of the base,
# of the top and of the left side), Space to go on: the replay stops at its first decision and
# waits for the class; 2 answers it and the next pixel shows.
# The picture alone is compared: the field's cursor blinks.
picture_shot() { # file
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "640x480+$((X + 228))+$((Y + 6))" +repage "$1"
}
xdotool key shift+F5 Next Next Next space
sleep 0.6
picture_shot "$work/asked-1.png"
sleep 0.6
picture_shot "$work/asked-2.png"
[ "$(compare -metric AE "$work/asked-1.png" "$work/asked-2.png" null: 2>&1 || true)" = 0 ] ||
    fail "the guessing replay did not wait at its question"
cp "$work/screen.png" "$shots/22-guessing-asks.png"
xdotool key 2
sleep 0.3
picture_shot "$work/answered.png"
[ "$(compare -metric AE "$work/asked-2.png" "$work/answered.png" null: 2>&1 || true)" != 0 ] ||
    fail "the answer did not show the next pixel"
cp "$work/screen.png" "$shots/23-guessing-answered.png"
echo "ok: the guessing replay asks and takes the answer"
xdotool key Escape
expect_picture 24-guessing-ended parallelogram 120 30 500 400 300

# The picture's menu saves (its seventh, sixth and fifth items from the end): the picture over the
# file saved before, once the dialog's question is answered Yes; the view magnified 4 times about
# its middle with the keys, as the screen shows it; and the steps' table, UTF-8 with no byte-order
# mark, its header first and the clear of "Apaga Imagem" its first step.
menu_item_from_the_end 7
save_as "Guardar imagem" "$saved/figuras.png" alt+s
cp "$work/question.png" "$shots/24-save-asks-to-replace.png"
draw_expected 24-saved-over parallelogram 120 30 500 400 300
file_is_expected 24-saved-over "$saved/figuras.png"
xdotool key ctrl+plus ctrl+plus
expect_magnified 24-view-4x 4 960 720 parallelogram 120 30 500 400 300
menu_item_from_the_end 6
save_as "Guardar vista" "$saved/vista.png"
file_is_expected 24-view-saved "$saved/vista.png"
xdotool key ctrl+0
menu_item_from_the_end 5
save_as "Guardar os passos" "$saved/passos.tsv"
[ "$(head -c 3 "$saved/passos.tsv" | od -An -tx1 | tr -d ' ')" = 706173 ] ||
    fail "24-steps-saved: the table does not begin with its header"
[ "$(sed -n 1p "$saved/passos.tsv")" = "$(printf 'passo\toperação\tX\tY\tcoluna\tlinha\tcor\tlado\tdecisão\tconfere\tDx\tDy\tconta')" ] ||
    fail "24-steps-saved: the header is $(sed -n 1p "$saved/passos.tsv")"
[ "$(sed -n 2p "$saved/passos.tsv")" = "$(printf '1\tlimpa\t0\t479\t0\t0\tbranco\t\t\t\t\t\t')" ] ||
    fail "24-steps-saved: the first step is $(sed -n 2p "$saved/passos.tsv")"
echo "ok: 24-steps-saved"
# Into a folder that does not exist: a box names the file and says why; the picture is as it was.
field_x1
xdotool key ctrl+s
await_dialog "Guardar imagem"
files=$dialog
type_path "$saved/nenhuma/figuras.png"
xdotool key Return
# The box bears the dialog's caption, in its place.
box=''
for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --name '^Guardar imagem$' 2>/dev/null | grep -vx "$files" |
        head -n 1 || true)
    [ -n "$box" ] && break
    sleep 0.05
done
[ -n "$box" ] || fail "24-save-fails: no box says why"
sleep 0.3
import -window root "$shots/24-save-fails.png"
xdotool key Return
dialog_gone "Guardar imagem"
[ ! -e "$saved/nenhuma" ] || fail "24-save-fails: the folder was made"
expect_picture 24-after-the-failed-save parallelogram 120 30 500 400 300

# The window for the back of a room: F11 opens "Figuras: vista", the last figure whole at the
# real size in its middle (it is too large for 2x in 1,024 by 640); a command in the dialog shows
# in it at once; F5 and the replay's keys pressed in it drive the one replay.
xdotool key F11
room=$(await_window '^Figuras: vista( |$)' 10) ||
    fail "no window for the back of a room"
room_picture() {
    local geometry top
    geometry=$(xdotool getwindowgeometry --shell "$room")
    eval "$(sed 's/^/room_/' <<<"$geometry")"
    top=$(room_picture_top $((room_X + room_WIDTH / 2)) "$room_Y" "$room_HEIGHT")
    [ -n "$top" ] || return 1
    px=$((room_X + (room_WIDTH - 640) / 2)) py=$((room_Y + top))
}
draw_expected 25-room parallelogram 120 30 500 400 300
wait_for_picture 25-room 25-room room_picture
# With no window manager the two windows overlap: each is raised to be used or looked at.
xdotool windowraise "$window"
field_x1
type_into 130
xdotool key Return
expect_picture 26-dialog parallelogram 130 30 500 400 300
xdotool windowraise "$room"
draw_expected 26-room-live parallelogram 130 30 500 400 300
wait_for_picture 26-room-live 26-room-live room_picture
xdotool windowfocus --sync "$room"
xdotool key F5 space End
# Its marker's rings two device pixels wide in a window 640 high, six a ring: twice the reach.
marker_reach=13
expect_replayed_with '' room_picture '#0000FF' 27-room-replay 500 80 parallelogram 130 30 500 400 300
marker_reach=6
marker_shows 27-room-replay
xdotool key Escape
draw_expected 28-room-after-the-replay parallelogram 130 30 500 400 300
wait_for_picture 28-room-after-the-replay 28-room-after-the-replay room_picture

# Undo and redo with the keyboard in a field: Ctrl+Z three times goes back over the last three
# commands (the parallelogram at x = 130, the one Enter drew again at the held end, the one drawn
# after the error) to the picture the error's clear left; Ctrl+Shift+Z and Ctrl+Y twice come
# forward again; the field kept its text, as Enter then shows. The menu's first item, chosen with
# the keys, undoes too.
xdotool windowraise "$window"
field_x1
xdotool key ctrl+z
expect_picture 29-undone parallelogram 120 30 500 400 300
xdotool key ctrl+z ctrl+z
expect_picture 30-undone-to-the-clear
xdotool key ctrl+shift+z ctrl+y
expect_picture 31-redone parallelogram 120 30 500 400 300
xdotool key ctrl+y
expect_picture 32-redone-to-the-last parallelogram 130 30 500 400 300
xdotool key ctrl+z
expect_picture 33-undone-again parallelogram 120 30 500 400 300
xdotool key Return
expect_picture 34-enter-after-the-undo parallelogram 130 30 500 400 300
menu_item_from_the_top 1
expect_picture 35-undone-from-the-menu parallelogram 120 30 500 400 300

"$send_close" "$window" || fail "could not ask the window to close"
for _ in $(seq 100); do kill -0 "$figuras_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$figuras_pid" 2>/dev/null && fail "the program did not end when its window was closed"
status=0
wait "$figuras_pid" || status=$?
figuras_pid=''
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
echo "ok: closed, exit code 0"
