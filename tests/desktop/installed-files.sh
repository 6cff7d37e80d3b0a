#!/usr/bin/env bash
# Installs Figuras into a folder of its own, as `cmake --install` does, and checks that every
# file is in its freedesktop place and passes the validators desktops and software centres use.
# Usage: installed-files.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1 work=$2
id=pt.figuras.Figuras

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
cd "$work/prefix"

expected="bin/figuras
share/applications/$id.desktop
share/doc/figuras/README.md.gz
share/doc/figuras/changelog.Debian.gz
share/doc/figuras/copyright
share/icons/hicolor/scalable/apps/$id.svg
share/man/man1/figuras.1.gz
share/man/pt/man1/figuras.1.gz
share/metainfo/$id.metainfo.xml"
installed=$(find . -type f -printf '%P\n' | sort)
[ "$installed" = "$(sort <<<"$expected")" ] || fail "installed files:
$installed"
[ -x bin/figuras ] || fail "bin/figuras is not executable"

desktop=share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Name)" = Figuras ] || fail "Name is '$(entry Name)'"
[ "$(entry Categories)" = "Education;Math;ComputerScience;" ] ||
    fail "Categories are '$(entry Categories)'"
[ "$(entry Exec)" = figuras ] || fail "Exec is '$(entry Exec)'"
[ "$(entry Icon)" = "$id" ] || fail "Icon is '$(entry Icon)', not the installed icon's name"
grep -q 'pixel a pixel' <<<"$(entry Comment)" || fail "the comment is not the Portuguese one"

appstreamcli validate --no-net "share/metainfo/$id.metainfo.xml" ||
    fail "the AppStream description does not validate"
metainfo=$(cat "share/metainfo/$id.metainfo.xml")
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" <<<"$metainfo" ||
    fail "the description does not launch the desktop entry"
grep -q '<project_license>MIT</project_license>' <<<"$metainfo" || fail "no licence named"
# Until the project has a public home, no address is given that someone else might hold.
grep -q '<url \|<screenshot' <<<"$metainfo" && fail "an address is given: $metainfo"
grep -q 'Figuras desenha os contornos' <<<"$metainfo" || fail "the description is not Portuguese"

svg="share/icons/hicolor/scalable/apps/$id.svg"
xmllint --noout "$svg" || fail "the icon is not well-formed"
grep -q '<svg xmlns="http://www.w3.org/2000/svg"' "$svg" || fail "the icon is not an SVG image"
echo "ok: $(wc -l <<<"$installed") files installed and valid"
