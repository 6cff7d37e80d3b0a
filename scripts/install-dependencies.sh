#!/usr/bin/env bash
# Installs the Debian 12 packages Figuras needs that are not installed yet; does nothing, and asks
# nothing, when all are there. With --package, also what making the Debian package needs; with
# --benchmarks, what the benchmarks need; with --tests, all of that and what the tests need.
set -euo pipefail

packages=(
    # build, and the window icon drawn from its artwork
    cmake ninja-build g++ qt6-base-dev libxcb1-dev pkg-config librsvg2-bin
    # fonts the window and the picture's text use, and the toolkit's own texts in Portuguese
    fonts-liberation qt6-translations-l10n
    # a virtual display, for tests and for running without a screen
    xvfb xauth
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
        # the sanitized build and the fuzz targets, and readable sanitizer reports
        packages+=(clang-14 libclang-rt-14-dev llvm-14)
        # checking the desktop entry, the software-centre description and the icon
        packages+=(desktop-file-utils appstream libxml2-utils)
        # checking the release package as Debian does: making it from clones of the source,
        # lintian, hardening-check, the copyright's format, and the manual pages
        packages+=(git lintian devscripts python3-debian man-db groff-base)
        # the fonts of a desktop without the window's own, for the test of the fallback font
        packages+=(fonts-dejavu-core)
        ;;&
    --tests | --benchmarks)
        # measuring against the floors: Google Benchmark, and the X extension that reports frames
        packages+=(libbenchmark-dev libx11-dev libxdamage-dev)
        ;;
    --package) ;;
    *)
        echo "Unknown option: $option (known: --package, --tests, --benchmarks)" >&2
        exit 2
        ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Installing packages needs root (or sudo)." >&2; exit 1; }
    as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
