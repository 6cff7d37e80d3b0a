# Sourced by the tests that look at the real program's picture on the screen, after
# own-display.sh (its fail); they set $render_reference and $shots.

# Keys go to the window that has the focus: before keys, wait until it is the one they are for
# (a window just shown, a click or a box closing moves it a moment later, on a busy machine).
await_focus() { # window
    for _ in $(seq 100); do
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
        sleep 0.05
    done
    fail "window $1 never got the focus"
}

# Prints the first shown window whose name is NAME (a regular expression), waiting up to SECONDS
# for it. It asks again and again rather than waiting on one search: a search fails with the X
# server's BadWindow when a window it looks at goes away meanwhile, as a menu does at the item
# chosen.
await_window() { # name seconds
    local found=''
    for _ in $(seq $(($2 * 20))); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.05
    done
    return 1
}

# Draws in $work/expected.png the picture the routines draw for the figures given.
# Under Wine on a busy machine the file was once not written: it is tried again then, and
# what the program said is kept.
draw_expected() { # step figures...
    local step=$1
    shift
    for _ in 1 2 3; do
        QT_QPA_PLATFORM=offscreen "$render_reference" "$work/expected.png" "$@" \
            2>"$work/render.log" && return 0
        cat "$work/render.log" >&2
        sleep 1
    done
    fail "$step: could not draw the expected picture"
}

# Waits until the 640 x 480 part of the screen whose top-left corner LOCATE puts in $px and $py,
# from the screenshot in $work/screen.png, is $work/expected.png pixel for pixel. LOCATE fails
# while it cannot find the picture. The screenshot is kept as $shots/NAME.png (NAME-FAILED.png
# when the wait fails). COVER, if given, leaves out of the comparison what the screen shows over
# the picture: from $work/picture.png and $work/expected.png it makes $work/covered.png and
# $work/wanted.png, with that blacked out in both, and fails while it cannot tell where it is.
px='' py=''
# The screen row at which the picture of the room's window starts, in the last screenshot: below
# the line that names the figure, the first white row down the window's middle column (from
# column X, row Y, H rows); nothing where there is none.
room_picture_top() { # x y h
    convert "$work/screen.png" -crop "1x$3+$1+$2" +repage txt:- |
        awk -F'[,:]' '/#FFFFFF/ && !found { print $2; found = 1 }'
}

wait_for_picture() { # step name locate [cover]
    local step=$1 name=$2 locate=$3 cover=${4:-} differing='' shown wanted
    for _ in $(seq 50); do
        import -window root "$work/screen.png"
        if "$locate"; then
            convert "$work/screen.png" -crop "640x480+$px+$py" +repage "$work/picture.png"
            shown=$work/picture.png wanted=$work/expected.png
            if [ -n "$cover" ]; then
                shown=$work/covered.png wanted=$work/wanted.png
            fi
            if [ -z "$cover" ] || "$cover"; then
                differing=$(compare -metric AE "$shown" "$wanted" null: 2>&1 || true)
                if [ "$differing" = 0 ]; then
                    cp "$work/screen.png" "$shots/$name.png"
                    echo "ok: $step"
                    return 0
                fi
            fi
        fi
        sleep 0.1
    done
    cp "$work/screen.png" "$shots/$name-FAILED.png"
    fail "$step: the picture on the screen is not the one drawn (${differing:-not found} pixels differ)"
}

# For wait_for_picture during a replay: leaves out the readout's box, its frame included, which
# must be there, and the marker around the step's pixel at ($marker_x, $marker_y) in the picture,
# unless $marker_x is -, as far as $marker_reach around it.
marker_x='' marker_y='' marker_reach=6
cover_readout_and_marker() {
    local box
    box=$(convert "$work/picture.png" -fill black +opaque '#FFFFE1' -format '%@' info:)
    local w=${box%%x*} rest=${box#*x}
    local h=${rest%%+*} bx=${rest#*+}
    local by=${bx#*+}
    bx=${bx%%+*}
    [ "$w" -gt 100 ] || return 1
    local mask=(-fill black -draw "rectangle $((bx - 1)),$((by - 1)) $((bx + w)),$((by + h))")
    if [ "$marker_x" != - ]; then
        local r=$marker_reach
        mask+=(-draw "rectangle $((marker_x - r)),$((marker_y - r)) $((marker_x + r)),$((marker_y + r))")
    fi
    convert "$work/picture.png" "${mask[@]}" "$work/covered.png"
    convert "$work/expected.png" "${mask[@]}" "$work/wanted.png"
}

# Waits until the picture shows a replay's step: the picture the figures give, with the pixel
# given in COLOUR as the step set it, all but the readout and the step's marker at the
# picture's (marker column, marker row), or none for -. The screenshot is kept as PREFIX+step.
expect_replayed_with() { # prefix locate colour step marker-column marker-row [pixel column row] figures...
    local prefix=$1 locate=$2 colour=$3 step=$4
    marker_x=$5 marker_y=$6
    shift 6
    local pixel=()
    if [ "${1:-}" = pixel ]; then pixel=(-fill "$colour" -draw "point $2,$3"); shift 3; fi
    draw_expected "$step" "$@"
    [ ${#pixel[@]} -eq 0 ] || convert "$work/expected.png" "${pixel[@]}" "$work/expected.png"
    wait_for_picture "$step" "$prefix$step" "$locate" cover_readout_and_marker
}

# Draws in $work/expected.png the picture the figures give, magnified FACTOR times with the view's
# top-left corner at the device pixel (OX, OY) of the magnified picture (below 8x, so without the
# grid).
draw_magnified() { # step factor ox oy figures...
    local step=$1 factor=$2 ox=$3 oy=$4
    shift 4
    draw_expected "$step" "$@"
    convert "$work/expected.png" -sample "$((factor * 100))%" -crop "640x480+$ox+$oy" +repage \
        "$work/expected.png"
}

# The box of the check of the sides, "Conferir os lados": waits until it shows, keeps a screenshot
# of it as $shots/NAME.png, dismisses it with Enter and waits until it has gone.
box_of_the_check() { # name [command to run once it shows, before the screenshot]
    local box
    box=$(await_window '^Conferir os lados$' 10) ||
        fail "$1: no box of the check"
    [ -z "${2:-}" ] || "$2" "$box"
    import -window root "$shots/$1.png"
    xdotool key Return
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name '^Conferir os lados$' >/dev/null 2>&1 || return 0
        sleep 0.05
    done
    fail "$1: the box of the check did not go away"
}
