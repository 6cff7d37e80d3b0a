#!/usr/bin/env bash
# Builds the toolkit for 64-bit Windows once, from Debian's own source of the version the Linux
# build uses, into a cache outside the checkout, and prints the prefix it is in
# (scripts/toolkit.sh: the cache, its key, the build folder, the licences).
#
# Only what a Widgets program and its tests need: Core, Gui, Widgets and Test as DLLs, the Windows
# and headless platform plug-ins and the Windows style. The host's tools (moc, rcc, uic) are
# Debian's. Needs root for apt (the caller installs the packages, see install-dependencies.sh).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../toolkit.sh"

toolkit_name=windows
toolkit_options=(
    -release -shared -nomake examples -nomake tests
    -xplatform win32-g++ -qt-host-path /usr
    # and the test library's checker of item models, which no test uses
    "${toolkit_unused[@]}" -no-feature-itemmodeltester
    -no-opengl -no-pkg-config -no-feature-vulkan
    # the libraries Qt carries, so that nothing else is shipped
    -qt-zlib -qt-libpng -qt-pcre -qt-doubleconversion -qt-harfbuzz -qt-freetype
    # the source package leaves out the tablet headers; without Direct2D, DirectWrite 3 fails to
    # link (GDI is the font database anyway)
    -no-feature-tabletevent -no-feature-direct2d -no-feature-directwrite3
)
toolkit_prefix "-Wl,--no-insert-timestamp" "$here/toolchain.cmake" "$here/plugin-headers.cmake"
cp "$here/toolchain.cmake" "$prefix/toolchain.cmake"
toolkit_fetch
# The linker stamps each DLL with the time it was linked unless told not to. The platform's
# plug-in reads its headers precompiled (plugin-headers.cmake).
toolkit_build -DCMAKE_TOOLCHAIN_FILE="$prefix/toolchain.cmake" \
    -DCMAKE_PROJECT_INCLUDE="$here/plugin-headers.cmake" \
    -DCMAKE_SHARED_LINKER_FLAGS=-Wl,--no-insert-timestamp \
    -DCMAKE_MODULE_LINKER_FLAGS=-Wl,--no-insert-timestamp
# What a program that ships these DLLs must ship beside it; the libraries left out are not in a
# Windows build of these modules, or not in this one.
toolkit_finish "cross-built with Debian's MinGW-w64" \
    "android gradle wasm xcb VulkanMemoryAllocator libjpeg md4c libpsl"
