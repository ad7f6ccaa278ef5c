# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT

# The session bus's service file for a program: included, it defines the functions; as a script,
#
#     cmake -DTEMPLATE=<file.in> -DOUTPUT=<file> -DAPP_ID=<id> -DPROGRAM=<path> -P ServiceFile.cmake
#
# it writes one, for a program whose path is known only when the build runs (the build tree's).

# The bus daemon reads Exec as the desktop entry's Exec is read: the string escape resolved (`\\`
# for `\`, `\t` for a tab; any other backslash makes it refuse the whole file), then a shell-like
# command line. So an argument that is empty or holds a reserved character is double-quoted with
# `"`, `` ` ``, `$` and `\` backslash-escaped inside, and then the string escape applied, as the
# desktop entry's Exec is written; but a `%` stays itself: the daemon knows no field codes. A line
# break is refused: no prefix has one, and the daemon's reading of one is not worth relying on.
function(solvane_exec_argument variable argument)
    if(argument MATCHES "[\n\r]")
        message(FATAL_ERROR "The program's path holds a line break, which a service file cannot hold: ${argument}")
    endif()
    if(NOT argument STREQUAL "" AND NOT argument MATCHES "[ \t\"'\\\\><~|&;$*?#()`]")
        set(${variable} "${argument}" PARENT_SCOPE)
        return()
    endif()
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${argument}")
    string(REPLACE "\\" "\\\\" escaped "\"${quoted}\"")
    string(REPLACE "\t" "\\t" escaped "${escaped}")
    set(${variable} "${escaped}" PARENT_SCOPE)
endfunction()

# Writes `output` from `template`, whose @SOLVANE_APP_ID@ becomes `app_id` and @SOLVANE_EXEC@ the
# command line that starts `program`.
function(solvane_service_file template output app_id program)
    set(SOLVANE_APP_ID "${app_id}")
    solvane_exec_argument(SOLVANE_EXEC "${program}")
    configure_file("${template}" "${output}" @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    solvane_service_file("${TEMPLATE}" "${OUTPUT}" "${APP_ID}" "${PROGRAM}")
endif()
