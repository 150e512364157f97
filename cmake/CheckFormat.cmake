# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ file of the program, the tests, the benchmarks or the fuzz targets differs from
# what .clang-format makes of it, naming each such file. Run with -DSOURCE_DIR=<repository>
# -DCLANG_FORMAT=<clang-format>.
file(GLOB_RECURSE files
    "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/tests/*.cpp" "${SOURCE_DIR}/tests/*.h"
    "${SOURCE_DIR}/bench/*.cpp" "${SOURCE_DIR}/bench/*.h" "${SOURCE_DIR}/fuzz/*.cpp" "${SOURCE_DIR}/fuzz/*.h")
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${files}
    WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "these files differ from .clang-format; run clang-format -i on them")
endif()
