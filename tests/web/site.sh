#!/usr/bin/env bash
# Makes the page's zip once more as a release is made (scripts/web/make-site.sh), from another
# clone of the source's last commit, in another place with a path of another length, and checks
# that it is the same bytes as the one the suite uses, made in FIRST_CLONE by
# scripts/last-commit-packages.sh; then that the zip is one folder a web server serves as it is,
# with what the page needs and the licences of all it carries, and that the page's files come to
# at most 5 MiB gzipped.
#   site.sh SOURCE_DIR FIRST_CLONE WORK_DIR VERSION
set -euo pipefail
source_dir=$1 first=$2 work=$3 version=$4
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/../support/second-clone.sh"
: "${FIGURAS_QT_WEB:?the toolkit for the web, from scripts/web/build-qt.sh}"

zip="figuras-$version-web.zip"
make_packages() { bash scripts/web/make-site.sh; }
made_again "$source_dir" web "$first" "$work" "the page" "$zip"
echo "ok: two zips of the page of commit ${commit:0:7}, made in two places, are the same byte for byte"

listing=$(unzip -Z1 "$first/build/web/package/$zip")
top="figuras-$version-web"
for needed in index.html figuras.js figuras.wasm figuras-16.png figuras-32.png figuras-64.png \
    figuras-128.png LICENSE.txt licences/Qt/LGPL-3.0-only.txt licences/Qt/SOURCE.txt \
    licences/Qt/3rdparty/wasm/DEJAVU-LICENSE licences/Qt/3rdparty/freetype/LICENSE.txt \
    licences/Emscripten/copyright.txt licences/fonts-liberation/copyright.txt \
    licences/fonts-liberation/SOURCE.txt licences/qt6-translations-l10n/copyright.txt; do
    grep -qx "$top/$needed" <<<"$listing" || fail "the zip has no $needed"
done
[ -z "$(grep -v "^$top/" <<<"$listing")" ] || fail "the zip has files outside its one folder"
echo "ok: the zip is one folder with the page, the program, its icon and the licences"

site="$first/build/web/stage/$top"
page="$site/index.html"
grep -q '<html lang="pt">' "$page" || fail "the page does not say it is in Portuguese"
grep -q '<title>Figuras</title>' "$page" || fail "the page has not the program's name"
grep -q 'A carregar o Figuras…' "$page" || fail "the page says nothing while it loads"
for size in 16 32 64; do
    grep -q "sizes=\"${size}x$size\" href=\"figuras-$size.png\"" "$page" ||
        fail "the page has no icon of $size pixels"
done
echo "ok: the page has the program's name, its icon and a line of Portuguese while it loads"

# What a server sends of each file, compressed as servers do; then the whole site.
total=0
for file in index.html figuras.js figuras.wasm figuras-16.png figuras-32.png figuras-64.png \
    figuras-128.png; do
    size=$(gzip -9 -c "$site/$file" | wc -c)
    total=$((total + size))
done
limit=$((5 * 1024 * 1024))
[ "$total" -le "$limit" ] || fail "the page's files are $total bytes gzipped, more than $limit"
echo "ok: the page's files are $total bytes gzipped (at most $limit)"
