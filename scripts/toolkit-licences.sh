# Sourced by the toolkit's builds (scripts/windows/build-qt.sh, scripts/web/build-qt.sh).
# copy_toolkit_licences SOURCE_DIR PREFIX VERSION BUILT_WITH LEFT_OUT OPTION...
# Copies into PREFIX/licences what a program that ships the toolkit built from SOURCE_DIR (Debian's
# qt6-base VERSION) must ship beside it: the toolkit's licence, the licences of the libraries and
# fonts built into it (all of src/3rdparty but the folders named in LEFT_OUT, separated by spaces),
# and where its source is, how it was built (BUILT_WITH) and configured (the OPTIONs).
copy_toolkit_licences() {
    local source_dir=$1 prefix=$2 version=$3 built_with=$4 left_out=" $5 " library name
    shift 5
    mkdir -p "$prefix/licences/3rdparty"
    cp "$source_dir/LICENSES/LGPL-3.0-only.txt" "$source_dir/LICENSES/GPL-3.0-only.txt" \
        "$prefix/licences/"
    cp "$source_dir/debian/copyright" "$prefix/licences/debian-copyright.txt"
    for library in "$source_dir"/src/3rdparty/*/; do
        name="$(basename "$library")"
        [[ "$left_out" == *" $name "* ]] && continue
        find "$library" -maxdepth 1 -type f \
            \( -iname '*licen[cs]e*' -o -iname 'copying*' -o -name 'qt_attribution.json' \) \
            -exec install -D -m 644 -t "$prefix/licences/3rdparty/$name" {} +
    done
    printf '%s\n' \
        "Qt $(sed -n 's/^set(QT_REPO_MODULE_VERSION "\(.*\)")/\1/p' "$source_dir/.cmake.conf"), from" \
        "Debian's source package qt6-base $version (apt-get source qt6-base=$version)," \
        "with Debian's patches and no other change, $built_with, configured with:" "$*" \
        >"$prefix/licences/SOURCE.txt"
}
