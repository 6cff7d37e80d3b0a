# Read by the toolkit's build for Windows after each project() (CMAKE_PROJECT_INCLUDE): the
# toolkit gives its libraries, and the plug-ins it links in statically, a precompiled header of the
# modules they use, but not the plug-ins it builds as DLLs. The Windows platform's sixty files
# each read the same headers of Core, Gui and the Windows API, which is most of what compiling one
# costs; it reads them precompiled, once. (The other plug-ins have too few files for it to pay.)
get_property(figuras_deferred GLOBAL PROPERTY figuras_plugin_headers)
if(NOT figuras_deferred)
    set_property(GLOBAL PROPERTY figuras_plugin_headers TRUE)
    function(figuras_plugin_headers)
        target_precompile_headers(QWindowsIntegrationPlugin PRIVATE
            "$<$<COMPILE_LANGUAGE:CXX>:<QtCore/QtCore$<ANGLE-R>>"
            "$<$<COMPILE_LANGUAGE:CXX>:<QtGui/QtGui$<ANGLE-R>>"
            "$<$<COMPILE_LANGUAGE:CXX>:<QtCore/qt_windows.h$<ANGLE-R>>"
            "$<$<COMPILE_LANGUAGE:CXX>:<QtGui/private/qguiapplication_p.h$<ANGLE-R>>")
    endfunction()
    # Once every folder has made its targets.
    cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL figuras_plugin_headers)
endif()
