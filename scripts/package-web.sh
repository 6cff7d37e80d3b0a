#!/usr/bin/env bash
# Makes Figuras for the web, into build/web/package/figuras-VERSION-web.zip: a folder any web
# server serves as it is (scripts/serve-web.sh serves it here, to try it). Installs what it needs
# (as root, or with sudo), builds the toolkit for the web once from Debian's source into a cache
# outside the checkout (/var/cache/figuras, or $FIGURAS_CACHE), and builds Figuras against it
# (scripts/web/make-site.sh does that part).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-dependencies.sh --web
FIGURAS_QT_WEB=$(bash scripts/web/build-qt.sh)
export FIGURAS_QT_WEB
bash scripts/web/make-site.sh
