# Sourced by the toolkit's builds (scripts/windows/build-qt.sh, scripts/web/build-qt.sh): what both
# do alike. Each says what it builds (toolkit_name, the configure options in toolkit_options, and
# what else its build depends on), then calls, in order:
#   toolkit_prefix KEY_TEXT FILE...     the prefix, kept by the source's version, the options,
#                                       KEY_TEXT and the FILEs' contents; prints it and ends the
#                                       script if it is built already
#   toolkit_fetch                       the source, unpacked in the build folder
#   toolkit_build CMAKE_ARGUMENT...     configure, build and install into the prefix
#   toolkit_finish BUILT_WITH LEFT_OUT  the licences, the marker, and the prefix printed
# Only the prefix goes to the standard output; the rest goes to the standard error.
#
# The build folder is always the prefix's name with .build, beside it, removed at the end. Its
# name reaches no file built: the compiler writes it as "." wherever a source's name is kept
# (in messages and assertions). Nor does the hour (the MIME database's gzip header here, the
# DLLs' stamps in the Windows build), so a program that ships the toolkit is the same byte for
# byte whatever folder or cache the toolkit was built in, and whenever.

toolkit_cache="${FIGURAS_CACHE:-/var/cache/figuras}"
toolkit_version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
# How the build folder's name is kept out of what is built, and the clock out of the MIME
# database (below); part of the key, as they change the bytes.
toolkit_path_map='-ffile-prefix-map=BUILD=.'
toolkit_no_clock='mimetype_database gzip MTIME 0'

# What neither the program, nor its tests, nor its packages reach, left out of both toolkits: the
# less there is, the sooner a toolkit is built. The program is a fixed dialog of plain widgets, a
# picture with its menu, message boxes and (on the desktops) the toolkit's own file dialog; it
# saves PNG only, draws with its own loops and keeps its own undo history.
toolkit_unused=(
    -no-dbus -no-icu -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-xml
    -no-feature-concurrent
    # images it neither reads nor writes, and documents it neither reads nor writes
    -no-feature-gif -no-feature-ico -no-feature-jpeg -no-feature-movie -no-feature-picture
    -no-feature-pdf -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
    -no-feature-textodfwriter
    # calendars other than the Gregorian, and the toolkit's undo framework
    -no-feature-hijricalendar -no-feature-islamiccivilcalendar -no-feature-jalalicalendar
    -no-feature-undocommand -no-feature-undostack -no-feature-undogroup -no-feature-undoview
    # widgets and dialogs that no window of it opens, and that neither the file dialog nor a
    # message box is made of
    -no-feature-graphicsview -no-feature-graphicseffect -no-feature-mdiarea
    -no-feature-calendarwidget -no-feature-datetimeedit -no-feature-textbrowser
    -no-feature-syntaxhighlighter -no-feature-columnview -no-feature-toolbox
    -no-feature-datawidgetmapper -no-feature-fontcombobox -no-feature-keysequenceedit
    -no-feature-lcdnumber -no-feature-dial -no-feature-splashscreen -no-feature-commandlinkbutton
    -no-feature-colordialog -no-feature-fontdialog
    -no-feature-errormessage -no-feature-progressdialog -no-feature-wizard
    -no-feature-systemtrayicon
    # nor status bars, nor the item widgets (the file dialog's lists are the plain views); and the
    # program reads the mouse, the wheel and the keys, not gestures
    -no-feature-statusbar -no-feature-tablewidget -no-feature-treewidget -no-feature-listwidget
    -no-feature-gestures -no-feature-scroller
)

toolkit_prefix() {
    local key_text=$1 key
    shift
    key="$(printf '%s\n' "$toolkit_version" "$toolkit_path_map" "$toolkit_no_clock" "$key_text" \
        "${toolkit_options[@]}" | cat - "$@" | sha256sum | cut -c1-12)"
    prefix="$toolkit_cache/qt-$toolkit_name-${toolkit_version//[^0-9A-Za-z.+-]/_}-$key"
    if [ -f "$prefix/.complete" ]; then
        echo "$prefix"
        exit 0
    fi
    toolkit_work="$prefix.build"
    trap 'rm -rf "$toolkit_work"' EXIT
    rm -rf "$prefix" "$toolkit_work"
    mkdir -p "$prefix" "$toolkit_work"
    SECONDS=0
}

