# Every Windows test program runs under Wine, through under-wine.sh, in a Wine prefix of this
# build's own, finding the toolkit's DLLs and the compiler's run-time DLLs where they are.
get_target_property(figuras_qt_core Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(figuras_qt_bin ${figuras_qt_core} DIRECTORY)
get_filename_component(FIGURAS_QT_WINDOWS ${figuras_qt_bin} DIRECTORY)
set(figuras_runtime_dirs)
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    get_filename_component(found ${found} REALPATH)
    get_filename_component(found ${found} DIRECTORY)
    list(APPEND figuras_runtime_dirs ${found})
endforeach()
string(JOIN ";" FIGURAS_WINE_PATH ${figuras_qt_bin} ${figuras_runtime_dirs})
set(FIGURAS_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
# Sourced by what runs a Windows program under Wine: where the DLLs are, the prefix, and Wine kept
# quiet (unless WINEDEBUG says otherwise) and from making menu entries of its own.
file(WRITE ${CMAKE_BINARY_DIR}/wine.env
    "export WINEPATH='${FIGURAS_WINE_PATH}' WINEPREFIX='${FIGURAS_WINE_PREFIX}' WINEARCH=win64\n"
    "export WINEDEBUG=\"\${WINEDEBUG:--all}\" WINEDLLOVERRIDES=\"\${WINEDLLOVERRIDES:-winemenubuilder.exe=d}\"\n")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/under-wine.sh ${CMAKE_BINARY_DIR}/wine.env)
