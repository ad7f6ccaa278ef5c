#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
# Wall time of whole `solvane status` processes, start to exit, averaged over many runs: the day,
# then a work day and the year in JSON.
# Usage: bench/status_process.sh [RUNS] (after `cmake --preset bench && cmake --build --preset bench`)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
runs=${1:-500}
solvane=build/bench/src/solvane
for format in text json; do
    "$solvane" status --format "$format" >/dev/null
    start=$(date +%s%N)
    for ((i = 0; i < runs; i++)); do
        "$solvane" status --format "$format" >/dev/null
    done
    end=$(date +%s%N)
    echo "solvane status --format $format: $(((end - start) / runs / 1000)) µs a process, mean of $runs"
done
for span in "--window 09:00-17:30 --days Mon-Fri" "--span year"; do
    # shellcheck disable=SC2086 # the span's options are words
    "$solvane" status --format json $span >/dev/null
    start=$(date +%s%N)
    for ((i = 0; i < runs; i++)); do
        # shellcheck disable=SC2086
        "$solvane" status --format json $span >/dev/null
    done
    end=$(date +%s%N)
    echo "solvane status --format json $span: $(((end - start) / runs / 1000)) µs a process, mean of $runs"
done
