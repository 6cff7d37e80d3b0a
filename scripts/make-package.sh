#!/usr/bin/env bash
# Builds the Debian package from this source tree, as a release is built, into build/package:
# with Debian's hardening flags, the program stripped as Debian strips it, and every date in the
# package the last commit's (SOURCE_DATE_EPOCH), so that one commit gives the same package, byte
# for byte, wherever and whenever it is built. Installs nothing: scripts/package.sh does that first.
# Arguments go to CMake, such as -DFIGURAS_MAINTAINER="Name <address>" for a release.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    if git rev-parse --git-dir >/dev/null 2>&1; then
        SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
    else # a source tree without its history: the newest release's day
        day=$(sed -n 's/^## [0-9.]* (\([0-9-]*\))$/\1/p' CHANGELOG.md | head -n 1)
        SOURCE_DATE_EPOCH=$(date -u -d "$day 12:00" +%s)
    fi
fi
export SOURCE_DATE_EPOCH

# Debian's flags with all its hardening: stack protector, fortify, RELRO and immediate binding;
# and the paths of this tree kept out of the program.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CXXFLAGS LDFLAGS

# The flags are read when the build is first configured: a build of its own each time.
rm -rf build/package
cmake --preset package "$@" >/dev/null
cmake --build --preset package
cpack --preset deb
