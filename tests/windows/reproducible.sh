#!/usr/bin/env bash
# Makes the zip and the installer once more as a release is made (scripts/windows/make-zip.sh and
# make-installer.sh), from another clone of the source's last commit, in another place with a path
# of another length, and checks that they are the same bytes as the ones the suite uses, made in
# FIRST_CLONE by scripts/last-commit-packages.sh; then that the zip holds what a folder that runs
# on its own needs.
#   reproducible.sh SOURCE_DIR FIRST_CLONE WORK_DIR VERSION
set -euo pipefail
source_dir=$1 first=$2 work=$3 version=$4
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/../support/second-clone.sh"
: "${FIGURAS_QT_WINDOWS:?the toolkit for Windows, from scripts/windows/build-qt.sh}"

zip="figuras-$version-windows-x86_64.zip" msi="figuras-$version-x86_64.msi"
make_packages() { bash scripts/windows/make-zip.sh && bash scripts/windows/make-installer.sh; }
made_again "$source_dir" windows "$first" "$work" "the packages" "$zip" "$msi"
echo "ok: two zips and two installers of commit ${commit:0:7}, made in two places, are the same byte for byte"

listing=$(unzip -Z1 "$first/build/windows/package/$zip")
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
exe="$first/build/windows-package/stage/$top/figuras.exe"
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
