#!/usr/bin/env bash
# Builds the Debian package from this source tree, as a release is built, into build/package:
# with Debian's hardening flags, the program stripped as Debian strips it, and every date in the
# package the last commit's (SOURCE_DATE_EPOCH), so that one commit gives the same package, byte
# for byte, wherever and whenever it is built. Installs nothing: scripts/package.sh does that first.
# Arguments go to CMake, such as -DFIGURAS_MAINTAINER="Name <address>" for a release.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/source-date-epoch.sh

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
