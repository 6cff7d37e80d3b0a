#!/usr/bin/env bash
# Makes the packages the test suites use as a release is made: in a fresh clone of the last
# commit, so that they hold only what is committed, and the reproducibility tests compare one more
# build, in another place, with these.
#   last-commit-packages.sh windows   the zip and the installer, from build/last-commit/windows
#   last-commit-packages.sh web       the page's zip, from build/last-commit/web
# Each lands where its script puts it, inside the clone (build/windows/package, build/web/package).
# Installs nothing; builds a toolkit missing from its cache first, as scripts/package-*.sh do.
set -euo pipefail
cd "$(dirname "$0")/.."
case ${1:-} in
windows)
    scripts=(scripts/windows/make-zip.sh scripts/windows/make-installer.sh)
    : "${FIGURAS_QT_WINDOWS:=$(bash scripts/windows/build-qt.sh)}"
    export FIGURAS_QT_WINDOWS
    ;;
web)
    scripts=(scripts/web/make-site.sh)
    : "${FIGURAS_QT_WEB:=$(bash scripts/web/build-qt.sh)}"
    export FIGURAS_QT_WEB
    ;;
*)
    echo "usage: $0 windows|web" >&2
    exit 2
    ;;
esac
clone=build/last-commit/$1
commit=$(git rev-parse HEAD)
rm -rf "$clone"
git clone -q --no-checkout . "$clone"
git -C "$clone" checkout -q --detach "$commit"
for script in "${scripts[@]}"; do
    (cd "$clone" && bash "$script")
done
