#!/usr/bin/env bash
# Runs the page's tests (the *.test.mjs beside this script) in Node.js against the zip given.
#   run.sh ZIP RENDER-REFERENCE WORK_DIR SCREENSHOT-DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
zip=$1 render_reference=$2 work=$3 shots=$4
[ -f "$zip" ] || { echo "FAIL: no page to test ($zip): run scripts/web/make-site.sh" >&2; exit 1; }

mkdir -p "$shots"
rm -f "$shots"/*.png
FIGURAS_WEB_ZIP=$zip FIGURAS_SERVE="$here/../../scripts/serve-web.sh" \
    FIGURAS_RENDER_REFERENCE=$render_reference FIGURAS_SHOTS=$shots \
    bash "$here/with-modules.sh" "$work" -- --test --test-reporter=spec --test-concurrency=1 \
    page.test.mjs
