#!/usr/bin/env bash
# Runs Node.js in WORK_DIR with the modules of this folder's lock file installed there (not in the
# source tree) and the scripts given copied beside this folder's own .mjs files.
#   with-modules.sh WORK_DIR SCRIPT.mjs... -- NODE-ARGUMENTS...
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work=$1
shift
mkdir -p "$work"
# The modules the lock file names, once for each lock file.
if ! cmp -s "$here/package-lock.json" "$work/package-lock.json" || [ ! -d "$work/node_modules" ]; then
    cp "$here/package.json" "$here/package-lock.json" "$work/"
    (cd "$work" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi
cp "$here"/*.mjs "$work/"
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    cp "$1" "$work/"
    shift
done
shift
cd "$work"
exec node "$@"
