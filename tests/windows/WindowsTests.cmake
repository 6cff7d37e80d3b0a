# What only Windows has: the letters as GDI draws them, and the window's fonts chosen from the
# system's own. These run on the Windows platform itself, under Wine on a display of its own, with
# a window manager, as a person would meet them.
set(figuras_on_display ${CMAKE_CURRENT_LIST_DIR}/on-own-display.sh)
foreach(name CaptionGlyphsTest WindowsFrameTest)
    add_executable(${name} ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE figuras_test_support gdi32 user32)
    figuras_test_headers(${name})
    add_test(NAME ${name} COMMAND ${figuras_on_display} ${CMAKE_CROSSCOMPILING_EMULATOR}
        $<TARGET_FILE:${name}>)
endforeach()
# Headless, the toolkit has no fonts on Windows (it looks for them in a folder of its own), so what
# measures text (the window's controls, the readout sized for a room), and the soak test's memory
# (the headless font engine's caches grow), stand on the Windows platform's run instead; the
# room's window at other densities is the Linux runs'.
set_tests_properties(ProjectorHiDpiTest ProjectorFractionalDpiTest PROPERTIES DISABLED TRUE)
foreach(name WindowTest SoakTest ProjectorTest)
    set_tests_properties(${name} PROPERTIES DISABLED TRUE)
    add_test(NAME Windows${name} COMMAND ${figuras_on_display} ${CMAKE_CROSSCOMPILING_EMULATOR}
        $<TARGET_FILE:${name}>)
endforeach()
# Drawn with GDI, under Wine, a command takes some 20 ms: more than the test library's 5 minutes a
# test function on a slow machine.
set_tests_properties(WindowsSoakTest PROPERTIES TIMEOUT 1200
    ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=1100000")

# The program from its zip, as it is shipped, and its installer: both made, as a release is, in a
# clone of the source's last commit (scripts/last-commit-packages.sh windows, with
# scripts/windows/make-zip.sh and make-installer.sh), so that they hold what is committed only.
add_executable(render-reference ${CMAKE_CURRENT_LIST_DIR}/../e2e/RenderReference.cpp)
target_link_libraries(render-reference PRIVATE figuras_form Qt6::Widgets)
set(FIGURAS_WINDOWS_LAST_COMMIT ${PROJECT_SOURCE_DIR}/build/last-commit/windows CACHE PATH
    "The clone of the last commit the zip and the installer to test were made in")
set(figuras_windows_packages ${FIGURAS_WINDOWS_LAST_COMMIT}/build/windows/package)
add_test(NAME WindowsZipTest
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/zip.sh ${PROJECT_SOURCE_DIR}
        ${figuras_windows_packages}/figuras-${PROJECT_VERSION}-windows-x86_64.zip
        $<TARGET_FILE:render-reference> ${CMAKE_BINARY_DIR}/wine.env
        ${CMAKE_CURRENT_BINARY_DIR}/screenshots)

# The installer: an older version, then this one in its place, the installed program end to end,
# and uninstalling.
add_test(NAME WindowsInstallerTest
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/installer.sh ${PROJECT_SOURCE_DIR}
        ${figuras_windows_packages}/figuras-${PROJECT_VERSION}-x86_64.msi
        ${FIGURAS_WINDOWS_LAST_COMMIT}/build/windows-package/stage
        $<TARGET_FILE:render-reference> ${CMAKE_BINARY_DIR}/wine.env
        ${CMAKE_CURRENT_BINARY_DIR}/screenshots)

# The zip and the installer made once more, from another clone in another place, the same byte for
# byte as those.
add_test(NAME WindowsPackageTest
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/reproducible.sh ${PROJECT_SOURCE_DIR}
        ${FIGURAS_WINDOWS_LAST_COMMIT} ${CMAKE_CURRENT_BINARY_DIR}/reproducible ${PROJECT_VERSION})
set_tests_properties(WindowsPackageTest PROPERTIES TIMEOUT 1800
    ENVIRONMENT "FIGURAS_QT_WINDOWS=${FIGURAS_QT_WINDOWS}")

# The floor the start-up under Wine is held against (scripts/benchmark.sh): the dialog with one
# label, built for Windows the same way.
add_executable(label-dialog WIN32 ${CMAKE_CURRENT_LIST_DIR}/../benchmarks/BareDialog.cpp)
target_compile_definitions(label-dialog PRIVATE WITH_ONE_LABEL)
target_link_libraries(label-dialog PRIVATE Qt6::Widgets)
