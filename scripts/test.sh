#!/usr/bin/env bash
# Sets up what is missing, builds Figuras with warnings as errors and runs the whole test suite;
# then builds it again under the address, leak and undefined-behaviour sanitizers and runs the
# whole suite there too, with each fuzz target for a bounded time; then builds it for Windows
# (the toolkit for Windows first, once, into its cache), makes its zip and its installer, and runs
# the Windows suite under Wine; then builds the page for the web (its toolkit too, once, into its
# cache), makes its zip, and uses the page in Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-dependencies.sh --tests
cmake --preset ci >/dev/null
cmake --build --preset ci
ctest --preset ci --parallel "$(nproc)"

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize --parallel "$(nproc)"

FIGURAS_QT_WINDOWS=$(bash scripts/windows/build-qt.sh)
export FIGURAS_QT_WINDOWS
bash scripts/last-commit-packages.sh windows
cmake --preset windows >/dev/null
cmake --build --preset windows
ctest --preset windows --parallel "$(nproc)"

FIGURAS_QT_WEB=$(bash scripts/web/build-qt.sh)
export FIGURAS_QT_WEB
bash scripts/last-commit-packages.sh web
ctest --preset web
