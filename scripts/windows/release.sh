# What the zip's script and the installer's share, sourced from the source's root: the last
# commit's dates, the version, and the folders the packages are made in and put in.
source scripts/source-date-epoch.sh
export TZ=UTC LC_ALL=C.UTF-8

version=$(sed -n 's/^project(Figuras VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
name="figuras-$version-windows-x86_64"
out=build/windows/package
work=build/windows-package/stage
