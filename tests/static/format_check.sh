#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
# Our C and C++ sources as .clang-format lays them out: clang-format 14 (Debian 12's) in dry-run
# mode over every one of them under src/, tests/ and bench/; any line it would change fails, named
# with its file and line.
#   format_check.sh SOURCE_DIR
set -eu
cd "$1"
find src tests bench -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print0 \
    | sort -z | xargs -0 clang-format-14 --dry-run -Werror
echo "every source as .clang-format lays it out"
