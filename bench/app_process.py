#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""The running application's costs, under the same virtual desktop as the end-to-end test (Xvfb,
openbox, xfce4-panel, a private session bus):

  bench/app_process.py build/release/src/solvane [SECONDS]

prints the time from start to the item's registration with the panel, the resident and proportional
memory while idle before the popover was ever opened and after it was opened once and closed, the
time from an activation to the popover's first drawn frame, the first time and the next, as seen on
screen (an upper bound: the screen is polled, and the time one look takes is printed too), and the process's wake-ups (context switches of all its threads) per hour while
idle over SECONDS (default 120), next to the hidden cadence's floor of 60 + 100/24 an hour: the
threads' context switches are sampled every 0.1 s, and a sample that has any counts as one wake-up.
"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "app"))
from app_in_real_panel import Desktop, Solvane, wait_for  # noqa: E402


def memory(pid):
    """(resident, proportional) in kB."""
    def field(path, name):
        with open(path) as f:
            for line in f:
                if line.startswith(name + ":"):
                    return int(line.split()[1])
        return -1
    return field(f"/proc/{pid}/status", "VmRSS"), field(f"/proc/{pid}/smaps_rollup", "Pss")


def switches(pid):
    """Context switches of every thread of the process so far."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/status") as f:
            for line in f:
                if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                    total += int(line.split()[1])
    return total


def main():
    program = os.path.abspath(sys.argv[1])
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 120.0
    desktop = Desktop()
    try:
        start = time.monotonic()
        app = Solvane(desktop, program)
        registered = time.monotonic() - start
        time.sleep(2)  # let start-up settle before measuring the idle state
        never_opened = memory(app.process.pid)

        anchor = (400, 14)
        openings = []
        for _ in range(2):
            start = time.monotonic()
            app.activate(*anchor)
            window = wait_for(app.popover, "the popover")
            x, y, width, _ = desktop.geometry(window)
            wait_for(lambda: len(set(desktop.crop_rgb(x, y + 120, width, 40))) > 8, "the popover's first frame")
            openings.append(time.monotonic() - start)
            start = time.monotonic()
            desktop.crop_rgb(x, y + 120, width, 40)
            poll = time.monotonic() - start
            desktop.run(["xdotool", "key", "Escape"])
            wait_for(lambda: app.popover() is None, "the popover to close")
            time.sleep(2)
            if len(openings) == 1:
                opened_once = memory(app.process.pid)

        # Sampled every 0.1 s: a sample with any new switch is one wake-up. A timer firing sets off
        # a few switches at once (the panel asks for the new icon over the bus); it counts once.
        before = last = switches(app.process.pid)
        wakeups = 0
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = switches(app.process.pid)
            wakeups += now > last
            last = now
        idle = last - before

        print(f"start to registration      {registered * 1000:8.0f} ms")
        print(f"activation to first frame  {openings[0] * 1000:8.0f} ms the first time, {openings[1] * 1000:.0f} ms "
              f"the next (as seen on screen; one look at the screen takes {poll * 1000:.0f} ms)")
        print(f"idle, never opened         {never_opened[0]:8d} kB resident  {never_opened[1]:8d} kB proportional")
        print(f"idle, opened once          {opened_once[0]:8d} kB resident  {opened_once[1]:8d} kB proportional")
        print(f"wake-ups while idle        {wakeups / seconds * 3600:8.0f} an hour ({wakeups} in {seconds:.0f} s, "
              f"{idle} context switches); hidden cadence floor {60 + 100 / 24:.0f} an hour")
    finally:
        desktop.close()


if __name__ == "__main__":
    main()
