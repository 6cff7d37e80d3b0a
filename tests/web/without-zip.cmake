# Run by ctest before the tests (CTestCustom.cmake): while the page's zip is not made, says that
# the quick loop leaves the page's tests out, and where the zip comes from.
#   cmake -DZIP=FILE -P without-zip.cmake
if(NOT EXISTS "${ZIP}")
    message("note: the page's tests (label web) need its zip, which bash scripts/test.sh makes; "
        "ctest --preset default leaves them out")
endif()
