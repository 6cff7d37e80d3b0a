#!/usr/bin/env bash
# Sets up what is missing, builds Figuras and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-dependencies.sh
cmake --preset default >/dev/null
cmake --build --preset default --target figuras

if [ -z "${WAYLAND_DISPLAY:-}" ] && ! xdpyinfo >/dev/null 2>&1; then
    echo "figuras: no display to open the window on (DISPLAY=${DISPLAY:-unset}); start one, e.g. xvfb-run -a bash scripts/run.sh" >&2
    exit 1
fi
exec build/default/app/figuras
