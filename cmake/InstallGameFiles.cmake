# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the sound files and the starter word lists beside the program. Each goes there only when no
# file of that name is there yet, so a recording or a list the player put in its place survives a
# rebuild; deleting the file brings the stock one back at the next build.
foreach(file IN LISTS SOUND_FILES STARTER_LISTS)
    get_filename_component(name ${file} NAME)
    if(NOT EXISTS "${PROGRAM_DIR}/${name}")
        file(COPY ${file} DESTINATION ${PROGRAM_DIR})
    endif()
endforeach()
