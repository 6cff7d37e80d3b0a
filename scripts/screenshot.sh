#!/usr/bin/env bash
# Makes docs/figuras.png, the README's picture of the window: the program on a virtual display,
# with a parallelogram drawn and its diagram shown; and docs/figuras-16x.png, the picture
# magnified 16 times, with the pixel grid, about the parallelogram's stepped left side; and
# docs/figuras-ideal.png, its right side replayed at 16×, with its ideal line.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-dependencies.sh --tests
cmake --preset default >/dev/null
cmake --build --preset default --target figuras

source tests/e2e/own-display.sh

build/default/app/figuras &
figuras_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Figuras$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
pick() { # opens the figure list and presses these keys in it
    xdotool mousemove $((X + 191)) $((Y + 32)) click 1
    sleep 0.3
    xdotool key "$@"
    sleep 0.3
}
pick Down Down Down Return # Paralelogramo
xdotool mousemove $((X + 118)) $((Y + 466)) click 1 # Desenha
sleep 0.3
pick Return # Paralelogramo again: its diagram replaces the message
xdotool mousemove $((X + 1000)) $((Y + 600))
sleep 0.5

mkdir -p docs
import -window "$window" docs/figuras.png
echo "docs/figuras.png: $(identify -format '%w x %h' docs/figuras.png)"

# Four notches of the wheel where the left side crosses row 300 (user Y 179), at column 151, then
# the pointer away, so that no readout covers the picture; a quarter of the view shows the steps.
xdotool mousemove $((X + 228 + 151)) $((Y + 6 + 300))
for _ in 1 2 3 4; do
    xdotool click 4
    sleep 0.1
done
xdotool mousemove $((X + 1000)) $((Y + 600))
sleep 0.5
import -window root "$work/screen.png"
convert "$work/screen.png" -crop "320x240+$((X + 228))+$((Y + 6 + 180))" +repage \
    docs/figuras-16x.png
echo "docs/figuras-16x.png: $(identify -format '%w x %h' docs/figuras-16x.png)"

# docs/figuras-ideal.png: the same side replayed at 16×: F5, paused at once, sent to the last
# step, then back along the right slanted side to where it crosses row 300, 149 of its 370
# pixels up; the view follows the step, and shows its ideal line and the midpoint the rule looks
# at next. The middle of the view is cut out, away from the readout in its corner.
xdotool key F5 space End
xdotool key --delay 5 --repeat 220 Left
sleep 0.5
import -window root "$work/screen.png"
convert "$work/screen.png" -crop "320x240+$((X + 228 + 160))+$((Y + 6 + 120))" +repage \
    docs/figuras-ideal.png
echo "docs/figuras-ideal.png: $(identify -format '%w x %h' docs/figuras-ideal.png)"
xdotool key Escape
