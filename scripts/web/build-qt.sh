#!/usr/bin/env bash
# Builds the toolkit for the web (WebAssembly) once, from Debian's own source of the version the
# Linux build uses, with Debian's Emscripten, into a cache outside the checkout, and prints the
# prefix it is in (scripts/toolkit.sh: the cache, its key, the build folder, the licences).
# Emscripten's version is part of the key too.
#
# Only what a Widgets program needs: Core, Gui and Widgets, static, without threads (a page then
# needs no special headers from its server), made small. The host's tools (moc, rcc, uic) are
# Debian's. Emscripten's own libraries come built in its Debian package. Needs root for apt (the
# caller installs the packages, see install-dependencies.sh).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/emscripten.sh"
source "$here/../toolkit.sh"

emscripten="$(dpkg-query -W -f='${Version}' emscripten)"
toolkit_name=web
toolkit_options=(
    -release -static -optimize-size -nomake examples -nomake tests
    -xplatform wasm-emscripten -qt-host-path /usr
    -no-feature-thread
    "${toolkit_unused[@]}" -no-feature-testlib -no-feature-sse2
    # and the widgets only the Windows style reaches for: docks, tabs, tables, spin boxes and the
    # input dialog (the main window, its tool bars and its menu bar stay: Widgets needs them)
    -no-feature-dockwidget -no-feature-tabwidget -no-feature-tabbar -no-feature-tableview
    -no-feature-spinbox -no-feature-inputdialog
    # the libraries Qt carries: the web has no others
    -qt-zlib -qt-libpng -qt-pcre -qt-doubleconversion -qt-harfbuzz -qt-freetype
)
toolkit_prefix "$emscripten" "$here/emscripten.sh"
toolkit_fetch
toolkit_build
# What a page built with it must ship; the libraries left out are not in a web build of these
# modules, or not in this one.
toolkit_finish "built with Debian's Emscripten $emscripten" \
    "android gradle xcb VulkanMemoryAllocator libjpeg md4c libpsl"
