#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""Solvane where nothing can take its panel item: a virtual X server with a bare window manager
(openbox), a private session bus with no status notifier watcher and no XEmbed tray. Checks that
the popover opens by itself once the delay has passed, in the top-right corner of the screen, with
the note of why there is no item and what to do drawn under the day, and that standard error has
the same note in one line; that a second launch opens it there again; and that a panel started
then (xfce4-panel) takes the item at once, the note gone from the popover.

  app_without_tray.py SOLVANE

Every wait polls the real state (a window, a bus name, a file) until it holds: no fixed sleeps.
Screenshots are kept in the working folder as app-without-tray-*.png. A missing tool fails the
run, named.
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from app_in_real_panel import SCREEN, TOOLS, Solvane  # noqa: E402
from desktop import (PROMPTLY, WATCHER, Checks, XDesktop, contrast, dominant_colour, luminance,  # noqa: E402
                     require, wait_for)

# The application's delay before it says that no panel took the item, in seconds.
DELAY = 5.0
NOTE = "No panel item: no panel with a system tray is running."
ADVICE = '"solvane status --watch"'
# The popover without the note, and its margin, in logical pixels (1 device pixel under Xvfb).
SIZE = (300, 282)
MARGIN = 22
# WCAG's contrast for text.
TEXT_CONTRAST = 4.5


class BareDesktop(XDesktop):
    """Xvfb, a session bus and openbox: no panel, no tray."""

    def __init__(self):
        super().__init__(prefix="solvane-notray-e2e-")

    def start(self):
        self.start_xvfb(*SCREEN)
        self.start_bus()
        self.start_window_manager(["openbox", "--sm-disable"])
        # A bare window manager names no desktop.
        self.env.pop("XDG_CURRENT_DESKTOP", None)


def ink_lines(rows, x, y, width, height, background):
    """The bands of rows in the region that hold text drawn against `background`: each a pair of
    the first row and the number of rows, counting a row that has a pixel of text contrast."""
    bands = []
    for row in range(y, y + height):
        inked = any(contrast(rows[row][column], background) >= TEXT_CONTRAST for column in range(x, x + width))
        if inked and bands and bands[-1][0] + bands[-1][1] == row:
            bands[-1] = (bands[-1][0], bands[-1][1] + 1)
        elif inked:
            bands.append((row, 1))
    return bands


