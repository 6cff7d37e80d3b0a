# The programs the build runs (see tools/): part of this build when it is for the build machine,
# built on their own for it when cross-compiling. Sets FIGURAS_ICON_PIXELS and FIGURAS_MAKE_ICO to
# their commands, FIGURAS_ICON_IMAGES to the icon drawn at each size, and FIGURAS_BUILD_TOOLS to
# the targets that make them.
if(CMAKE_CROSSCOMPILING)
    include(ExternalProject)
    set(figuras_tools_dir ${CMAKE_BINARY_DIR}/build-tools)
    ExternalProject_Add(figuras_build_tools
        SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/tools
        BINARY_DIR ${figuras_tools_dir}
        CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH=/usr
        INSTALL_COMMAND ""
        BUILD_ALWAYS OFF
        BUILD_BYPRODUCTS ${figuras_tools_dir}/icon-pixels ${figuras_tools_dir}/make-ico)
    set(FIGURAS_ICON_PIXELS ${figuras_tools_dir}/icon-pixels)
    set(FIGURAS_MAKE_ICO ${figuras_tools_dir}/make-ico)
    set(FIGURAS_BUILD_TOOLS figuras_build_tools)
else()
    add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/tools ${CMAKE_BINARY_DIR}/build-tools)
    set(FIGURAS_ICON_PIXELS $<TARGET_FILE:icon-pixels>)
    set(FIGURAS_MAKE_ICO $<TARGET_FILE:make-ico>)
    set(FIGURAS_BUILD_TOOLS icon-pixels make-ico)
endif()

# The icon's artwork drawn at the sizes window managers, task switchers and Explorer show.
find_program(FIGURAS_RSVG_CONVERT rsvg-convert REQUIRED)
set(FIGURAS_ICON_IMAGES)
foreach(size 16 24 32 48 64 128 256)
    set(icon ${CMAKE_BINARY_DIR}/icons/figuras-${size}.png)
    add_custom_command(OUTPUT ${icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons
        COMMAND ${FIGURAS_RSVG_CONVERT} --width ${size} --height ${size} --output ${icon}
            ${CMAKE_CURRENT_LIST_DIR}/figuras.svg
        DEPENDS ${CMAKE_CURRENT_LIST_DIR}/figuras.svg
        VERBATIM)
    list(APPEND FIGURAS_ICON_IMAGES ${icon})
endforeach()
# Made in this folder, for what the other folders make from them.
add_custom_target(figuras_icon_images DEPENDS ${FIGURAS_ICON_IMAGES})
list(APPEND FIGURAS_BUILD_TOOLS figuras_icon_images)
