# SPDX-License-Identifier: GPL-3.0-or-later
# A short, bounded fuzzing run of one fuzz target, for CTest. When the build at hand has no
# fuzz target (the default g++ build), a clang build of just that target is made beside it first.
#
#   -DFUZZER=<path>                  a fuzz target already built, or
#   -DSOURCE_DIR= -DBUILD_DIR= -DCLANG_C= -DCLANG_CXX= -DGENERATOR= -DWERROR=   to build one
#   -DTARGET=<name>                  the target to build (word_list_fuzz when not given)
#   -DSEEDS=<folder;folder>          starting inputs
#   -DSEED_PATTERN=<glob>            the files of those folders taken (*.wds when not given)
#   -DSECONDS=<n>                    how long to fuzz
#   -DINPUT_SECONDS=<n>              how long one input may take before it counts as a failure (10)
#   -DMAX_LEN=<bytes>                the longest input tried (libFuzzer's own choice when not given)

if(NOT TARGET)
    set(TARGET word_list_fuzz)
endif()
if(NOT SEED_PATTERN)
    set(SEED_PATTERN *.wds)
endif()
if(NOT INPUT_SECONDS)
    set(INPUT_SECONDS 10)
endif()
set(max_len_arg)
if(MAX_LEN)
    set(max_len_arg -max_len=${MAX_LEN})
endif()

if(NOT FUZZER)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} -G ${GENERATOR}
            -DCMAKE_C_COMPILER=${CLANG_C} -DCMAKE_CXX_COMPILER=${CLANG_CXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
            -DLEXOMIR_BUILD_FUZZ=ON -DLEXOMIR_BUILD_TESTS=OFF -DLEXOMIR_BUILD_BENCHMARKS=OFF
            -DLEXOMIR_WERROR=${WERROR}
        RESULT_VARIABLE configured)
    if(NOT configured EQUAL 0)
        message(FATAL_ERROR "configuring the clang fuzz build failed")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET} --parallel 2
        RESULT_VARIABLE built)
    if(NOT built EQUAL 0)
        message(FATAL_ERROR "building the fuzz target failed")
    endif()
    set(FUZZER ${BUILD_DIR}/fuzz/${TARGET})
endif()

# Inputs the run finds and any crash it writes go to a temporary folder, removed afterwards.
if(DEFINED ENV{TMPDIR} AND IS_DIRECTORY "$ENV{TMPDIR}")
    set(temp_root "$ENV{TMPDIR}")
else()
    set(temp_root /tmp)
endif()
string(RANDOM LENGTH 8 suffix)
set(work ${temp_root}/lexomir-fuzz-${suffix})
file(MAKE_DIRECTORY ${work}/corpus)
foreach(folder IN LISTS SEEDS)
    file(GLOB seeds LIST_DIRECTORIES false ${folder}/${SEED_PATTERN})
    file(COPY ${seeds} DESTINATION ${work}/corpus)
endforeach()

execute_process(
    COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=${INPUT_SECONDS} ${max_len_arg} -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix=${work}/ ${work}/corpus
    WORKING_DIRECTORY ${work}
    RESULT_VARIABLE fuzzed)
file(GLOB crashes ${work}/crash-* ${work}/leak-* ${work}/timeout-* ${work}/oom-*)
foreach(crash IN LISTS crashes)
    file(READ ${crash} bytes HEX)
    message(STATUS "failing input ${crash}: ${bytes}")
endforeach()
file(REMOVE_RECURSE ${work})
if(NOT fuzzed EQUAL 0)
    message(FATAL_ERROR "the fuzz target found a failing input")
endif()
