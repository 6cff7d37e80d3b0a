#!/usr/bin/env bash
# Makes the Debian package from a build with CPack, into a folder of its own, and checks what
# it says about itself and what it holds.
# Usage: package.sh BUILD_DIR WORK_DIR VERSION
set -euo pipefail
build=$1 work=$2 version=$3
id=pt.figuras.Figuras

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work.log" 2>&1 ||
    { cat "$work.log" >&2; fail "cpack could not make the package"; }
architecture=$(dpkg --print-architecture)
deb="$work/figuras_${version}-1_${architecture}.deb"
[ -f "$deb" ] || fail "no $(basename "$deb") in: $(ls "$work")"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = figuras ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version-1" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = "$architecture" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
field Maintainer | grep -q '<.*@.*>' || fail "Maintainer has no address: '$(field Maintainer)'"
field Description | grep -q 'pixel a pixel' || fail "the description is not the Portuguese one"
depends=$(field Depends)
# The names of the packages depended on, without their versions.
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
# What the program links, found by dpkg-shlibdeps, and what it needs without linking it.
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6 libc6 \
    qt6-qpa-plugins qt6-translations-l10n fonts-liberation fonts-dejavu-core; do
    grep -qxF "$needed" <<<"$names" || fail "Depends lacks $needed: $depends"
done

[ "$(field Suggests)" = qt6-wayland ] || fail "Suggests is '$(field Suggests)'"

listing=$(dpkg-deb --contents "$deb")
contents=$(awk '$1 !~ /^d/ { print $NF }' <<<"$listing" | sort)
expected="./usr/bin/figuras
./usr/share/applications/$id.desktop
./usr/share/icons/hicolor/scalable/apps/$id.svg
./usr/share/metainfo/$id.metainfo.xml"
[ "$contents" = "$(sort <<<"$expected")" ] || fail "the package holds:
$contents"
grep -q '^-rwxr-xr-x root/root .* ./usr/bin/figuras$' <<<"$listing" ||
    fail "the program is not an executable owned by root"
echo "ok: $(basename "$deb"), depends on $depends"
