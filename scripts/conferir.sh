#!/usr/bin/env bash
# Checks the sides of every figure, without a window: sets up what is missing, builds
# figuras-corrigir and what it links a student's figures with, and runs it. In the program's
# tree, each of the four figures a class writes is compiled apart from raster/ as it is now and
# checked in a process of its own, under limits: a line for each fault of a case and a line a
# figure; it ends with 0 when every figure is right, 1 when one has faults (or is not implemented,
# with --exigir), 2 when one does not compile, 3 when one crashed or did not end, 4 when it cannot
# start. With --turma PASTA it grades a class, each folder of PASTA a student's, in a sandbox, and
# writes PASTA/conferencia.csv and PASTA/conferencia.md. Its arguments go to figuras-corrigir
# (docs/exercicio.md tells them all).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-dependencies.sh
cmake --preset default >/dev/null
cmake --build --preset default --target figuras-corrigir >/dev/null

exec build/default/grading/figuras-corrigir "$@"
