# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a file under SOURCE includes a header by a path that leaves its folder.
file(GLOB_RECURSE files ${SOURCE}/*.h ${SOURCE}/*.cpp)
set(found "")
foreach(file ${files})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"\\.\\./")
    if(lines)
        string(APPEND found "${file}: ${lines}\n")
    endif()
endforeach()
if(found)
    message(FATAL_ERROR "Includes that leave their folder:\n${found}")
endif()
