# SPDX-License-Identifier: GPL-3.0-or-later
# Two rules for every test of a folder, applied once the folder has added its tests:
# - it has a timeout, so no test can hang the run (configuring fails naming one without);
# - it comes before machine_intact_check, which then says whether the machine's device files are
#   still devices (see tests/machine_intact_check.sh).
# Test programs found by gtest_discover_tests get the same two in their PROPERTIES.
function(lexomir_guard_tests)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test IN LISTS tests)
        get_test_property(${test} TIMEOUT timeout)
        if(NOT timeout)
            message(FATAL_ERROR "the test ${test} has no TIMEOUT: give it one")
        endif()
        if(NOT test STREQUAL "machine_intact_check")
            set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED machine_intact)
        endif()
    endforeach()
endfunction()
