# What only Windows has: the letters as GDI draws them, and the window's fonts chosen from the
# system's own. These run on the Windows platform itself, under Wine on a display of its own, with
# a window manager, as a person would meet them.
add_executable(CaptionGlyphsTest ${CMAKE_CURRENT_LIST_DIR}/CaptionGlyphsTest.cpp)
target_link_libraries(CaptionGlyphsTest PRIVATE figuras_test_support gdi32)
set(figuras_on_display ${CMAKE_CURRENT_LIST_DIR}/on-own-display.sh)
add_test(NAME CaptionGlyphsTest COMMAND ${figuras_on_display} ${CMAKE_CROSSCOMPILING_EMULATOR}
    $<TARGET_FILE:CaptionGlyphsTest>)
add_test(NAME WindowsFontsTest COMMAND ${figuras_on_display} ${CMAKE_CROSSCOMPILING_EMULATOR}
    $<TARGET_FILE:WindowTest>)

# The program from its zip, as it is shipped (scripts/windows/make-packages.sh makes it).
add_executable(render-reference ${CMAKE_CURRENT_LIST_DIR}/../e2e/RenderReference.cpp)
target_link_libraries(render-reference PRIVATE figuras_form Qt6::Widgets)
set(FIGURAS_WINDOWS_PACKAGES ${PROJECT_SOURCE_DIR}/build/windows/package CACHE PATH
    "Where the zip and the installer to test are")
add_test(NAME WindowsZipTest
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/zip.sh
        ${FIGURAS_WINDOWS_PACKAGES}/figuras-${PROJECT_VERSION}-windows-x86_64.zip
        $<TARGET_FILE:render-reference> ${CMAKE_BINARY_DIR}/wine.env
        ${CMAKE_CURRENT_BINARY_DIR}/screenshots)
