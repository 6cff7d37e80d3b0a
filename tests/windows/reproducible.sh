#!/usr/bin/env bash
# Makes the zip and the installer as a release is made (scripts/windows/make-packages.sh) from two
# clones of the source's last commit, in two different places, and checks that both give the
# same bytes; then that the zip holds what a folder that runs on its own needs.
#   reproducible.sh SOURCE_DIR WORK_DIR VERSION
set -euo pipefail
source_dir=$1 work=$2 version=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
: "${FIGURAS_QT_WINDOWS:?the toolkit for Windows, from scripts/windows/build-qt.sh}"

rm -rf "$work"
mkdir -p "$work"
commit=$(git -C "$source_dir" rev-parse --short HEAD)
zip="figuras-$version-windows-x86_64.zip" msi="figuras-$version-x86_64.msi"
for place in one/figuras two/elsewhere/figuras-again; do
    git clone -q "$source_dir" "$work/$place"
    (cd "$work/$place" && bash scripts/windows/make-packages.sh) >"$work/$(dirname "$place").log" 2>&1 ||
        { cat "$work/$(dirname "$place").log" >&2; fail "the packages could not be made in $place"; }
done
for file in "$zip" "$msi"; do
    cmp "$work/one/figuras/build/windows/package/$file" \
        "$work/two/elsewhere/figuras-again/build/windows/package/$file" ||
        fail "two $file of commit $commit, made in two places, differ"
done
echo "ok: two zips and two installers of commit $commit, made in two places, are the same byte for byte"

listing=$(unzip -Z1 "$work/one/figuras/build/windows/package/$zip")
top="figuras-$version-windows-x86_64"
for needed in figuras.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libstdc++-6.dll libgcc_s_seh-1.dll \
    libwinpthread-1.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll \
    translations/qtbase_pt_BR.qm translations/qt_pt_PT.qm LICENSE.txt licences/Qt/LGPL-3.0-only.txt \
    licences/Qt/SOURCE.txt licences/MinGW-w64/gcc-runtime.txt licences/MinGW-w64/winpthreads.txt; do
    grep -qx "$top/$needed" <<<"$listing" || fail "the zip has no $needed"
done
[ -z "$(grep -v "^$top/" <<<"$listing")" ] || fail "the zip has files outside its one folder"
echo "ok: the zip is one folder with the program, its DLLs, plug-ins, catalogues and licences"

# The program is of the graphical subsystem, with its icon, version and manifest.
exe="$work/one/figuras/build/windows-package/stage/$top/figuras.exe"
headers=$(x86_64-w64-mingw32-objdump -p "$exe")
grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" ||
    fail "figuras.exe is not a program of the graphical subsystem"
resources=$(x86_64-w64-mingw32-objdump -s -j .rsrc "$exe" | sed -n 's/^ [0-9a-f]* \(.\{35\}\).*/\1/p' | tr -d ' \n')
for text in 'PerMonitorV2' 'Figuras' "$version"; do
    hex=$(printf '%s' "$text" | od -An -tx1 | tr -d ' \n')
    wide=$(printf '%s' "$text" | iconv -t UTF-16LE | od -An -tx1 | tr -d ' \n')
    [[ "$resources" == *"$hex"* || "$resources" == *"$wide"* ]] ||
        fail "figuras.exe's resources do not say $text"
done
# An icon of each size drawn from the artwork, and the group that Explorer shows them by.
icons=$(sed -n '/ Entry: ID: 0x000003,/,/ Entry: ID: 0x00000e,/p' <<<"$headers" | grep -c ' Leaf:')
[ "$icons" -eq 7 ] || fail "figuras.exe has $icons icon images, not 7"
grep -q ' Entry: ID: 0x00000e,' <<<"$headers" || fail "figuras.exe has no icon group"
echo "ok: figuras.exe is a graphical program, with its icon, its manifest and its version"
