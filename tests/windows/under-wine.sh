#!/usr/bin/env bash
# Runs a Windows program under Wine, as ctest's emulator does: under-wine.sh ENV PROGRAM ARGS...
# ENV sets the Wine prefix, where the DLLs are and how Wine runs (tests/windows/UnderWine.cmake). The prefix is made on
# first use (see prepare-wine-prefix.sh), and the program runs in a copy of its own. The toolkit's
# variables (QT_*) reach the program only when spelt WINEQT_*, and its messages reach the standard
# error only when told to, as a program's do under a debugger.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck disable=SC1090
source "$1"
shift
bash "$here/prepare-wine-prefix.sh" "$WINEPREFIX"
source "$here/private-prefix.sh"
trap end_private_prefix EXIT
while IFS='=' read -r name _; do
    export "WINE$name=${!name}"
done < <(env | grep -E '^QT_[A-Z_]+=' || true)
export WINEQT_FORCE_STDERR_LOGGING=1
status=0
wine "$@" || status=$?
# Said, so that a program that ends at once, with nothing on its standard error, is still told.
[ "$status" = 0 ] || echo "under-wine.sh: $(basename "$1") ended with status $status" >&2
exit "$status"
