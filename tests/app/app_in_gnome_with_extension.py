#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""Solvane in GNOME Shell with the AppIndicator extension on, as a new user meets it once the
extension is installed: under Xvfb, on a private session bus and a stand-in system bus where
python3-dbusmock plays logind, with no settings file and no desktop portal.

The item is clicked for real in the top bar, where it is found as what it adds to the bar's status
area. The extension opens the item's menu at a click; a click on the menu's first entry, "Open
Solvane", must open the popover by the panel: under the top bar at its right end, in the corner of
the work area, and not under the pointer, which is on the menu below the bar. Escape closes it, and
a second launch of `solvane` must open it in the same place.

  app_in_gnome_with_extension.py SOLVANE

Every wait polls the real state: no fixed sleeps. The screenshots are kept in the working folder as
app-in-gnome-menu.png and app-in-gnome-{menu-open,second-launch}.png. A missing tool fails the run,
named.
"""

import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "support"))
sys.path.insert(0, os.path.join(HERE, "..", "panel", "e2e"))
from app_without_tray import SIZE  # noqa: E402
from desktop import (  # noqa: E402
    PROMPTLY, Checks, XDesktop, contrast, dominant_colour, luminance, require, wait_for)
from panel_in_desktop_shell import (  # noqa: E402
    STARTUP, WIDTH, changed_box, gnome_panel_region, shell_with_program)


def settled(take):
    """A wait's predicate: what `take()` returns once two takes in a row are alike and hold."""
    previous = []

    def alike():
        now = take()
        same = now is not None and now == (previous[0] if previous else None)
        previous[:] = [now]
        return now if same and now else None
    return alike


def main():
    program = os.path.abspath(sys.argv[1])
    require("Xvfb", "xdpyinfo", "xdotool", "xprop", "xwd", "convert", "dbus-send", "dbus-daemon", "gnome-shell",
            modules=("dbusmock",))
    desktop = XDesktop(prefix="solvane-gnome-e2e-")
    home, env = desktop.home, desktop.env
    checks = Checks()
    check = checks.check
    said = os.path.join(home, "solvane.log")

    def log():
        with open(said, encoding="utf-8", errors="replace") as f:
            return f.read()

    def logs():
        return f"solvane:\n{log()[-3000:]}\nshell:\n{desktop.log('panel.log')[-3000:]}"

    try:
        go, _ = shell_with_program(desktop, program)

        # The top bar, and its status area as it is without the item.
        rows = wait_for(settled(lambda: desktop.screen_rows()[0]), "the top bar to settle")
        left, _, right, bar = gnome_panel_region(rows)
        empty = [row[left:right] for row in rows[:bar]]
        go()

        # The item is what comes into the status area (the clock in the middle is outside it), once
        # two screenshots alike show it.
        def item_drawn():
            now = desktop.screen_rows()[0]
            box = changed_box(empty, [row[left:right] for row in now[:bar]], 0)
            return box and (box[0] + left, box[1], box[2] + left, box[3])
        item = wait_for(settled(item_drawn), "the item to appear in the top bar", logs, timeout=STARTUP)
        print(f"top bar {WIDTH} x {bar} px; the item at ({item[0]}, {item[1]}), "
              f"{item[2] - item[0]} x {item[3] - item[1]} px")

        area = [int(v) for v in desktop.run(["xprop", "-root", "_NET_WORKAREA"]).split("=", 1)[-1].split(",")[:4]]
        check(area[1] == bar and area[0] + area[2] == WIDTH,
              f"the work area {area} starts under the top bar, {bar} px high, and reaches the right edge")

        # A click on the item opens its menu, the only change below the bar.
        before = desktop.screen_rows()[0]
        middle = ((item[0] + item[2]) // 2, (item[1] + item[3]) // 2)
        desktop.run(["xdotool", "mousemove", *map(str, middle), "click", "1"])
        after = wait_for(settled(lambda: (lambda now: now if changed_box(before, now, bar) else None)(
            desktop.screen_rows()[0])), "the item's menu to open", logs)
        desktop.screenshot("app-in-gnome-menu.png")
        menu = changed_box(before, after, bar)
        print(f"menu at ({menu[0]}, {menu[1]}), {menu[2] - menu[0]} x {menu[3] - menu[1]} px")
        # Its first entry, "Open Solvane", is its first row of ink.
        menu_colour = dominant_colour(after, menu)
        entry = next((row for row in range(menu[1], menu[3])
                      if any(contrast(after[row][column], menu_colour) >= 3 for column in range(menu[0], menu[2]))),
                     None)
        if entry is None:
            raise AssertionError("the item's menu shows no entry")
        pointer = ((menu[0] + menu[2]) // 2, entry + 4)
        desktop.run(["xdotool", "mousemove", *map(str, pointer), "click", "1"])

        def popover():
            return desktop.find_window("--name", "^Solvane$")

        def placement(what):
            """The popover's geometry once it holds still, and the screen then."""
            window = wait_for(popover, f"{what}: the popover to open", logs)
            geometry = wait_for(settled(lambda: desktop.geometry(popover() or window)),
                                f"{what}: the popover to settle")
            # Drawn in full once two screenshots alike show it.
            rows = wait_for(settled(lambda: desktop.screen_rows()[0]), f"{what}: the popover to be drawn")
            return window, geometry, rows

        def by_the_panel(what, geometry, rows, name):
            x, y, width, height = geometry
            print(f"{what}: the popover at ({x}, {y}), {width} x {height}")
            desktop.screenshot(name)
            check((width, height) == SIZE, f"{what}: the popover is {SIZE[0]} x {SIZE[1]}, got {width} x {height}")
            # Its own pixels on the screen: the bar's colour right above its top edge, the
            # popover's own below it, up to the screen's right edge.
            inside = dominant_colour(rows, (x, y, x + width, y + height))
            check(luminance(inside) > 0.5, f"{what}: the light popover shows where its window is: {inside}")
            middle = x + width // 2
            check(abs(y - bar) <= 2 and rows[y - 1][middle] == rows[0][1] and rows[y + 2][middle] != rows[0][1],
                  f"{what}: the popover's top {y} at the bar's bottom {bar}")
            check(x + width == WIDTH and rows[y + height // 2][WIDTH - 2] != rows[y + height // 2][x - 2],
                  f"{what}: the popover's right edge {x + width} at the screen's {WIDTH}")
            # Placed at the pointer it would open below the menu's entry.
            check(y < pointer[1], f"{what}: the popover's top {y} is above the pointer on the menu, at {pointer}")

        window, first, rows = placement("Open Solvane in the menu")
        by_the_panel("Open Solvane in the menu", first, rows, "app-in-gnome-menu-open.png")

        # Escape closes it, where it has the keyboard as it should.
        wait_for(lambda: desktop.focused() == window, "the popover to have the keyboard", logs)
        desktop.run(["xdotool", "key", "Escape"])
        wait_for(lambda: popover() is None, "Escape to close the popover", logs)

        second = subprocess.run([program], env=env, capture_output=True, timeout=PROMPTLY)
        check(second.returncode == 0, f"the second launch exits 0, got {second.returncode}: {second.stderr!r}")
        _, again, rows = placement("a second launch")
        by_the_panel("a second launch", again, rows, "app-in-gnome-second-launch.png")
        check(again == first, f"the second launch opens it where the menu did: {again}, not {first}")
        if checks.failures:
            print(logs())
    finally:
        desktop.close()
    return checks.summary()


if __name__ == "__main__":
    started = time.monotonic()
    status = main()
    print(f"{time.monotonic() - started:.1f} s")
    sys.exit(status)
