#!/usr/bin/env bash
# Builds the toolkit for the web (WebAssembly) once, from Debian's own source of the version the
# Linux build uses, with Debian's Emscripten, into a cache outside the checkout, and prints the
# prefix it is in. A prefix is kept by the source's version, Emscripten's and the options below,
# so a change of any builds a new one.
#
# Only what a Widgets program needs: Core, Gui and Widgets, static, without threads (a page then
# needs no special headers from its server), made small. The host's tools (moc, rcc, uic) are
# Debian's. Needs root for apt (the caller installs the packages, see install-dependencies.sh).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/emscripten.sh"

cache="${FIGURAS_CACHE:-/var/cache/figuras}"
version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
emscripten="$(dpkg-query -W -f='${Version}' emscripten)"
options=(
    -release -static -optimize-size -nomake examples -nomake tests
    -xplatform wasm-emscripten -qt-host-path /usr
    -no-feature-thread
    # what Figuras does not use
    -no-dbus -no-icu -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-xml
    -no-feature-concurrent -no-feature-testlib -no-feature-sse2
    -no-feature-gif -no-feature-ico -no-feature-jpeg
    -no-feature-textmarkdownreader -no-feature-textmarkdownwriter -no-feature-textodfwriter
    # the libraries Qt carries: the web has no others
    -qt-zlib -qt-libpng -qt-pcre -qt-doubleconversion -qt-harfbuzz -qt-freetype
)
key="$(printf '%s\n' "$version" "$emscripten" "${options[@]}" | cat - "$here/emscripten.sh" |
    sha256sum | cut -c1-12)"
prefix="$cache/qt-web-${version//[^0-9A-Za-z.+-]/_}-$key"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

# Built where the prefix's name says, not in a folder of a random name: the toolkit keeps the
# names of its sources in its messages, and a page made with it is then the same wherever the
# toolkit was built.
work="$prefix.build"
trap 'rm -rf "$work"' EXIT
rm -rf "$prefix" "$work"
mkdir -p "$prefix" "$work"
(
    cd "$work"
    # The source of exactly the installed version, unpacked with Debian's patches.
    apt-get source -q --only-source "qt6-base=$version" >&2
    source_dir="$(find . -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)"
    mkdir build
    cd build
    "../$source_dir/configure" -prefix "$prefix" "${options[@]}" \
        -- -G Ninja -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake" >&2
    cmake --build . --parallel "$(nproc)" >&2
    cmake --install . >&2
    # What a page built with it must ship: the toolkit's licence and the licences of the
    # libraries and fonts built into it, and where its source is.
    cd "../$source_dir"
    mkdir -p "$prefix/licences/3rdparty"
    cp LICENSES/LGPL-3.0-only.txt LICENSES/GPL-3.0-only.txt "$prefix/licences/"
    cp debian/copyright "$prefix/licences/debian-copyright.txt"
    for library in src/3rdparty/*/; do
        name="$(basename "$library")"
        # not in a web build of these modules
        case "$name" in android | gradle | xcb | VulkanMemoryAllocator) continue ;; esac
        find "$library" -maxdepth 1 -type f \
            \( -iname '*licen[cs]e*' -o -iname 'copying*' -o -name 'qt_attribution.json' \) \
            -exec install -D -m 644 -t "$prefix/licences/3rdparty/$name" {} +
    done
    printf '%s\n' "Qt $(sed -n 's/^set(QT_REPO_MODULE_VERSION "\(.*\)")/\1/p' .cmake.conf), from" \
        "Debian's source package qt6-base $version (apt-get source qt6-base=$version)," \
        "with Debian's patches and no other change, built with Debian's Emscripten $emscripten" \
        "and configured with:" "${options[*]}" \
        >"$prefix/licences/SOURCE.txt"
)
touch "$prefix/.complete"
echo "$prefix"
