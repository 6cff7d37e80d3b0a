# Reads CHANGELOG.md, the one place the releases are written down, newest first:
#   ## VERSION (YYYY-MM-DD)
#   - an item, going on
#     on indented lines
# and makes of it what the Debian package and the software centre's description say of them.
# Sets FIGURAS_RELEASE_DATE (the newest release's), FIGURAS_DEBIAN_CHANGELOG (the text of the
# package's changelog) and FIGURAS_APPSTREAM_RELEASES (the <release> elements).

set(figuras_changelog ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${figuras_changelog})
# A CMake list cannot hold a semicolon: the text's own are held as the unit separator meanwhile.
string(ASCII 31 figuras_semicolon)
file(READ ${figuras_changelog} figuras_changelog_text)
string(REPLACE ";" "${figuras_semicolon}" figuras_changelog_text "${figuras_changelog_text}")
string(REPLACE "\n" ";" figuras_changelog_lines "${figuras_changelog_text}")

function(figuras_xml_escape text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The entries, each as its version, date and items (an item's lines joined by line feeds).
set(figuras_versions)
set(figuras_entry -1)
foreach(line IN LISTS figuras_changelog_lines)
    if(line MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
        math(EXPR figuras_entry "${figuras_entry} + 1")
        list(APPEND figuras_versions ${CMAKE_MATCH_1})
        set(figuras_date_${figuras_entry} ${CMAKE_MATCH_2})
        set(figuras_items_${figuras_entry})
    elseif(line MATCHES "^## ")
        message(FATAL_ERROR "CHANGELOG.md: a release heading is '## VERSION (YYYY-MM-DD)', not '${line}'")
    elseif(figuras_entry GREATER_EQUAL 0 AND line MATCHES "^- (.*)$")
        list(APPEND figuras_items_${figuras_entry} "${CMAKE_MATCH_1}")
    elseif(figuras_entry GREATER_EQUAL 0 AND line MATCHES "^  (.*)$")
        list(POP_BACK figuras_items_${figuras_entry} item)
        list(APPEND figuras_items_${figuras_entry} "${item}\n${CMAKE_MATCH_1}")
    endif()
endforeach()

list(LENGTH figuras_versions figuras_entries)
if(figuras_entries EQUAL 0)
    message(FATAL_ERROR "CHANGELOG.md has no release")
endif()
list(GET figuras_versions 0 figuras_newest)
if(NOT figuras_newest VERSION_EQUAL PROJECT_VERSION)
    message(FATAL_ERROR "CHANGELOG.md's newest release is ${figuras_newest}, but the project's "
        "version is ${PROJECT_VERSION}: bump both, in CMakeLists.txt and CHANGELOG.md")
endif()
set(FIGURAS_RELEASE_DATE ${figuras_date_0})

set(FIGURAS_DEBIAN_CHANGELOG "")
set(FIGURAS_APPSTREAM_RELEASES "")
math(EXPR figuras_last "${figuras_entries} - 1")
foreach(entry RANGE ${figuras_last})
    list(GET figuras_versions ${entry} version)
    set(date ${figuras_date_${entry}})
    # Debian's changelog dates each entry in the form of RFC 5322, at noon of its day.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C TZ=UTC date -u -R -d "${date} 12:00"
        OUTPUT_VARIABLE stamp OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(APPEND FIGURAS_DEBIAN_CHANGELOG
        "figuras (${version}-${FIGURAS_DEBIAN_REVISION}) unstable; urgency=medium\n\n")
    string(APPEND FIGURAS_APPSTREAM_RELEASES
        "    <release version=\"${version}\" date=\"${date}\">\n"
        "      <description>\n        <ul>\n")
    foreach(item IN LISTS figuras_items_${entry})
        string(REPLACE "\n" "\n    " debian "${item}")
        string(APPEND FIGURAS_DEBIAN_CHANGELOG "  * ${debian}\n")
        string(REPLACE "\n" " " flat "${item}")
        figuras_xml_escape("${flat}" flat)
        string(APPEND FIGURAS_APPSTREAM_RELEASES "          <li>${flat}</li>\n")
    endforeach()
    string(APPEND FIGURAS_DEBIAN_CHANGELOG "\n -- ${FIGURAS_MAINTAINER}  ${stamp}\n")
    if(entry LESS figuras_last)
        string(APPEND FIGURAS_DEBIAN_CHANGELOG "\n")
    endif()
    string(APPEND FIGURAS_APPSTREAM_RELEASES "        </ul>\n      </description>\n    </release>\n")
endforeach()
string(STRIP "${FIGURAS_APPSTREAM_RELEASES}" FIGURAS_APPSTREAM_RELEASES)
string(REPLACE "${figuras_semicolon}" ";" FIGURAS_APPSTREAM_RELEASES "${FIGURAS_APPSTREAM_RELEASES}")
string(REPLACE "${figuras_semicolon}" ";" FIGURAS_DEBIAN_CHANGELOG "${FIGURAS_DEBIAN_CHANGELOG}")
