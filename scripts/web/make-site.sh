#!/usr/bin/env bash
# Builds Figuras for the web as a release is built, against the toolkit in $FIGURAS_QT_WEB
# (scripts/web/build-qt.sh), and makes build/web/package/figuras-VERSION-web.zip: one folder that
# any web server serves as it is, with the page, the program (.js and .wasm), the icon, and the
# licences of all it carries. Every date in it is the last commit's (SOURCE_DATE_EPOCH) and no path
# of the machine goes into the program, so one commit gives the same bytes wherever it is built.
# Installs nothing: scripts/package-web.sh does that first.
set -euo pipefail
cd "$(dirname "$0")/../.."
: "${FIGURAS_QT_WEB:?the toolkit for the web, from scripts/web/build-qt.sh}"
source scripts/source-date-epoch.sh
source scripts/web/emscripten.sh
export TZ=UTC LC_ALL=C.UTF-8

version=$(sed -n 's/^project(Figuras VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
name="figuras-$version-web"
build=build/web/build
out=build/web/package
work=build/web/stage
rm -rf "$build" "$work" "$out"

# The paths of this tree are kept out of the program.
export CXXFLAGS="-ffile-prefix-map=$PWD=."
cmake --preset web >/dev/null
cmake --build --preset web

site="$work/$name"
mkdir -p "$site" "$out"
cp desktop/web/index.html "$build/app/figuras.js" "$build/app/figuras.wasm" "$site/"
for size in 16 32 64 128; do
    cp "$build/icons/figuras-$size.png" "$site/"
done

# The licences: Figuras's own; the toolkit's (LGPL-3, with where its source is, and those of the
# libraries and fonts built into it); Emscripten's, for its C and C++ libraries and the page's
# runtime; the window's fonts', and the toolkit's Portuguese texts', with where their source is.
cp LICENSE "$site/LICENSE.txt"
licences="$site/licences"
mkdir -p "$licences/Emscripten" "$licences/fonts-liberation" "$licences/qt6-translations-l10n"
cp -r "$FIGURAS_QT_WEB/licences" "$licences/Qt"
cp /usr/share/doc/emscripten/copyright "$licences/Emscripten/copyright.txt"
for package in fonts-liberation qt6-translations-l10n; do
    cp "/usr/share/doc/$package/copyright" "$licences/$package/copyright.txt"
    package_version=$(dpkg-query -W -f='${Version}' "$package")
    printf '%s\n' "From Debian's package $package $package_version, unchanged; its source is" \
        "Debian's source package of that version (apt-get source $package=$package_version)." \
        >"$licences/$package/SOURCE.txt"
done
sed -i "1i Carried in figuras.wasm: LiberationSans-Regular.ttf and LiberationMono-Regular.ttf." \
    "$licences/fonts-liberation/SOURCE.txt"
sed -i "1i Carried in figuras.wasm: qtbase_pt_BR.qm and qt_pt_PT.qm." \
    "$licences/qt6-translations-l10n/SOURCE.txt"

# The same times and permissions wherever it is made, and the entries in one order.
find "$work" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +
find "$work" -type d -exec chmod 755 {} +
find "$work" -type f -exec chmod 644 {} +
(cd "$work" && find "$name" -print | sort | zip -q -X -D -9 "$OLDPWD/$out/$name.zip" -@)
ls -l "$out"
