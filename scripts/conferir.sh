#!/usr/bin/env bash
# Checks the sides of every figure, without a window: sets up what is missing, builds
# figuras-conferir (with the figures' files as they are now, a class's own routines included)
# and runs it. It prints a line for each fault of a case and a line a figure, and ends with 0 when
# no figure has a fault, 1 otherwise, 4 when figuras-conferir cannot start. Its arguments go to
# figuras-conferir: --figura NOME checks one figure, --exigir counts a figure left as shipped as
# a fault.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-dependencies.sh
cmake --preset default >/dev/null
cmake --build --preset default --target figuras-conferir >/dev/null

exec build/default/app/figuras-conferir "$@"
