# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a catalogue of translations/ lacks a text the sources give to translate, or holds one
# they no longer give: lupdate run on copies of the catalogues must leave them as they are. Run
# with -DSOURCE_DIR=<repository> -DLUPDATE=<lupdate> -DWORK_DIR=<a scratch folder>.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(GLOB catalogues "${SOURCE_DIR}/translations/lexomir_*.ts")
if(NOT catalogues)
    message(FATAL_ERROR "no catalogue in ${SOURCE_DIR}/translations")
endif()
set(copies)
foreach(catalogue IN LISTS catalogues)
    get_filename_component(name "${catalogue}" NAME)
    file(COPY "${catalogue}" DESTINATION "${WORK_DIR}")
    list(APPEND copies "${WORK_DIR}/${name}")
endforeach()
# The options of the update_translations target, so that an up-to-date catalogue comes back byte
# for byte.
execute_process(COMMAND "${LUPDATE}" -recursive "${SOURCE_DIR}/src" -extensions cpp,h -no-obsolete
    -locations none -ts ${copies}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed:\n${output}")
endif()
set(stale)
foreach(catalogue IN LISTS catalogues)
    get_filename_component(name "${catalogue}" NAME)
    file(READ "${catalogue}" before)
    file(READ "${WORK_DIR}/${name}" after)
    if(NOT before STREQUAL after)
        list(APPEND stale ${name})
    endif()
endforeach()
if(stale)
    message(FATAL_ERROR "not up to date with the sources' texts: ${stale}\n${output}\n"
                        "Run cmake --build build --target update_translations and translate the new texts.")
endif()
