#!/usr/bin/env bash
# Runs the page's tests (the *.test.mjs beside this script) in Node.js against the zip given, the
# one made from the last commit of SOURCE_DIR (scripts/last-commit-packages.sh).
#   run.sh SOURCE_DIR ZIP RENDER-REFERENCE WORK_DIR SCREENSHOT-DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
zip=$2 render_reference=$3 work=$4 shots=$5
bash "$here/../support/last-commit.sh" "$1" web "$zip"

mkdir -p "$shots"
rm -f "$shots"/*.png
FIGURAS_WEB_ZIP=$zip FIGURAS_SERVE="$here/../../scripts/serve-web.sh" \
    FIGURAS_RENDER_REFERENCE=$render_reference FIGURAS_SHOTS=$shots \
    bash "$here/with-modules.sh" "$work" -- --test --test-reporter=spec --test-concurrency=1 \
    page.test.mjs
