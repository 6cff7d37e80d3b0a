#!/usr/bin/env bash
# Runs the page's tests (the *.test.mjs beside this script) in Node.js against the zip given, with
# puppeteer-core installed from the lock file into WORK_DIR, not into the source tree.
#   run.sh ZIP RENDER-REFERENCE WORK_DIR SCREENSHOT-DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
zip=$1 render_reference=$2 work=$3 shots=$4
[ -f "$zip" ] || { echo "FAIL: no page to test ($zip): run scripts/web/make-site.sh" >&2; exit 1; }

mkdir -p "$work" "$shots"
rm -f "$shots"/*.png
# The modules the lock file names, once for each lock file.
if ! cmp -s "$here/package-lock.json" "$work/package-lock.json" || [ ! -d "$work/node_modules" ]; then
    cp "$here/package.json" "$here/package-lock.json" "$work/"
    (cd "$work" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi
cp "$here"/*.mjs "$work/"
cd "$work"
FIGURAS_WEB_ZIP=$zip FIGURAS_SERVE="$here/../../scripts/serve-web.sh" \
    FIGURAS_RENDER_REFERENCE=$render_reference FIGURAS_SHOTS=$shots \
    node --test --test-reporter=spec --test-concurrency=1 ./*.test.mjs
