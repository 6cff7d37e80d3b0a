#!/usr/bin/env bash
# Cross-builds Figuras for 64-bit Windows as a release is built, against the toolkit in
# $FIGURAS_QT_WINDOWS (scripts/windows/build-qt.sh), and makes in build/windows/package:
#   figuras-VERSION-windows-x86_64.zip   one folder that runs where it is unpacked
#   figuras-VERSION-x86_64.msi           an installer for all the computer's users
# Every date in them is the last commit's (SOURCE_DATE_EPOCH) and every name and identifier is
# made from the version, so one commit gives the same bytes wherever it is built. Installs
# nothing: scripts/package-windows.sh does that first.
set -euo pipefail
cd "$(dirname "$0")/../.."
: "${FIGURAS_QT_WINDOWS:?the toolkit for Windows, from scripts/windows/build-qt.sh}"
source scripts/source-date-epoch.sh
export TZ=UTC LC_ALL=C.UTF-8

version=$(sed -n 's/^project(Figuras VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
name="figuras-$version-windows-x86_64"
out=build/windows/package
work=build/windows-package/stage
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

# The installer: into Program Files, with a Start-menu entry and its icon, listed among the
# system's programs, and taking the place of an older version (one upgrade code for all).
guid() { # a GUID made from a text, the same for the same text
    local h
    h=$(printf '%s' "$1" | sha256sum)
    echo "${h:0:8}-${h:8:4}-${h:12:4}-${h:16:4}-${h:20:12}" | tr a-f A-F
}
upgrade_code=6F1E3A52-9B07-4C8D-A1E4-3D5B2C7F9A10
developer=$(sed -n 's/^FIGURAS_DEVELOPER:STRING=//p' build/windows-package/CMakeCache.txt)
package_code=$(guid "figuras package $version $SOURCE_DATE_EPOCH")
wxs="$work/figuras.wxs"
{
    cat <<WXS
<?xml version="1.0" encoding="utf-8"?>
<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">
  <Product Id="$(guid "figuras product $version")" Name="Figuras" Language="2070" Codepage="1252"
           Version="$version" Manufacturer="$developer" UpgradeCode="$upgrade_code">
    <Package Id="$package_code" InstallerVersion="500"
             Compressed="yes" InstallScope="perMachine" Languages="2070"
             SummaryCodepage="1252" Description="Figuras $version" Manufacturer="$developer"
             Comments="Contornos de figuras planas, pixel a pixel"/>
    <MajorUpgrade DowngradeErrorMessage="Já está instalada uma versão mais recente do Figuras."/>
    <Media Id="1" Cabinet="figuras.cab" EmbedCab="yes"/>
    <Icon Id="figuras.ico" SourceFile="build/windows-package/desktop/figuras.ico"/>
    <Property Id="ARPPRODUCTICON" Value="figuras.ico"/>
    <Property Id="ARPNOMODIFY" Value="1"/>
    <Directory Id="TARGETDIR" Name="SourceDir">
      <Directory Id="ProgramFiles64Folder">
        <Directory Id="INSTALLDIR" Name="Figuras">
WXS
    emit_dir() { # the components of one folder of the zip, and its folders inside
        local dir=$1 indent=$2 entry rel id
        for entry in $(find "$dir" -mindepth 1 -maxdepth 1 -type f | sort); do
            rel=${entry#"$folder/"}
            id=$(guid "figuras file $rel" | tr -d -)
            echo "$indent<Component Id=\"c$id\" Guid=\"$(guid "figuras component $rel")\" Win64=\"yes\">"
            echo "$indent  <File Id=\"f$id\" Source=\"$entry\" KeyPath=\"yes\"/>"
            echo "$indent</Component>"
            echo "c$id" >>"$work/components"
        done
        for entry in $(find "$dir" -mindepth 1 -maxdepth 1 -type d | sort); do
            rel=${entry#"$folder/"}
            echo "$indent<Directory Id=\"d$(guid "figuras folder $rel" | tr -d -)\" Name=\"$(basename "$entry")\">"
            emit_dir "$entry" "$indent  "
            echo "$indent</Directory>"
        done
    }
    : >"$work/components"
    emit_dir "$folder" "          "
    cat <<WXS
        </Directory>
      </Directory>
      <Directory Id="ProgramMenuFolder">
        <Component Id="StartMenuEntry" Guid="$(guid "figuras start menu entry")" Win64="yes">
          <Shortcut Id="FigurasShortcut" Name="Figuras" Description="Contornos de figuras planas, pixel a pixel"
                    Target="[INSTALLDIR]figuras.exe" WorkingDirectory="INSTALLDIR" Icon="figuras.ico"/>
          <RegistryValue Root="HKLM" Key="Software\\Figuras" Name="StartMenuEntry" Type="integer"
                         Value="1" KeyPath="yes"/>
        </Component>
      </Directory>
    </Directory>
    <Feature Id="Figuras" Title="Figuras" Level="1">
      <ComponentRef Id="StartMenuEntry"/>
WXS
    sed 's/.*/      <ComponentRef Id="&"\/>/' "$work/components"
    cat <<WXS
    </Feature>
  </Product>
</Wix>
WXS
} >"$wxs"
# wixl takes the package's times from the clock and gives it a new package code each time: both are
# set to the commit's.
msi="$out/figuras-$version-x86_64.msi"
faketime -f "@$(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S')" \
    wixl --arch x64 --output "$msi" "$wxs"
faketime -f "@$(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S')" \
    msibuild "$msi" -s "Figuras $version" "$developer" "x64;2070" "{$package_code}"
ls -l "$out"
