#!/usr/bin/env bash
# Makes Figuras for 64-bit Windows, from Linux, into build/windows/package:
#   figuras-VERSION-windows-x86_64.zip   a folder that runs where it is unpacked
#   figuras-VERSION-x86_64.msi           an installer for all the computer's users
# Installs what it needs (as root, or with sudo), builds the toolkit for Windows once from
# Debian's source into a cache outside the checkout (/var/cache/figuras, or $FIGURAS_CACHE), and
# cross-builds Figuras against it (scripts/windows/make-zip.sh and make-installer.sh do that part).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-dependencies.sh --windows
FIGURAS_QT_WINDOWS=$(bash scripts/windows/build-qt.sh)
export FIGURAS_QT_WINDOWS
bash scripts/windows/make-zip.sh
bash scripts/windows/make-installer.sh
