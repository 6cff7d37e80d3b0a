#!/usr/bin/env bash
# Builds the toolkit for 64-bit Windows once, from Debian's own source of the version the Linux
# build uses, into a cache outside the checkout, and prints the prefix it is in. A prefix is kept
# by the source's version and the options below, so a change of either builds a new one.
#
# Only what a Widgets program and its tests need: Core, Gui, Widgets and Test as DLLs, the Windows
# and headless platform plug-ins and the Windows style. The host's tools (moc, rcc, uic) are
# Debian's. Needs root for apt (the caller installs the packages, see install-dependencies.sh).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../toolkit-licences.sh"

cache="${FIGURAS_CACHE:-/var/cache/figuras}"
version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
options=(
    -release -shared -nomake examples -nomake tests
    -xplatform win32-g++ -qt-host-path /usr
    # what Figuras does not use
    -no-opengl -no-dbus -no-icu -no-pkg-config -no-feature-vulkan
    -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-xml
    -no-feature-concurrent
    # the libraries Qt carries, so that nothing else is shipped
    -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-doubleconversion -qt-harfbuzz -qt-freetype
    # the source package leaves out the tablet headers; without Direct2D, DirectWrite 3 fails to
    # link (GDI is the font database anyway)
    -no-feature-tabletevent -no-feature-direct2d -no-feature-directwrite3
)
key="$(printf '%s\n' "$version" "${options[@]}" | cat - "$here/toolchain.cmake" | sha256sum | cut -c1-12)"
prefix="$cache/qt-windows-${version//[^0-9A-Za-z.+-]/_}-$key"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/figuras-qt-windows.XXXXXX")"
trap 'rm -rf "$work"' EXIT
rm -rf "$prefix"
mkdir -p "$prefix"
cp "$here/toolchain.cmake" "$prefix/toolchain.cmake"
(
    cd "$work"
    # The source of exactly the installed version, unpacked with Debian's patches.
    apt-get source -q --only-source "qt6-base=$version" >&2
    source_dir="$(find . -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)"
    mkdir build
    cd build
    "../$source_dir/configure" -prefix "$prefix" "${options[@]}" \
        -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$prefix/toolchain.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake" >&2
    cmake --build . --parallel "$(nproc)" >&2
    cmake --install . >&2
    # What a program that ships these DLLs must ship beside them; the libraries left out are
    # not in a Windows build of these modules.
    copy_toolkit_licences "$work/$source_dir" "$prefix" "$version" \
        "cross-built with Debian's MinGW-w64" "android gradle wasm xcb VulkanMemoryAllocator" \
        "${options[@]}"
)
touch "$prefix/.complete"
echo "$prefix"
