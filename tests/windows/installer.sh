#!/usr/bin/env bash
# The installer under Wine, as a person (or a school's administrator) uses it, in a Wine prefix of
# its own: an older version installed first, then this one in its place, silently; the installed
# program used end to end, from its Start-menu entry's folder; then uninstalled, leaving nothing
# behind.
#   installer.sh SOURCE_DIR MSI STAGE RENDER-REFERENCE WINE-ENV SCREENSHOT-DIR
# MSI is the one made from the last commit of SOURCE_DIR (scripts/last-commit-packages.sh), and
# STAGE the folder make-installer.sh made it from (its source, figuras.wxs).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source_dir=$1 msi=$2 stage=$3 reference_exe=$4 wine_env=$5 shots=$6
fail() { echo "FAIL: installer: $*" >&2; exit 1; }
bash "$here/../support/last-commit.sh" "$source_dir" windows "$msi" "$stage/figuras.wxs"

# shellcheck disable=SC1090
source "$wine_env"
bash "$here/prepare-wine-prefix.sh" "$WINEPREFIX"
scratch=$(mktemp -d)
trap 'WINEPREFIX="$scratch/prefix" wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT
cp -a "$WINEPREFIX" "$scratch/prefix"
export WINEPREFIX="$scratch/prefix"
printf 'source %q\nexport WINEPREFIX=%q\n' "$(realpath "$wine_env")" "$WINEPREFIX" >"$scratch/wine.env"
unset WINEPATH

drive="$WINEPREFIX/drive_c"
installed="$drive/Program Files/Figuras"
# Per machine (ALLUSERS=1), Windows puts the entry in every user's menu; Wine puts it in the
# installing user's.
entries=("$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Figuras.lnk"
    "$drive/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Figuras.lnk")
entry_made() { [ -f "${entries[0]}" ] || [ -f "${entries[1]}" ]; }
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
msiexec() { wine msiexec "$1" "$(winepath -w "$2")" /qn; wineserver --wait; }
property() { msiinfo export "$1" Property | tr -d '\r' | sed -n "s/^$2\t//p"; }
product_code() { property "$1" ProductCode; }
registered() { wine reg query "$uninstall_key\\$1" >/dev/null 2>&1; }
# The installer's service may still be writing the registry when msiexec returns.
becomes() { # yes|no product-code
    for _ in $(seq 50); do
        if registered "$2"; then [ "$1" = yes ] && return 0; else [ "$1" = no ] && return 0; fi
        sleep 0.2
    done
    return 1
}
version=$(property "$msi" ProductVersion)

# An older version, made from the same source with an older version number and its own
# product code, as an earlier release would have been.
older_version=0.0.1
sed -e "s/Version=\"$version\"/Version=\"$older_version\"/" \
    -e 's/<Product Id="[^"]*"/<Product Id="0D1F2E3C-4B5A-6978-8796-A5B4C3D2E1F0"/' \
    -e "s/Package Id=\"[^\"]*\"/Package Id=\"1E2F3A4B-5C6D-7E8F-9A0B-1C2D3E4F5A6B\"/" \
    "$stage/figuras.wxs" >"$scratch/older.wxs"
(cd "$(dirname "$stage")/../.." && wixl --arch x64 -o "$scratch/older.msi" "$scratch/older.wxs") ||
    fail "the older installer could not be made"
older=$(product_code "$scratch/older.msi")
current=$(product_code "$msi")
[ "$older" != "$current" ] || fail "the older installer has this one's product code"

msiexec /i "$scratch/older.msi"
becomes yes "$older" || fail "version $older_version is not in the list of programs"
[ -f "$installed/figuras.exe" ] || fail "version $older_version did not install figuras.exe"
echo "ok: version $older_version installed"

msiexec /i "$msi"
becomes yes "$current" || fail "version $version is not in the list of programs"
becomes no "$older" || fail "version $older_version is still in the list of programs beside $version"
name=$(wine reg query "$uninstall_key\\$current" /v DisplayName | tr -d '\r' | sed -n 's/.*REG_SZ *//p')
[ "$name" = Figuras ] || fail "the list of programs shows '$name'"
echo "ok: version $version took the place of $older_version in the list of programs"

# The same files as the zip's folder, and the Start-menu entry with its icon.
(cd "$stage"/figuras-*-windows-x86_64 && find . -type f | sort) >"$scratch/shipped"
(cd "$installed" && find . -type f | sort) >"$scratch/installed-files"
diff "$scratch/shipped" "$scratch/installed-files" >&2 || fail "the installed files are not the zip's"
for file in $(cat "$scratch/shipped"); do
    cmp -s "$stage"/figuras-*-windows-x86_64/"$file" "$installed/$file" ||
        fail "the installed $file is not the zip's"
done
[ "$(property "$msi" ALLUSERS)" = 1 ] || fail "the installer is not for all the computer's users"
entry_made || fail "no Start-menu entry"
for made in "${entries[@]}"; do
    [ ! -f "$made" ] || grep -qa 'Program Files\\Figuras\\figuras.exe' "$made" ||
        fail "the Start-menu entry does not start figuras.exe"
done
echo "ok: installed into Program Files, with a Start-menu entry"

bash "$here/end-to-end.sh" "$installed" "$reference_exe" "$scratch/wine.env" "$shots" installed

msiexec /x "$msi"
becomes no "$current" || fail "still in the list of programs after uninstalling"
[ ! -e "$installed" ] || fail "left behind: $(cd "$installed" && find . | head)"
entry_made && fail "the Start-menu entry is left behind"
wine reg query 'HKLM\Software\Figuras' >/dev/null 2>&1 && fail "its registry key is left behind"
leftovers=$(find "$drive" -iname '*figuras*' -o -ipath "*${current}*")
[ -z "$leftovers" ] || fail "left behind: $leftovers"
echo "ok: uninstalled, nothing left behind"
