#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""Wake-ups of a real `solvane status --watch` over a stretch of real time (two minutes unless told
otherwise), against the timer firings the panel's cadence calls for in that stretch: one just after
each whole minute and each whole percent of the day.

Usage: bench/watch_wakeups.py [SECONDS] (after `cmake --preset bench && cmake --build --preset bench`)
"""

import json
import math
import os
import subprocess
import sys
import time


def context_switches(pid):
    counts = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            key, _, value = line.partition(":")
            if key in ("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches"):
                counts[key] = int(value)
    return counts


def expected_firings(start, end, day_start, day_end):
    """Distinct whole minutes and whole percents of the day in (start, end]."""
    boundaries = set()
    minute = math.floor(start / 60) * 60 + 60
    while minute <= end:
        boundaries.add(round(minute, 3))
        minute += 60
    for percent in range(1, 101):
        at = day_start + (day_end - day_start) * percent / 100.0
        if start < at <= end:
            boundaries.add(round(at, 3))
    return len(boundaries)


def main():
    seconds = float(sys.argv[1]) if len(sys.argv) > 1 else 120.0
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    solvane = os.path.join(root, "build", "bench", "src", "solvane")
    process = subprocess.Popen([solvane, "status", "--watch", "--format", "json"], stdout=subprocess.PIPE, text=True)
    first = json.loads(process.stdout.readline())
    started = time.time()
    before = context_switches(process.pid)
    time.sleep(seconds)
    after = context_switches(process.pid)
    ended = time.time()
    process.terminate()
    rest = process.communicate(timeout=10)[0].splitlines()
    lines = [json.loads(line) for line in rest]

    voluntary = after["voluntary_ctxt_switches"] - before["voluntary_ctxt_switches"]
    involuntary = after["nonvoluntary_ctxt_switches"] - before["nonvoluntary_ctxt_switches"]
    expected = expected_firings(started, ended, first["start"], first["end"])
    print(f"over {ended - started:.1f} s: {len(lines)} refreshes printed, {expected} timer firings expected "
          f"(whole minutes and percents in the window)")
    print(f"wake-ups (voluntary context switches): {voluntary}; involuntary: {involuntary}")


if __name__ == "__main__":
    main()