def main():
    program = os.path.abspath(sys.argv[1])
    require(*TOOLS, "openbox")

    desktop = BareDesktop()
    checks = Checks()
    stderr_path = os.path.join(desktop.home, "solvane.log")

    def log():
        with open(stderr_path, encoding="utf-8", errors="replace") as said:
            return said.read()

    try:
        check = checks.check
        started = time.monotonic()
        with open(stderr_path, "wb") as said:
            process = desktop.spawn([program], env=desktop.env, stderr=said)

        def popover():
            return desktop.find_window("--pid", str(process.pid), "--name", "^Solvane$")

        window = wait_for(popover, "the popover to open by itself", log, timeout=DELAY + PROMPTLY)
        waited = time.monotonic() - started
        check(waited >= DELAY, f"the popover waits for the delay: it opened after {waited:.1f} s")
        lines = wait_for(lambda: [line for line in log().splitlines() if NOTE in line], "the note on stderr", log)
        check(len(lines) == 1 and lines[0].startswith("solvane: " + NOTE) and ADVICE in lines[0],
              f"one line on stderr with the note and the advice: {log()!r}")
        check(process.poll() is None, "the application keeps running")

        # In the top-right corner of the screen (no panel takes any of it), taller than without
        # the note.
        def placed():
            x, y, width, height = desktop.geometry(window)
            return (x, y, width, height) if x + width == SCREEN[0] and y == 0 and height > SIZE[1] else None
        x, y, width, height = wait_for(placed, "the popover in the top-right corner, with the note",
                                       lambda: repr(desktop.geometry(window)))
        check(width == SIZE[0], f"the popover is {SIZE[0]} wide: {width}")

        # What reaches the user: the popover's light background in the corner, and the note's
        # lines of text under the day, inside the margins.
        def drawn():
            rows = desktop.screenshot("app-without-tray-note.png")
            background = dominant_colour(rows, (x, y, x + width, y + height))
            note_top = y + SIZE[1] - MARGIN
            bands = ink_lines(rows, x + MARGIN, note_top, width - 2 * MARGIN, y + height - MARGIN - note_top,
                              background)
            return (rows, background, bands) if len(bands) >= 2 and luminance(background) > 0.5 else None
        rows, background, bands = wait_for(drawn, "the note drawn in the popover")
        check(luminance(background) > 0.5, f"the popover is light by default: {background}")
        check(len(bands) >= 2 and all(4 <= rows_high <= 20 for _, rows_high in bands),
              f"the note is drawn as lines of text under the day: bands {bands}")

        # Closed, it stays closed; a second launch opens it in the same corner, the note still there.
        subprocess.run(["xdotool", "windowactivate", "--sync", window], env=desktop.env, capture_output=True)
        subprocess.run(["xdotool", "key", "--window", window, "Escape"], env=desktop.env, check=True)
        wait_for(lambda: not popover(), "Escape to close the popover")
        second = subprocess.run([program], env=desktop.env, capture_output=True, timeout=PROMPTLY)
        check(second.returncode == 0, f"a second launch exits 0: {second.returncode}")
        window = wait_for(popover, "a second launch to open the popover")
        wait_for(lambda: desktop.geometry(window) == (x, y, width, height), "the popover in the same corner",
                 lambda: repr(desktop.geometry(window)))
        check(len([line for line in log().splitlines() if NOTE in line]) == 1, "the note said once on stderr")

        # A panel started now takes the item at once, and the note goes: the popover as high as
        # without it, still in its corner.
        desktop.start_xfce_panel()
        app = Solvane.__new__(Solvane)
        app.desktop, app.process = desktop, process
        service = wait_for(app.registered, "the item to register with the panel started later", log)
        check(bool(service), "the item is in the panel")

        def without_note():
            shown = popover()
            if shown is None:
                return "closed"  # the panel took the keyboard as it started
            return shown if desktop.geometry(shown)[3] == SIZE[1] else None
        window = wait_for(without_note, "the note to go", lambda: repr(desktop.geometry(window)))
        if window == "closed":
            # Opened again as a later launch opens it, now by the panel. The panel, still starting,
            # may take the keyboard from the popover this launch opens, which closes it again as
            # any window taking the keyboard does: then a second launch opens it for good.
            for attempt in range(2):
                subprocess.run([program], env=desktop.env, capture_output=True, timeout=PROMPTLY)
                try:
                    window = wait_for(popover, "a launch to open the popover by the panel",
                                      timeout=PROMPTLY / 3 if attempt == 0 else PROMPTLY)
                    break
                except AssertionError:
                    if attempt == 1:
                        raise
                    print("the first launch's popover did not stay open; launching again")
        x, y, width, height = desktop.geometry(window)
        check(height == SIZE[1], f"the popover is as high as without the note: {height}")
        # Clear of the panel: in the corner of the work area that is left.
        said = desktop.run(["xprop", "-root", "_NET_WORKAREA"]).split("=", 1)[-1]
        area = [int(value) for value in said.split(",")[:4]]
        check(len(area) == 4 and area[1] > 0 and (x + width, y) == (area[0] + area[2], area[1]),
              f"the popover in the top-right corner of the work area {area}: {(x, y, width, height)}")
        rows = desktop.screenshot("app-without-tray-panel.png")
        background = dominant_colour(rows, (x, y, x + width, y + height))
        check(not ink_lines(rows, x + MARGIN, y + height - MARGIN, width - 2 * MARGIN, MARGIN - 2, background),
              "nothing drawn under the day once the panel has the item")
        if checks.failures:
            print(log(), end="")
    finally:
        desktop.close()
    return checks.summary()


if __name__ == "__main__":
    sys.exit(main())
