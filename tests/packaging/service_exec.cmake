# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT

# cmake -DPACKAGING=<packaging folder> -P service_exec.cmake
#
# The service file's Exec for programs at paths a prefix or a build folder may have, each worked out
# by hand from the bus daemon's reading (the string escape, then a shell-like command line), and a
# path that no line can hold refused with a clear error by the script that writes the build tree's
# file.
include(${PACKAGING}/ServiceFile.cmake)

set(failures "")
# Pairs of a path and its Exec; `|` separates them, as no case's path holds one.
foreach(case
        "/usr/bin/solvane|/usr/bin/solvane"
        "/opt/my apps/bin/solvane|\"/opt/my apps/bin/solvane\""
        "/home/a b/c\td/solvane|\"/home/a b/c\\td/solvane\""
        "/srv/\"quoted\"/solvane|\"/srv/\\\\\"quoted\\\\\"/solvane\""
        "/srv/$HOME/solvane|\"/srv/\\\\$HOME/solvane\""
        "/srv/`id`/solvane|\"/srv/\\\\`id\\\\`/solvane\""
        "/srv/back\\slash/solvane|\"/srv/back\\\\\\\\slash/solvane\""
        "/srv/it's/solvane|\"/srv/it's/solvane\""
        "/srv/a;b&c/solvane|\"/srv/a;b&c/solvane\""
        "/srv/#1/solvane|\"/srv/#1/solvane\""
        "/srv/100%/solvane|/srv/100%/solvane"
        "/srv/été/solvane|/srv/été/solvane")
    string(FIND "${case}" "|" bar)
    string(SUBSTRING "${case}" 0 ${bar} path)
    math(EXPR after "${bar} + 1")
    string(SUBSTRING "${case}" ${after} -1 expected)
    solvane_exec_argument(exec "${path}")
    if(NOT exec STREQUAL expected)
        string(APPEND failures "\n  ${path}: ${exec}, expected ${expected}")
    endif()
endforeach()

# The script as the build runs it, for a path with a line break: it fails, naming why, and writes
# nothing.
set(output ${CMAKE_CURRENT_BINARY_DIR}/service_exec_line_break.service)
file(REMOVE ${output})
execute_process(COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${PACKAGING}/org.solvane.Solvane.service.in -DOUTPUT=${output}
        -DAPP_ID=org.solvane.Solvane "-DPROGRAM=/srv/two\nlines/solvane" -P ${PACKAGING}/ServiceFile.cmake
    RESULT_VARIABLE status ERROR_VARIABLE said OUTPUT_QUIET)
if(status EQUAL 0 OR NOT said MATCHES "line break" OR EXISTS ${output})
    string(APPEND failures "\n  a path with a line break: status ${status}, said: ${said}")
endif()

if(failures)
    message(FATAL_ERROR "Exec lines not as expected:${failures}")
endif()
