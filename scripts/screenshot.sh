#!/usr/bin/env bash
# Remakes the pictures the README and docs/using.md show, in docs/, from the program as it is:
# builds it (build/default) and has scripts/make-pictures.sh take them on a virtual display of its
# own. docs/figuras.png is the window with a parallelogram drawn and its diagram shown;
# docs/figuras-16x.png the picture magnified 16 times, with the pixel grid, about the
# parallelogram's stepped left side; docs/figuras-ideal.png its right side replayed at 16x, with
# its ideal line; docs/figuras-replay.png the window replaying the worked parallelogram at 16x,
# paused on a decision, with the whole readout. Each run makes them the same, pixel for pixel, and
# DocsPicturesTest fails while a committed one is not what the program now shows.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-dependencies.sh --tests
cmake --preset default >/dev/null
cmake --build --preset default --target figuras ping-window
bash scripts/make-pictures.sh build/default/app/figuras build/default/tests/ping-window docs
