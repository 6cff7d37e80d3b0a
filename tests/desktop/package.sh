#!/usr/bin/env bash
# Makes the Debian package as a release is made (scripts/make-package.sh) from two clones of the
# source's last commit, in two different places, and checks that both are the same byte for
# byte; then checks the package with Debian's own tools and what it says about itself and holds.
# Usage: package.sh SOURCE_DIR WORK_DIR VERSION
set -euo pipefail
source_dir=$1 work=$2 version=$3
id=pt.figuras.Figuras

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1 ||
    fail "$source_dir is not a git checkout: the package is made from its last commit"
commit=$(git -C "$source_dir" rev-parse --short HEAD)
architecture=$(dpkg --print-architecture)
name="figuras_${version}-1_${architecture}.deb"
for place in one/figuras two/elsewhere/figuras-again; do
    git clone -q "$source_dir" "$work/$place"
    (cd "$work/$place" && bash scripts/make-package.sh) >"$work/$(dirname "$place").log" 2>&1 ||
        { cat "$work/$(dirname "$place").log" >&2; fail "the package could not be made in $place"; }
    [ -f "$work/$place/build/package/$name" ] || fail "no $name made in $place"
done
deb="$work/one/figuras/build/package/$name"
cmp "$deb" "$work/two/elsewhere/figuras-again/build/package/$name" ||
    fail "two packages of commit $commit, made in two places, differ"
echo "ok: two packages of commit $commit, made in two places, are the same byte for byte"

