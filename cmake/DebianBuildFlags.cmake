# SPDX-License-Identifier: GPL-3.0-or-later
# A packaging build takes the compiler and linker flags Debian builds its packages with, as
# dpkg-buildflags gives them, with every hardening feature on (fortify, stack protector, relro,
# bindnow) and the source folder's path mapped out of the files, so two builds give the same bytes.
# debhelper passes these flags itself; this is for a package made by cpack.
option(LEXOMIR_DPKG_BUILDFLAGS "Compile and link with the flags dpkg-buildflags gives (for the Debian package)" OFF)
if(LEXOMIR_DPKG_BUILDFLAGS)
    if(LEXOMIR_BUILD_TESTS)
        # The tests' own code is compiled without optimising, where _FORTIFY_SOURCE warns.
        message(WARNING "LEXOMIR_DPKG_BUILDFLAGS is meant for the package's build: configure it with "
                        "-DLEXOMIR_BUILD_TESTS=OFF (with -DLEXOMIR_WERROR=ON the tests do not build)")
    endif()
    find_program(LEXOMIR_DPKG_BUILDFLAGS_PROGRAM dpkg-buildflags)
    if(NOT LEXOMIR_DPKG_BUILDFLAGS_PROGRAM)
        message(FATAL_ERROR "LEXOMIR_DPKG_BUILDFLAGS needs dpkg-buildflags (Debian's dpkg-dev)")
    endif()
    if(NOT DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
        set(ENV{DEB_BUILD_MAINT_OPTIONS} "hardening=+all")
    endif()
    foreach(kind IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(COMMAND ${LEXOMIR_DPKG_BUILDFLAGS_PROGRAM} --get ${kind}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
            RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
        endif()
        separate_arguments(flags UNIX_COMMAND "${flags}")
        if(kind STREQUAL "LDFLAGS")
            add_link_options(${flags})
        else()
            add_compile_options(${flags})
        endif()
        message(STATUS "dpkg-buildflags ${kind}: ${flags}")
    endforeach()
endif()
