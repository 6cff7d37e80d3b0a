#!/usr/bin/env bash
# Sets up what is missing, builds Figuras and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-dependencies.sh
cmake --preset default >/dev/null
cmake --build --preset default --target figuras

# Without a display the program says so itself, in one line, and ends with exit code 1.
exec build/default/app/figuras