field() { dpkg-deb --field "$deb" "$1"; }
# What a command prints is read whole before it is searched: grep -q at the end of a pipe stops
# reading at its first match, and a command that goes on writing then dies of the closed pipe,
# which pipefail takes for the search failing.
[ "$(field Package)" = figuras ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version-1" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = "$architecture" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
grep -q '<.*@.*\.example\.org>$' <<<"$(field Maintainer)" ||
    fail "Maintainer is not at the reserved example domain: '$(field Maintainer)'"
[ -z "$(field Homepage)" ] || fail "a home page is named: $(field Homepage)"
grep -q 'pixel a pixel' <<<"$(field Description)" ||
    fail "the description is not the Portuguese one"
depends=$(field Depends)
# The names of the packages depended on, without their versions.
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
# What the program links, found by dpkg-shlibdeps, and the fonts it is set in; nothing more.
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6 libc6 fonts-liberation; do
    grep -qxF "$needed" <<<"$names" || fail "Depends lacks $needed: $depends"
done
for needless in qt6-qpa-plugins fonts-dejavu-core qt6-translations-l10n; do
    grep -qxF "$needless" <<<"$names" && fail "Depends has $needless: $depends"
done
[ "$(field Recommends)" = qt6-translations-l10n ] || fail "Recommends is '$(field Recommends)'"
[ "$(field Suggests)" = qt6-wayland ] || fail "Suggests is '$(field Suggests)'"

listing=$(dpkg-deb --contents "$deb")
contents=$(awk '$1 !~ /^d/ { print $NF }' <<<"$listing" | sort)
expected="./usr/bin/figuras
./usr/share/applications/$id.desktop
./usr/share/doc/figuras/README.md.gz
./usr/share/doc/figuras/changelog.Debian.gz
./usr/share/doc/figuras/copyright
./usr/share/icons/hicolor/scalable/apps/$id.svg
./usr/share/man/man1/figuras.1.gz
./usr/share/man/pt/man1/figuras.1.gz
./usr/share/metainfo/$id.metainfo.xml"
[ "$contents" = "$(sort <<<"$expected")" ] || fail "the package holds:
$contents"
grep -q '^-rwxr-xr-x root/root .* ./usr/bin/figuras$' <<<"$listing" ||
    fail "the program is not an executable owned by root"
echo "ok: $name, depends on $depends"

# Debian's checker, at its most exacting: no error, no warning and no override.
lintian --pedantic --display-info --fail-on error,warning "$deb" >"$work/lintian.txt" 2>&1 ||
    { cat "$work/lintian.txt" >&2; fail "lintian finds fault with the package"; }
if grep -qv '^N: \|^O: \|running with root privileges' "$work/lintian.txt"; then
    cat "$work/lintian.txt" >&2
    fail "lintian has something to say"
fi
echo "ok: lintian --pedantic has nothing to say"

unpacked="$work/unpacked"
dpkg-deb -x "$deb" "$unpacked"
program="$unpacked/usr/bin/figuras"
# Every hardening Debian 12 gives. Its start files are not built for control-flow protection, so
# no program on it has that; and fortify can only check a copy whose size the compiler knows,
# and every copy Figuras makes is into a picture's rows, so there is no checked function to
# find: the flag is looked for where the program was compiled instead.
hardening-check --nocfprotection --nofortify "$program" >"$work/hardening.txt" 2>&1 ||
    { cat "$work/hardening.txt" >&2; fail "the program is not hardened"; }
commands="$work/one/figuras/build/package/compile_commands.json"
compiled=$(grep -c '"command":' "$commands")
fortified=$(grep '"command":' "$commands" | grep -c -- '-D_FORTIFY_SOURCE=2')
[ "$compiled" -gt 0 ] && [ "$fortified" -eq "$compiled" ] ||
    fail "$fortified of $compiled sources compiled with -D_FORTIFY_SOURCE=2"
for section in .comment .note; do
    grep -qF " $section " <<<"$(readelf -S "$program")" &&
        fail "the program keeps its $section section"
done
echo "ok: hardened (PIE, stack protector, fortify in all $compiled sources, RELRO, immediate" \
    "binding), stripped"

doc="$unpacked/usr/share/doc/figuras"
/usr/bin/python3 - "$doc/copyright" <<'EOF' || fail "the copyright file is not valid DEP-5"
import sys
from debian.copyright import Copyright
with open(sys.argv[1], encoding="utf-8") as f:
    c = Copyright(f, strict=True)
files = list(c.all_files_paragraphs())
assert [p.files for p in files] == [("*",)], files
assert files[0].license.synopsis == "Expat", files[0].license.synopsis
texts = [p.license.text for p in c.all_license_paragraphs()]
assert any(t.startswith("Permission is hereby granted") for t in texts), texts
assert "Equipa do Figuras" in files[0].copyright
EOF
grep -q '^Comment: The MIT licence' "$doc/copyright" || fail "the copyright does not name MIT"
echo "ok: the copyright is DEP-5, the MIT (Expat) licence of Equipa do Figuras"

zcat "$doc/changelog.Debian.gz" >"$work/changelog"
newest=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
[ "$newest" = "$version-1" ] || fail "the changelog's newest entry is $newest, not $version-1"
# Every release of CHANGELOG.md, newest first, each with as many items, in the package's changelog
# and in the software centre's description.
notes="$source_dir/CHANGELOG.md"
releases=$(sed -n 's/^## \([0-9.]*\) (.*)$/\1/p' "$notes")
[ "$(sed -n 's/^figuras (\([0-9.]*\)-1) .*/\1/p' "$work/changelog")" = "$releases" ] ||
    fail "the package's changelog does not list the releases of CHANGELOG.md: $releases"
metainfo="$unpacked/usr/share/metainfo/$id.metainfo.xml"
[ "$(sed -n 's/.*<release version="\([0-9.]*\)".*/\1/p' "$metainfo")" = "$releases" ] ||
    fail "the AppStream description does not list the releases of CHANGELOG.md: $releases"
items_in() { awk -v r="$1" '/^## / { on = index($0, "## " r " ") == 1 } on && /^- / { n++ } END { print n + 0 }' "$notes"; }
for release in $releases; do
    items=$(items_in "$release")
    debian=$(awk -v r="$release-1" '/^figuras \(/ { on = index($0, "(" r ")") > 0 } on && /^  \* / { n++ } END { print n + 0 }' "$work/changelog")
    appstream=$(awk -v r="$release" '/<release / { on = index($0, "\"" r "\"") > 0 } on && /<li>/ { n++ } /<\/release>/ { on = 0 } END { print n + 0 }' "$metainfo")
    [ "$items" -gt 0 ] && [ "$debian" = "$items" ] && [ "$appstream" = "$items" ] ||
        fail "release $release has $items items in CHANGELOG.md, $debian in the package's changelog, $appstream in the AppStream description"
done
echo "ok: the changelog's newest entry is $newest, and every release of CHANGELOG.md is in the package's notes"

for page in man1/figuras.1.gz pt/man1/figuras.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$unpacked/usr/share/man/$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man $page warns: $warnings"
    grep -q '"figuras - ' <<<"$(lexgrog "$unpacked/usr/share/man/$page")" ||
        fail "man $page has no name line whatis can read"
done
echo "ok: the manual pages, English and Portuguese, render without a warning"

hints=$(desktop-file-validate "$unpacked/usr/share/applications/$id.desktop" 2>&1) ||
    fail "the desktop entry does not validate: $hints"
[ -z "$hints" ] || fail "desktop-file-validate has something to say: $hints"
appstreamcli validate --no-net "$unpacked/usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "the AppStream description does not validate"
grep -q "<release version=\"$version\"" "$unpacked/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the AppStream description has no release $version"
echo "ok: the desktop entry and the AppStream description validate, without a hint"
