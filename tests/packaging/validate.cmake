# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT

# cmake -DTOOL=<program> -DPACKAGE=<Debian package> [-DSILENT=ON] [-DSTRICT_BUT=<regex>] -P validate.cmake -- <arguments>
#
# Runs TOOL with the arguments and fails when it fails. With SILENT it also fails when TOOL says
# anything: desktop-file-validate prints warnings, hints and even "will be fatal in the future"
# errors and still exits 0. With STRICT_BUT it also fails on each error, warning or info line of
# appstreamcli's ("E: ", "W: ", "I: ") that the regex does not match: --strict with known exceptions.
if(NOT TOOL)
    message("SKIPPED: the validator is not installed (Debian package ${PACKAGE})")
    return()
endif()

set(arguments)
set(after_separator OFF)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
    if(after_separator)
        list(APPEND arguments "${CMAKE_ARGV${i}}")
    elseif(CMAKE_ARGV${i} STREQUAL "--")
        set(after_separator ON)
    endif()
endforeach()

execute_process(COMMAND ${TOOL} ${arguments} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${TOOL} failed: ${status}")
endif()
if(DEFINED STRICT_BUT)
    string(REPLACE "\n" ";" lines "${output}")
    foreach(line IN LISTS lines)
        if(line MATCHES "^[EWI]: " AND (STRICT_BUT STREQUAL "" OR NOT line MATCHES "${STRICT_BUT}"))
            message(FATAL_ERROR "${TOOL} reported: ${line}")
        endif()
    endforeach()
endif()
if(SILENT AND NOT output STREQUAL "")
    message(FATAL_ERROR "${TOOL} had something to say")
endif()
