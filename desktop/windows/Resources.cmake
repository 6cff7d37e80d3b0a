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