# The source of exactly the installed version, unpacked with Debian's patches.
toolkit_fetch() {
    (cd "$toolkit_work" && apt-get source -q --only-source "qt6-base=$toolkit_version") >&2
    toolkit_source="$(find "$toolkit_work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)"
}

toolkit_build() {
    local map="${toolkit_path_map/BUILD/$toolkit_work}" started
    mkdir "$toolkit_work/build"
    (
        cd "$toolkit_work/build"
        started=$SECONDS
        "$toolkit_source/configure" -prefix "$prefix" "${toolkit_options[@]}" \
            -- -G Ninja -DCMAKE_C_FLAGS="$map" -DCMAKE_CXX_FLAGS="$map" \
            -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake" "$@"
        # Configuring packs the MIME database with gzip, whose header keeps the time it was
        # packed: it is set to none, so that two builds give the same library.
        sed -E -i '0,/0x1f, 0x8b, 0x08, (0x[0-9a-f]{2}), (0x[0-9a-f]{2}, ){3}0x[0-9a-f]{2}/s//0x1f, 0x8b, 0x08, \1, 0x00, 0x00, 0x00, 0x00/' \
            src/corelib/.rcc/qmimeprovider_database.cpp
        grep -q '0x1f, 0x8b, 0x08, 0x[0-9a-f]*, 0x00, 0x00, 0x00, 0x00' \
            src/corelib/.rcc/qmimeprovider_database.cpp
        echo "toolkit $toolkit_name: configured in $((SECONDS - started)) s"
        started=$SECONDS
        cmake --build . --parallel "$(nproc)"
        echo "toolkit $toolkit_name: built in $((SECONDS - started)) s on $(nproc) cores"
        started=$SECONDS
        cmake --install .
        echo "toolkit $toolkit_name: installed in $((SECONDS - started)) s"
    ) >&2
}

# Copies into PREFIX/licences what a program that ships the toolkit must ship beside it: the
# toolkit's licence, the licences of the libraries and fonts built into it (all of src/3rdparty
# but the folders named in LEFT_OUT, separated by spaces), and where its source is, how it was
# built (BUILT_WITH) and configured (the options).
toolkit_finish() {
    local built_with=$1 left_out=" $2 " library name
    mkdir -p "$prefix/licences/3rdparty"
    cp "$toolkit_source/LICENSES/LGPL-3.0-only.txt" "$toolkit_source/LICENSES/GPL-3.0-only.txt" \
        "$prefix/licences/"
    cp "$toolkit_source/debian/copyright" "$prefix/licences/debian-copyright.txt"
    for library in "$toolkit_source"/src/3rdparty/*/; do
        name="$(basename "$library")"
        [[ "$left_out" == *" $name "* ]] && continue
        find "$library" -maxdepth 1 -type f \
            \( -iname '*licen[cs]e*' -o -iname 'copying*' -o -name 'qt_attribution.json' \) \
            -exec install -D -m 644 -t "$prefix/licences/3rdparty/$name" {} +
    done
    printf '%s\n' \
        "Qt $(sed -n 's/^set(QT_REPO_MODULE_VERSION "\(.*\)")/\1/p' "$toolkit_source/.cmake.conf"), from" \
        "Debian's source package qt6-base $toolkit_version (apt-get source qt6-base=$toolkit_version)," \
        "with Debian's patches and no other change, $built_with, configured with:" \
        "${toolkit_options[*]}" >"$prefix/licences/SOURCE.txt"
    touch "$prefix/.complete"
    echo "toolkit $toolkit_name: $SECONDS s in all" >&2
    echo "$prefix"
}
