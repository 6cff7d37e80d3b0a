#!/usr/bin/env bash
# Holds that the packages a test is given are there and were made, by
# scripts/last-commit-packages.sh, in a clone of the source's last commit: an older commit's
# would pass or fail for another tree than the one tested.
#   last-commit.sh SOURCE_DIR PLATFORM FILE...
set -euo pipefail
source_dir=$1 platform=$2
shift 2
run="run scripts/last-commit-packages.sh $platform"
fail() { echo "FAIL: $*: $run" >&2; exit 1; }
for file in "$@"; do
    [ -e "$file" ] || fail "no $file"
done
last=$(git -C "$source_dir" rev-parse HEAD)
source_top=$(git -C "$source_dir" rev-parse --show-toplevel)
for file in "$@"; do
    clone=$(git -C "$(dirname "$file")" rev-parse --show-toplevel 2>/dev/null) ||
        fail "$file is not in a clone of the source"
    [ "$clone" != "$source_top" ] || fail "$file was made in the work tree, not in a clone of its last commit"
    made=$(git -C "$clone" rev-parse HEAD)
    [ "$made" = "$last" ] ||
        fail "$file is of commit ${made:0:7}, and the last commit is ${last:0:7}"
done
if [ -n "$(git -C "$source_dir" status --porcelain --untracked-files=no)" ]; then
    echo "note: these packages are of the last commit, ${last:0:7}; what is not committed is not in them"
fi
