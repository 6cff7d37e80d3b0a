#!/usr/bin/env bash
# Builds a release of Figuras with its benchmarks and runs them once, on an Xvfb of its own: the
# cost of a pixel, of a draw command, of the start-up and of the room's window (at densities 1 and
# 2), each against its floor; then the grading
# of a generated class of 100 students, on all the cores and on two. Arguments go to
# the benchmark program (Google Benchmark's flags, or --quick for a run that only shows that
# every measurement works). Where the Windows build is there (scripts/test.sh, or
# scripts/package-windows.sh, then `cmake --build --preset windows`), its start-up under Wine is
# measured too, against the dialog with one label built for Windows the same way; and where the page
# for the web is made (scripts/test.sh or scripts/package-web.sh), its load to its first frame in
# Chromium, against a page with one Qt label built the same way, and its size. The packages
# scripts/test.sh makes from the last commit (in build/last-commit/) come before the work tree's.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-dependencies.sh --benchmarks
cmake --preset benchmark >/dev/null
cmake --build --preset benchmark

first_of() { for found in "$@"; do [ -e "$found" ] && { echo "$found"; return; }; done; true; }
zip=$(first_of build/last-commit/windows/build/windows/package/figuras-*-windows-x86_64.zip \
    build/windows/package/figuras-*-windows-x86_64.zip)
label=build/windows/tests/label-dialog.exe
if [ -n "$zip" ] && [ -f "$label" ] && [ -f build/windows/wine.env ] && command -v wine >/dev/null; then
    unpacked=$(mktemp -d)
    trap 'wineserver -k 2>/dev/null || true; rm -rf "$unpacked"' EXIT
    unzip -q "$zip" -d "$unpacked"
    FIGURAS_WINDOWS_FOLDER=$(echo "$unpacked"/*)
    cp "$label" "$FIGURAS_WINDOWS_FOLDER/"
    # shellcheck disable=SC1091
    source build/windows/wine.env
    export FIGURAS_WINDOWS_FOLDER
    bash tests/windows/prepare-wine-prefix.sh "$WINEPREFIX"
    # Wine's server kept running, as Windows is before a program starts.
    wineserver -p
fi
bash tests/benchmarks/on-own-display.sh build/benchmark/tests/benchmarks/FigurasBenchmark "$@"
# The room's window again at twice the density, as on a projector's 4K screen: the density is the
# toolkit's for the whole process.
QT_SCALE_FACTOR=2 bash tests/benchmarks/on-own-display.sh \
    build/benchmark/tests/benchmarks/FigurasBenchmark --benchmark_filter=Room "$@"
quick=()
[[ " $* " == *" --quick "* ]] && quick=(--quick)
bash tests/benchmarks/class-grading.sh build/benchmark/grading/figuras-corrigir "${quick[@]}"

site=$(first_of build/last-commit/web/build/web/stage/figuras-*-web build/web/stage/figuras-*-web)
web_build=${site%build/web/stage/*}build/web/build
label=$web_build/tests/benchmarks/web
if [ -n "$site" ] && command -v node >/dev/null; then
    # The page with one label, built beside the site's program (the site itself leaves it out).
    (source scripts/web/emscripten.sh && cmake --build "$web_build" --target label-page)
    runs=15
    [[ " $* " == *" --quick "* ]] && runs=2
    bash tests/web/with-modules.sh build/web/benchmark tests/benchmarks/web/page-load.mjs -- \
        page-load.mjs "$PWD/$site" "$PWD/$label" "$runs"
fi
