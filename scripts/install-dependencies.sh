#!/usr/bin/env bash
# Installs the Debian 12 packages Figuras needs that are not installed yet; does nothing, and asks
# nothing, when all are there. With --package, also what making the Debian package needs; with
# --benchmarks, what the benchmarks need; with --windows, what the Windows build and its tests
# need, and with --web what the page's build and its tests need (with either, the entry for
# Debian's sources, from which the toolkit for them is built); with --tests, all of that and what
# the tests need.
set -euo pipefail

packages=(
    # build, and the window icon drawn from its artwork
    cmake ninja-build g++ qt6-base-dev libxcb1-dev pkg-config librsvg2-bin bubblewrap
    # fonts the window and the picture's text use, and the toolkit's own texts in Portuguese
    fonts-liberation qt6-translations-l10n
    # a virtual display, for tests and for running without a screen, and asking it whether it
    # answers
    xvfb xauth x11-utils
)
for option in "$@"; do
    case "$option" in
    --package | --tests)
        # making the Debian package: the libraries it needs are found with dpkg-shlibdeps
        packages+=(dpkg-dev file)
        ;;&
    --tests)
        # typing and clicking in a real window, screenshots, and telling a window to close
        packages+=(xdotool imagemagick libx11-dev)
        # real desktop parts: a window manager, a Wayland compositor and the toolkit's Wayland
        # plug-in, and reading and asking what the window manager does
        packages+=(openbox weston qt6-wayland wmctrl x11-utils)
        # the sanitized build and the fuzz targets, linked by clang's own linker, and readable
        # sanitizer reports
        packages+=(clang-14 libclang-rt-14-dev lld-14 llvm-14)
        # checking the desktop entry, the software-centre description and the icon
        packages+=(desktop-file-utils appstream libxml2-utils)
        # checking the release package as Debian does: making it from clones of the source,
        # lintian, hardening-check, the copyright's format, and the manual pages
        packages+=(git lintian devscripts python3-debian man-db groff-base)
        # the fonts of a desktop without the window's own, for the test of the fallback font
        packages+=(fonts-dejavu-core)
        # a screen reader's view of the windows: a session bus, the accessibility bus, its client
        packages+=(dbus-daemon at-spi2-core python3-pyatspi)
        # the saves' file system that makes no unnamed files (FUSE), and the loop one's tools
        packages+=(bindfs e2fsprogs)
        ;;&
    --tests | --benchmarks)
        # measuring against the floors: Google Benchmark, and the X extension that reports frames
        packages+=(libbenchmark-dev libx11-dev libxdamage-dev)
        ;;&
    --tests | --windows)
        # the cross compiler, the toolkit's host tools and its source, Wine with its fonts, the
        # installer's tools, and the zip
        packages+=(g++-mingw-w64-x86-64-posix qt6-base-dev-tools dpkg-dev wine wine64 fonts-wine)
        packages+=(wixl msitools faketime zip unzip)
        # the tests under Wine: a display, a window manager, the mouse and keys, screenshots
        packages+=(xvfb xauth openbox xdotool imagemagick)
        sources=yes
        ;;&
    --tests | --web)
        # Emscripten, the toolkit's host tools and its source, the fonts and the toolkit's texts the
        # page carries, and the zip
        packages+=(emscripten qt6-base-dev-tools dpkg-dev fonts-liberation qt6-translations-l10n)
        packages+=(zip unzip)
        # the page's tests: Chromium driven from Node.js (with its npm, Debian's where Node.js has
        # none of its own), and comparing its screenshots
        packages+=(chromium imagemagick)
        # and Firefox, which draws WebGL only on a display: a virtual one with a window manager,
        # its clipboard read back as another program pastes it, and keys pressed as a person does
        packages+=(firefox-esr xvfb xauth openbox x11-utils xclip xdotool)
        command -v npm >/dev/null || packages+=(npm)
        sources=yes
        ;;
    --package | --benchmarks | --windows | --web) ;;
    *)
        echo "Unknown option: $option (known: --package, --tests, --benchmarks, --windows, --web)" >&2
        exit 2
        ;;
    esac
done

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive

# The toolkit for Windows and for the web is built from Debian's source of the installed version:
# the source entries of the suites the system already takes its packages from.
entry=/etc/apt/sources.list.d/figuras-source.sources
if [ "${sources:-}" = yes ] && [ ! -f "$entry" ] &&
    ! grep -qsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/*; then
    entries="$(awk 'BEGIN { RS = ""; ORS = "\n\n" }
        /(^|\n)Types:[^\n]*deb( |\n|$)/ && /(^|\n)Suites:/ && !/Enabled: *no/ {
            sub(/Types:[^\n]*/, "Types: deb-src"); print }' /etc/apt/sources.list.d/*.sources \
        2>/dev/null || true)"
    entries+="$(sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list 2>/dev/null || true)"
    if [ -n "$entries" ]; then
        printf '%s\n' "$entries" | "${as_root[@]}" tee "$entry" >/dev/null
        "${as_root[@]}" apt-get update -q
    fi
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ ${#as_root[@]} -gt 0 ] && ! command -v sudo >/dev/null; then
    echo "Installing packages needs root (or sudo)." >&2
    exit 1
fi
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
