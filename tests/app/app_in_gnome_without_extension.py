#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""Solvane in GNOME Shell as Debian starts it, without the AppIndicator extension: nothing on the
session bus takes the item. Under Xvfb, on a private session bus and a stand-in system bus where
python3-dbusmock plays logind, as a new user meets it (no settings file, no desktop portal). Checks
that the popover opens by itself in the top-right corner of the work area, under the top bar, with
the GNOME note drawn under the day, and that standard error has the note, naming the extension's
Debian package, in one line.

  app_in_gnome_without_extension.py SOLVANE

Every wait polls the real state: no fixed sleeps. The screenshot is kept in the working folder as
app-in-gnome-without-extension.png. A missing tool fails the run, named.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "support"))
sys.path.insert(0, os.path.join(HERE, "..", "panel", "e2e"))
from app_without_tray import MARGIN, SIZE, ink_lines  # noqa: E402
from desktop import PROMPTLY, Checks, XDesktop, dominant_colour, luminance, require, wait_for  # noqa: E402
from panel_in_desktop_shell import shell_with_program  # noqa: E402

ADVICE = "gnome-shell-extension-appindicator"


def main():
    program = os.path.abspath(sys.argv[1])
    require("Xvfb", "xdpyinfo", "xdotool", "xprop", "xwd", "convert", "dbus-send", "dbus-daemon", "gnome-shell",
            modules=("dbusmock",))
    desktop = XDesktop(prefix="solvane-gnome-notray-e2e-")
    home = desktop.home
    checks = Checks()
    check = checks.check
    said = os.path.join(home, "solvane.log")

    def log():
        with open(said, encoding="utf-8", errors="replace") as f:
            return f.read()

    try:
        go, _ = shell_with_program(desktop, program, extension=False)
        go()

        def popover():
            return desktop.find_window("--name", "^Solvane$")
        window = wait_for(popover, "the popover to open by itself", log, timeout=PROMPTLY + 5)
        notes = wait_for(lambda: [line for line in log().splitlines() if ADVICE in line], "the note on stderr", log)
        check(len(notes) == 1 and notes[0].startswith("solvane: No panel item: GNOME Shell"),
              f"one line on stderr with GNOME's note: {log()!r}")

        area = [int(v) for v in desktop.run(["xprop", "-root", "_NET_WORKAREA"]).split("=", 1)[-1].split(",")[:4]]

        def placed():
            x, y, width, height = desktop.geometry(popover() or window)
            return (x, y, width, height) if (x + width, y) == (area[0] + area[2], area[1]) and height > SIZE[1] \
                else None
        x, y, width, height = wait_for(placed, f"the popover at the top right of the work area {area}, with the note",
                                       lambda: repr(desktop.geometry(window)))
        check(area[1] > 0, f"the work area starts under GNOME's top bar: {area}")

        def drawn():
            rows = desktop.screenshot("app-in-gnome-without-extension.png")
            background = dominant_colour(rows, (x, y, x + width, y + height))
            top = y + SIZE[1] - MARGIN
            bands = ink_lines(rows, x + MARGIN, top, width - 2 * MARGIN, y + height - MARGIN - top, background)
            return (background, bands) if len(bands) >= 2 else None
        background, bands = wait_for(drawn, "the note drawn in the popover")
        check(luminance(background) > 0.5, f"the popover is light by default: {background}")
        print(f"popover at ({x}, {y}), {width} x {height}; the note in {len(bands)} lines")
        if checks.failures:
            print(log(), desktop.log("panel.log")[-3000:])
    finally:
        desktop.close()
    return checks.summary()


if __name__ == "__main__":
    sys.exit(main())
