#!/usr/bin/env bash
# Makes build/windows/package/figuras-VERSION-x86_64.msi, an installer for all the computer's
# users, from the folder scripts/windows/make-zip.sh left in build/windows-package/stage (run it
# first). Every date in it is the last commit's (SOURCE_DATE_EPOCH) and every name and identifier
# is made from the version, so one commit gives the same bytes wherever it is built.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows/release.sh
folder="$work/$name"
[ -f "$folder/figuras.exe" ] && [ -f build/windows-package/CMakeCache.txt ] ||
    { echo "no $folder: scripts/windows/make-zip.sh makes it" >&2; exit 1; }
msi="$out/figuras-$version-x86_64.msi"
rm -f "$msi"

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
faketime -f "@$(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S')" \
    wixl --arch x64 --output "$msi" "$wxs"
faketime -f "@$(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S')" \
    msibuild "$msi" -s "Figuras $version" "$developer" "x64;2070" "{$package_code}"
ls -l "$msi"
