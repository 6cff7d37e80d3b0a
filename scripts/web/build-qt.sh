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
source "$here/../toolkit-licences.sh"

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
    # What a page built with it must ship; the libraries left out are not in a web build of
    # these modules, or not in this one.
    copy_toolkit_licences "$work/$source_dir" "$prefix" "$version" \
        "built with Debian's Emscripten $emscripten" \
        "android gradle xcb VulkanMemoryAllocator libjpeg md4c libpsl" "${options[@]}"
)
touch "$prefix/.complete"
echo "$prefix"
