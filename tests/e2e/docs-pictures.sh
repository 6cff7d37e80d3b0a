#!/usr/bin/env bash
# The pictures the README and docs/*.md show are the program's as it is: scripts/make-pictures.sh
# takes them again from the program under test into a folder of the test's own, and each is
# compared, pixel for pixel as decoded (a PNG's bytes carry more than its pixels), with the one in
# docs/. Every picture the documents show must be one the script takes, and every one it takes
# must be shown. The pictures taken, and where one differs an image of its differences, are left
# in that folder.
#   docs-pictures.sh FIGURAS PING-WINDOW SOURCE-DIR FOLDER
set -euo pipefail

figuras=$1 ping_window=$2 source=$3 made=$4
remake='bash scripts/screenshot.sh'
rm -rf "$made"
mkdir -p "$made"
bash "$source/scripts/make-pictures.sh" "$figuras" "$ping_window" "$made"

# The pictures of docs/ that the documents show: ![...](docs/NAME.png) in the README,
# ![...](NAME.png) beside them in docs/.
shown=$({
    grep -oE '!\[[^]]*\]\(docs/[^)]+\.png\)' "$source/README.md" | sed -E 's/.*\(docs\/(.*)\)/\1/'
    grep -ohE '!\[[^]]*\]\([^)/]+\.png\)' "$source"/docs/*.md | sed -E 's/.*\((.*)\)/\1/'
} | sort -u)
[ -n "$shown" ] || { echo "FAIL: the documents show no picture of docs/" >&2; exit 1; }

failures=0
for name in $shown; do
    if [ ! -f "$made/$name" ]; then
        echo "FAIL: docs/$name is shown in the documents, but scripts/make-pictures.sh does not take it" >&2
        failures=$((failures + 1))
    fi
done
for taken in "$made"/*.png; do
    name=$(basename "$taken")
    if ! grep -qxF "$name" <<<"$shown"; then
        echo "FAIL: scripts/make-pictures.sh takes $name, which no document shows" >&2
        failures=$((failures + 1))
        continue
    fi
    committed=$source/docs/$name
    if [ ! -f "$committed" ]; then
        echo "FAIL: docs/$name is not there (the program's is $taken)" >&2
        failures=$((failures + 1))
        continue
    fi
    size=$(identify -format '%wx%h' "$taken") committed_size=$(identify -format '%wx%h' "$committed")
    if [ "$size" != "$committed_size" ]; then
        echo "FAIL: docs/$name is $committed_size, the program's is $size ($taken)" >&2
        failures=$((failures + 1))
        continue
    fi
    differing=$(compare -metric AE "$committed" "$taken" "$made/${name%.png}-differences.png" 2>&1) ||
        true
    if ! [[ $differing =~ ^[0-9]+$ ]]; then
        echo "FAIL: docs/$name could not be compared with $taken: $differing" >&2
        failures=$((failures + 1))
    elif [ "$differing" != 0 ]; then
        echo "FAIL: docs/$name: $differing of its $((${size%x*} * ${size#*x})) pixels differ from the" \
            "program's ($taken; where they differ: $made/${name%.png}-differences.png)" >&2
        failures=$((failures + 1))
    else
        rm -f "$made/${name%.png}-differences.png"
        echo "ok: docs/$name, $size, the same pixel for pixel"
    fi
done
if [ "$failures" -gt 0 ]; then
    echo "The pictures in docs/ are not the program's: remake them with" \
        "cd $source && $remake, look at each, and commit them." >&2
    exit 1
fi
