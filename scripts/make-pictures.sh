#!/usr/bin/env bash
# Makes the documents' pictures from the program FIGURAS on a virtual display of its own, into
# FOLDER: figuras.png, the whole window with the default parallelogram drawn and its diagram in
# the message area; figuras-16x.png, its stepped left side at 16x with the pixel grid;
# figuras-ideal.png, its right side replayed at 16x with the ideal line and the midpoint the rule
# looks at next; and figuras-replay.png, the whole window replaying the worked parallelogram
# (10, 10, 30, 14, 20) at 16x, paused at its 25th step, with the readout's explanation of the
# decision there. The same program makes the same pictures, pixel for pixel: the fonts are only
# the project's own, nothing of a desktop's theme or scale, nor a person's settings, reaches the
# toolkit, the window stands where the program puts it, the pointer is off the window, no field
# has the keyboard (its caret would blink), and each shot waits until the program has read the
# last key or click and the screen has then held still. DocsPicturesTest holds the pictures in
# docs/ to what this makes; scripts/screenshot.sh makes them there.
#   make-pictures.sh FIGURAS PING-WINDOW FOLDER
set -euo pipefail

figuras=$1 ping_window=$2 folder=$3
here=$(cd "$(dirname "$0")" && pwd)
fail() {
    echo "make-pictures: $*" >&2
    [ -s "$work/figuras.log" ] && sed 's/^/figuras: /' "$work/figuras.log" >&2
    exit 1
}
mkdir -p "$folder"
source "$here/../tests/e2e/own-display.sh"

# Only the fonts the project installs (scripts/install-dependencies.sh), with the system's rules
# for drawing them: another font installed on the machine cannot stand in for one of them.
cat >"$work/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/liberation</dir>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$work/font-cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
EOF
export FONTCONFIG_FILE=$work/fonts.conf
# The toolkit on its own defaults: no desktop's theme, style, scale or font size.
unset QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
    QT_ENABLE_HIGHDPI_SCALING QT_AUTO_SCREEN_SCALE_FACTOR QT_FONT_DPI QT_SCALE_FACTOR_ROUNDING_POLICY \
    XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION GNOME_DESKTOP_SESSION_ID \
    KDE_FULL_SESSION KDE_SESSION_VERSION
export LC_ALL=C.UTF-8
# Nor a person's own settings, the fonts' among them: the program has a home of its own.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
    XDG_CACHE_HOME=$work/home/.cache
mkdir -p "$HOME"

# A look at the whole screen: its pixels, raw, in $work/now.rgb, and their digest.
look() {
    import -window root -depth 8 rgb:"$work/now.rgb"
    md5sum <"$work/now.rgb"
}
# Waits until the screen has changed from the look in $before and then held still for three
# looks: the program has taken what it was sent and drawn what follows. The last look is kept.
before=''
settle() { # what is awaited
    local now last='' still=0 until=$((SECONDS + 60))
    while [ "$SECONDS" -lt "$until" ]; do
        now=$(look)
        if [ "$now" != "$before" ]; then
            if [ "$now" = "$last" ]; then
                still=$((still + 1))
                [ "$still" -ge 3 ] && { before=$now; return 0; }
            else
                still=0
            fi
            last=$now
        fi
        sleep 0.02
    done
    fail "the screen did not show $1"
}
# Does what is given (an xdotool command's arguments), waits until the program has read all of
# it (tests/e2e/PingWindow.cpp), then until the screen shows what it made of it, as settle does.
act() { # what is awaited, xdotool arguments...
    local awaited=$1
    shift
    before=$(look)
    xdotool "$@"
    "$ping_window" "$window" || fail "the program did not read $awaited"
    settle "$awaited"
}
# The number of the program's windows on the screen.
windows_shown() { xdotool search --onlyvisible --pid "$figuras_pid" 2>/dev/null | wc -l; }
until_windows() { # count what
    for _ in $(seq 200); do
        [ "$(windows_shown)" -eq "$1" ] && return 0
        sleep 0.02
    done
    fail "$2"
}
# Writes the part of the screen given as a PNG without a date or anything but its pixels.
keep() { # name geometry
    convert -size 1280x800 -depth 8 rgb:"$work/now.rgb" -crop "$2" +repage -strip "$folder/$1"
    echo "$folder/$1: $(identify -format '%w x %h' "$folder/$1")"
}

