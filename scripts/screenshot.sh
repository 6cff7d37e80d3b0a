#!/usr/bin/env bash
# Makes docs/figuras.png, the README's picture of the window: the program on a virtual display,
# with a parallelogram drawn and its diagram shown.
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
