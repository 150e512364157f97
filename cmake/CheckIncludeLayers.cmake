# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a file under src/ reaches up to a higher layer, so the house reads top-down with no
# include loop: by including one of its files, or by declaring one of its classes ahead
# ("class frmList;"), which ties the file to the class as surely as an include does without the
# include showing it. A folder may use its own files and those of any layer below it.
# Run with -DSOURCE_DIR=<src folder>; the layers, lowest first, are in LAYERS (see src/CMakeLists.txt).
set(rank 0)
foreach(layer IN LISTS LAYERS)
    string(REPLACE "," ";" folders "${layer}")
    foreach(folder IN LISTS folders)
        set(rank_of_${folder} ${rank})
    endforeach()
    math(EXPR rank "${rank} + 1")
endforeach()

file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h")

# Where each class is defined: a header's class or struct at the start of a line (inside a
# namespace or not). A name defined in more than one folder counts as the lowest of them.
set(name "[A-Za-z_][A-Za-z0-9_]*")
foreach(file IN LISTS files)
    if(NOT file MATCHES "\\.h$")
        continue()
    endif()
    string(REGEX MATCH "^[^/]+" folder "${file}")
    if(NOT DEFINED rank_of_${folder})
        continue()
    endif()
    file(STRINGS "${SOURCE_DIR}/${file}" definitions
         REGEX "^(template[ \t]*<[^>]*>[ \t]*)?(class|struct)[ \t]+${name}([ \t]+final)?[ \t]*(:[^:]|{|$)")
    foreach(line IN LISTS definitions)
        string(REGEX REPLACE "^(template[ \t]*<[^>]*>[ \t]*)?(class|struct)[ \t]+(${name}).*" "\\3" class "${line}")
        if(NOT DEFINED folder_of_class_${class}
           OR rank_of_${folder} LESS rank_of_${folder_of_class_${class}})
            set(folder_of_class_${class} ${folder})
        endif()
    endforeach()
endforeach()

set(failures "")
foreach(file IN LISTS files)
    string(REGEX MATCH "^[^/]+" folder "${file}")
    if(NOT DEFINED rank_of_${folder})
        string(APPEND failures "${file}: its folder ${folder}/ is in no layer\n")
        continue()
    endif()
    file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^#include \"[^/\"]+/")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"([^/\"]+)/.*" "\\1" target "${line}")
        if(DEFINED rank_of_${target} AND rank_of_${target} GREATER rank_of_${folder})
            string(APPEND failures "${file}: ${line} reaches up from ${folder}/ to ${target}/\n")
        endif()
    endforeach()
    # Declarations ahead, alone on their line or in a one-line namespace.
    file(STRINGS "${SOURCE_DIR}/${file}" declarations REGEX "(^|[{ \t])(class|struct)[ \t]+${name}[ \t]*;")
    foreach(line IN LISTS declarations)
        # A semicolon would split the line into a list.
        string(REPLACE ";" "@" line "${line}")
        string(REGEX MATCHALL "(class|struct)[ \t]+${name}[ \t]*@" found "${line}")
        foreach(declaration IN LISTS found)
            string(REGEX REPLACE "^(class|struct)[ \t]+(${name}).*" "\\2" class "${declaration}")
            if(NOT DEFINED folder_of_class_${class})
                continue()
            endif()
            set(target ${folder_of_class_${class}})
            if(rank_of_${target} GREATER rank_of_${folder})
                string(APPEND failures
                       "${file}: ${class} is declared ahead, a class of ${target}/, which is above ${folder}/\n")
            endif()
        endforeach()
    endforeach()
endforeach()
if(failures)
    message(FATAL_ERROR "files that reach up a layer:\n${failures}")
endif()
