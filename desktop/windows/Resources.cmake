# What Windows shows of the program comes from its executable: the icon, made here from the
# artwork as an .ico; the version, the publisher and the licence; and the manifest, which asks
# for each monitor's own density.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE FIGURAS_RC_COPYRIGHT REGEX "^Copyright \\(c\\) " LIMIT_COUNT 1)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
set(FIGURAS_ICO ${CMAKE_CURRENT_BINARY_DIR}/figuras.ico)
set(FIGURAS_MANIFEST ${CMAKE_CURRENT_LIST_DIR}/figuras.manifest)
add_custom_command(OUTPUT ${FIGURAS_ICO}
    COMMAND ${FIGURAS_MAKE_ICO} ${FIGURAS_ICO} ${FIGURAS_ICON_IMAGES}
    DEPENDS ${FIGURAS_BUILD_TOOLS} ${FIGURAS_ICON_IMAGES}
    VERBATIM)
add_custom_target(figuras_ico DEPENDS ${FIGURAS_ICO})
add_dependencies(figuras figuras_ico)
configure_file(${CMAKE_CURRENT_LIST_DIR}/figuras.rc.in ${CMAKE_CURRENT_BINARY_DIR}/figuras.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/figuras.rc PROPERTIES
    OBJECT_DEPENDS "${FIGURAS_ICO};${FIGURAS_MANIFEST}")
target_sources(figuras PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/figuras.rc)

# The toolkit's own texts in Portuguese (Debian's qt6-translations-l10n carries the catalogues as
# data), beside every program of the build, where the program looks for them.
find_path(FIGURAS_QT_TRANSLATIONS qtbase_pt_BR.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH
    NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(FIGURAS_CATALOGUES ${FIGURAS_QT_TRANSLATIONS}/qtbase_pt_BR.qm
    ${FIGURAS_QT_TRANSLATIONS}/qt_pt_PT.qm)
set(figuras_copied_catalogues)
foreach(folder app tests)
    foreach(catalogue ${FIGURAS_CATALOGUES})
        get_filename_component(name ${catalogue} NAME)
        set(copy ${CMAKE_BINARY_DIR}/${folder}/translations/${name})
        add_custom_command(OUTPUT ${copy}
            COMMAND ${CMAKE_COMMAND} -E copy ${catalogue} ${copy}
            DEPENDS ${catalogue}
            VERBATIM)
        list(APPEND figuras_copied_catalogues ${copy})
    endforeach()
endforeach()
add_custom_target(figuras_catalogues ALL DEPENDS ${figuras_copied_catalogues})
