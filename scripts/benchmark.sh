#!/usr/bin/env bash
# Builds a release of Figuras with its benchmarks and runs them once, on an Xvfb of its own: the
# cost of a pixel, of a draw command and of the start-up, each against its floor. Arguments go to
# the benchmark program (Google Benchmark's flags, or --quick for a run that only shows that
# every measurement works).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-dependencies.sh --benchmarks
cmake --preset benchmark >/dev/null
cmake --build --preset benchmark
bash tests/benchmarks/on-own-display.sh build/benchmark/tests/benchmarks/FigurasBenchmark "$@"
