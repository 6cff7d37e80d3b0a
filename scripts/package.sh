#!/usr/bin/env bash
# Makes the Debian package build/package/figuras_VERSION-1_ARCH.deb, which
# `sudo apt install ./build/package/figuras_*.deb` installs together with what it needs. Arguments
# go to CMake, as for scripts/make-package.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-dependencies.sh --package
bash scripts/make-package.sh "$@"
