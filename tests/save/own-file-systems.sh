#!/usr/bin/env bash
# Runs a test program in a mount namespace of its own, where it has two small file systems of its
# own: one it may fill to the last byte, and one that only reads, holding a file saved before.
# The tests run as root, whom permission bits do not stop: only a file system refuses for real.
# Outside the namespace nothing is mounted, and everything goes with it when the program ends.
#   own-file-systems.sh unix|windows PROGRAM ARGS...
# The folders reach the program in FIGURAS_FULL_FOLDER and FIGURAS_READ_ONLY_FOLDER, as its
# system names them: a Windows program under Wine finds / on drive Z:.
set -euo pipefail
if [ -z "${FIGURAS_OWN_FILE_SYSTEMS:-}" ]; then
    exec unshare --mount --propagation private env FIGURAS_OWN_FILE_SYSTEMS=1 bash "$0" "$@"
fi
style=$1
shift
root=$(mktemp -d)
trap 'umount "$root/cheio" "$root/leitura" 2>/dev/null || true; rm -rf "$root"' EXIT
mkdir "$root/cheio" "$root/leitura"
mount -t tmpfs -o size=256k,mode=0755 figuras-cheio "$root/cheio"
mount -t tmpfs -o size=64k,mode=0755 figuras-leitura "$root/leitura"
printf 'o ficheiro que lá estava\n' >"$root/leitura/figuras.png"
mount -o remount,ro "$root/leitura"
if [ "$style" = windows ]; then
    named() { printf 'Z:%s' "${1//\//\\}"; }
else
    named() { printf '%s' "$1"; }
fi
FIGURAS_FULL_FOLDER=$(named "$root/cheio") FIGURAS_READ_ONLY_FOLDER=$(named "$root/leitura")
export FIGURAS_FULL_FOLDER FIGURAS_READ_ONLY_FOLDER
status=0
"$@" || status=$?
exit "$status"
