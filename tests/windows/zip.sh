#!/usr/bin/env bash
# The zip unpacked, as a person unpacks it, and its figuras.exe used end to end.
# ZIP is the one made from the last commit of SOURCE_DIR (scripts/last-commit-packages.sh).
#   zip.sh SOURCE_DIR ZIP RENDER-REFERENCE WINE-ENV SCREENSHOT-DIR
set -euo pipefail
zip=$2
bash "$(dirname "$0")/../support/last-commit.sh" "$1" windows "$zip"
shift
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
unzip -q "$zip" -d "$unpacked"
folder=("$unpacked"/*/)
[ ${#folder[@]} -eq 1 ] && [ -f "${folder[0]}figuras.exe" ] ||
    { echo "FAIL: the zip is not one folder with figuras.exe" >&2; exit 1; }
bash "$(dirname "$0")/end-to-end.sh" "${folder[0]}" "$2" "$3" "$4" zip

# Unpacked without its plug-ins, the program cannot open its window: it says so in a message box
# (a program of the graphical subsystem has no terminal), and ends with exit code 1.
rm -r "${folder[0]}platforms"
bash "$(dirname "$0")/cannot-start.sh" "${folder[0]}" "$3" "$4"
