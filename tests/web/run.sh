#!/usr/bin/env bash
# Runs the page's tests (the *.test.mjs beside this script) in Node.js against the zip given, the
# one made from the last commit of SOURCE_DIR (scripts/last-commit-packages.sh), in Chromium
# (headless) or in Firefox (on an Xvfb of its own: it has WebGL only on a display).
#   run.sh SOURCE_DIR ZIP RENDER-REFERENCE WORK_DIR SCREENSHOT-DIR [chromium|firefox]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
zip=$2 render_reference=$3 modules=$4 shots=$5 browser=${6:-chromium}
bash "$here/../support/last-commit.sh" "$1" web "$zip"
case "$browser" in
chromium) ;;
firefox)
    # A display with a window manager, as a person's desktop has: Firefox puts a page full screen
    # through it.
    source "$here/../e2e/own-display.sh"
    start_window_manager
    ;;
*) echo "FAIL: no such browser to test in: $browser (chromium or firefox)" >&2; exit 2 ;;
esac

mkdir -p "$shots"
rm -f "$shots"/*.png
FIGURAS_BROWSER=$browser FIGURAS_WEB_ZIP=$zip FIGURAS_SERVE="$here/../../scripts/serve-web.sh" \
    FIGURAS_RENDER_REFERENCE=$render_reference FIGURAS_SHOTS=$shots \
    bash "$here/with-modules.sh" "$modules" -- --test --test-reporter=spec --test-concurrency=1 \
    page.test.mjs
