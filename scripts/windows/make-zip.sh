#!/usr/bin/env bash
# Cross-builds Figuras for 64-bit Windows as a release is built, against the toolkit in
# $FIGURAS_QT_WINDOWS (scripts/windows/build-qt.sh), and makes
# build/windows/package/figuras-VERSION-windows-x86_64.zip, one folder that runs where it is
# unpacked. Its folder stays in build/windows-package/stage for the installer
# (scripts/windows/make-installer.sh). Every date in it is the last commit's (SOURCE_DATE_EPOCH),
# so one commit gives the same bytes wherever it is built. Installs nothing:
# scripts/package-windows.sh does that first.
set -euo pipefail
cd "$(dirname "$0")/../.."
: "${FIGURAS_QT_WINDOWS:?the toolkit for Windows, from scripts/windows/build-qt.sh}"
source scripts/windows/release.sh
rm -rf build/windows-package "$out"

# The paths of this tree are kept out of the program.
export CXXFLAGS="-ffile-prefix-map=$PWD=."
cmake --preset windows-package >/dev/null
cmake --build --preset windows-package

folder="$work/$name"
mkdir -p "$folder" "$out"
strip=x86_64-w64-mingw32-strip
objdump=x86_64-w64-mingw32-objdump
compiler=x86_64-w64-mingw32-g++-posix
$strip --strip-unneeded -o "$folder/figuras.exe" build/windows-package/app/figuras.exe

# The toolkit's plug-ins a window needs: the platform and the native style.
mkdir -p "$folder/platforms" "$folder/styles" "$folder/translations"
cp "$FIGURAS_QT_WINDOWS/plugins/platforms/qwindows.dll" "$folder/platforms/"
cp "$FIGURAS_QT_WINDOWS/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"
cp build/windows-package/app/translations/*.qm "$folder/translations/"

# The DLLs they import, and the ones those import, from the toolkit and the compiler; the rest
# are the system's own.
search=("$FIGURAS_QT_WINDOWS/bin")
for dll in libstdc++-6.dll libwinpthread-1.dll; do
    search+=("$(dirname "$(realpath "$($compiler -print-file-name=$dll)")")")
done
pending=("$folder/figuras.exe" "$folder/platforms/qwindows.dll" "$folder/styles/qwindowsvistastyle.dll")
while [ ${#pending[@]} -gt 0 ]; do
    file=${pending[0]}
    pending=("${pending[@]:1}")
    for import in $($objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
        [ -e "$folder/$import" ] && continue
        for dir in "${search[@]}"; do
            if [ -f "$dir/$import" ]; then
                $strip --strip-unneeded -o "$folder/$import" "$dir/$import"
                pending+=("$folder/$import")
                break
            fi
        done
    done
done

# The licences: Figuras's own, the toolkit's (LGPL-3, with where its source is, and those of
# the libraries built into it), and the compiler's run-time libraries'.
cp LICENSE "$folder/LICENSE.txt"
mkdir -p "$folder/licences"
cp -r "$FIGURAS_QT_WINDOWS/licences" "$folder/licences/Qt"
mkdir -p "$folder/licences/MinGW-w64"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$folder/licences/MinGW-w64/gcc-runtime.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$folder/licences/MinGW-w64/winpthreads.txt"
# Text files read on Windows end their lines as Windows does.
find "$folder" -type f \( -name '*.txt' -o -name 'LICENSE*' -o -name 'COPYING*' -o -name 'LICENCE*' \
    -o -name '*.md' \) -exec sed -i 's/\r*$/\r/' {} +

# The same times and permissions wherever it is made, and the entries in one order.
find "$work" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +
find "$work" -type d -exec chmod 755 {} +
find "$work" -type f -exec chmod 644 {} +
(cd "$work" && find "$name" -print | sort | zip -q -X -D -9 "$OLDPWD/$out/$name.zip" -@)
ls -l "$out/$name.zip"