# With no window manager the window stands where the program puts it; the pointer waits off it,
# below its right corner, where no readout follows it. The window's first look differs from the
# empty screen's.
xdotool mousemove 1106 745
before=$(look)
"$figuras" >"$work/figuras.log" 2>&1 &
figuras_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Figuras$' | head -n 1) ||
    fail "the window did not appear"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$X,$Y,$WIDTH,$HEIGHT" = "106,145,876,493" ] || fail "the window is at $X,$Y, $WIDTH x $HEIGHT"
"$ping_window" "$window" || fail "the window does not answer"
settle "the window"
whole_window="${WIDTH}x$HEIGHT+$X+$Y"
picture_x=$((X + 228)) picture_y=$((Y + 6))
away() { echo mousemove 1106 745; }

# A person's gestures at a control's middle, from its place in the window.
at() { echo $((X + $1)) $((Y + $2)); }
# A figure picked from the list, so many places down from the one picked before; then Shift+Tab
# takes the keyboard from the list, whose caret would blink, to the button, and the pointer goes
# away.
pick() { # places down
    xdotool mousemove $(at 191 32) click 1
    until_windows 2 "the figure list"
    local keys=()
    for _ in $(seq "$1"); do keys+=(Down); done
    act "the figure picked" key "${keys[@]}" Return shift+Tab $(away)
    until_windows 1 "the figure list closing"
}
type_into() { # field's x, y, text
    xdotool mousemove $(at "$1" "$2") click 1 key ctrl+a type --delay 10 "$3"
}
desenha() { act "the figure drawn" mousemove $(at 118 466) click 1; }

# figuras.png: the default points as a parallelogram, drawn, then picked again so that its
# diagram replaces the message.
pick 3
desenha
pick 0
keep figuras.png "$whole_window"

# figuras-16x.png: four notches of the wheel where the left side crosses row 300 (user Y 179),
# at column 151, then the pointer away, so that no readout covers the picture; a quarter of the
# view shows the steps.
xdotool mousemove $((picture_x + 151)) $((picture_y + 300))
act "the picture at 16x" click --repeat 4 4
act "the readout gone" $(away)
keep figuras-16x.png "320x240+$((picture_x))+$((picture_y + 180))"

# figuras-ideal.png: the same side replayed at 16x: F5, paused at once, sent to the last step,
# then back along the right slanted side to where it crosses row 300, 149 of its 370 pixels up;
# the view follows the step, and shows its ideal line and the midpoint the rule looks at next.
# The view's left half, across its middle, is cut out: the view has followed the step there, away
# from the readout in its upper right corner.
act "the replay's last step" key F5 space End
act "the replay's step on row 300" key --delay 5 --repeat 220 Left
keep figuras-ideal.png "320x240+$picture_x+$((picture_y + 120))"
act "the replay ended" key Escape

# figuras-replay.png: the worked parallelogram, drawn at real size, then magnified 16 times about
# its lower left corner and replayed: F5, paused at once, sent to the first step of its left side
# with PageDown past the base and the top, then two steps on, where the readout works out the
# decision after a pixel that moved.
act "the real size" key ctrl+0
for field in "146 80 10" "146 104 10" "146 160 30" "146 184 14" "146 240 20"; do
    read -r fx fy value <<<"$field"
    type_into "$fx" "$fy" "$value"
done
desenha
xdotool mousemove $((picture_x + 10)) $((picture_y + 469))
act "the worked parallelogram at 16x" click --repeat 4 4
act "the readout gone" $(away)
act "the replay's 25th step" key F5 space Home Next Next Right Right
keep figuras-replay.png "$whole_window"
