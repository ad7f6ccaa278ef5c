#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""The popover's window under a real xfce4-panel on a virtual X server, with the window manager
given (openbox, xfwm4 with its compositor, or none): that the window manager is told to keep it off
the taskbar and the pager at every opening; that its edge, a ring of the separator's colour, stands
out from a dark panel and a dark desktop, with rounded corners that show the desktop; and that a second launch before any click opens it at the tray's
end of the panel, below the panel at the top and, once the panel has moved to the bottom, above it.

  popover_in_real_panel.py openbox|xfwm4|none SOLVANE

Every wait polls the real state until it holds: no fixed sleeps. The screenshots are kept in the
working folder as popover-edge-WM.png (WM-default for the run without the mock portal). A missing tool fails the run, named.
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from app_in_real_panel import SCREEN, TOOLS, Solvane  # noqa: E402
from desktop import PROMPTLY, Checks, XDesktop, contrast, end_group, find_strip, require, wait_for  # noqa: E402

SIZE = (300, 282)
# A dark desktop that is not black, so that a corner drawn black would show.
ROOT_COLOUR = (0x10, 0x18, 0x30)
DARK_WINDOW = (0x24, 0x24, 0x24)
# Clearly visible, yet what a 1 px ring of the separator's colour reaches on a dark popover.
VISIBLE = 1.3
BOTTOM = "p=8;x=0;y=0"

WINDOW_MANAGERS = {
    "openbox": ["openbox", "--sm-disable"],
    "xfwm4": ["xfwm4", "--compositor=on", "--sm-client-disable"],
    "none": None,
}


class PanelDesktop(XDesktop):
    """Xvfb with a dark root window, a session bus with a portal that prefers dark, the window
    manager asked for and xfce4-panel."""

    def __init__(self, manager, portal=True):
        self.manager = manager
        self.portal = portal
        super().__init__(prefix="solvane-app-e2e-")

    def start(self):
        self.start_xvfb(*SCREEN)
        self.start_bus()
        if self.portal:
            self.start_mock_portal()
        # The desktop, before the window manager that takes it over: Xvfb's root window stays black whatever colour it is given.
        colour = "#%02x%02x%02x" % ROOT_COLOUR
        self.spawn(["xlogo", "-bg", colour, "-fg", colour, "-geometry", "%dx%d+0+0" % SCREEN])
        wait_for(lambda: self.find_window("--class", "XLogo"), "the desktop's window")
        command = WINDOW_MANAGERS[self.manager]
        if self.manager == "xfwm4":
            self.start_compositing_xfwm4(command)
        elif command:
            self.start_window_manager(command)
        self.start_xfce_panel()
        wait_for(lambda: self.selection_owner("_NET_SYSTEM_TRAY_S0"), "the panel's system tray")

    def start_compositing_xfwm4(self, command, attempts=3):
        """xfwm4 with its compositor on. Now and then xfwm4 4.16 finds "Another compositing manager"
        on a server that has none, gets a BadGC and goes on without compositing; a new xfwm4 then
        composites. What the last one said goes with a failure."""
        for attempt in range(attempts):
            self.start_window_manager(command)
            wm = self.children[-1]
            try:
                return wait_for(lambda: self.selection_owner("_NET_WM_CM_S0"), "xfwm4's compositor",
                                lambda: self.log("wm.log"))
            except AssertionError:
                if attempt == attempts - 1:
                    raise
                end_group(wm)
                self.children.remove(wm)

    def panel(self):
        """The geometry of xfce4-panel's main panel: the widest of its docks on the screen."""
        found = []
        for window in self.run(["xdotool", "search", "--onlyvisible", "--class", "xfce4-panel"]).split():
            if "_NET_WM_WINDOW_TYPE_DOCK" in self.run(["xprop", "-id", window, "_NET_WM_WINDOW_TYPE"]):
                x, y, width, height = self.geometry(window)
                if x >= 0 and y >= 0:
                    found.append((width, (x, y, width, height)))
        return max(found)[1] if found else None

    def states(self, window):
        return self.run(["xprop", "-id", window, "_NET_WM_STATE"])


def holds_within(predicate, timeout):
    """Whether `predicate` comes to hold before `timeout` seconds, polling the real state."""
    try:
        wait_for(predicate, "", timeout=timeout)
        return True
    except AssertionError:
        return False


def main():
    name, program = sys.argv[1], os.path.abspath(sys.argv[2])
    # "<manager>-default": what a new user meets, without the mock portal (and no settings file, as
    # in every run here): the light popover.
    manager, _, variant = name.partition("-")
    portal = variant != "default"
    require(*TOOLS, "xfconf-query", "xlogo", *(WINDOW_MANAGERS[manager] or [])[:1],
            modules=("dbusmock",) if portal else ())

    desktop = PanelDesktop(manager, portal)
    checks = Checks()
    try:
        app = Solvane(desktop, program)

        def second_launch(what):
            second = subprocess.run([program], env=desktop.env, capture_output=True, timeout=PROMPTLY)
            checks.check(second.returncode == 0, f"{what}: the second launch exits 0, got {second.returncode}")
            window = wait_for(app.popover, f"{what}: the popover to open")
            return window, desktop.geometry(window)

        def skips(window, what):
            states = desktop.states(window)
            checks.check("_NET_WM_STATE_SKIP_TASKBAR" in states and "_NET_WM_STATE_SKIP_PAGER" in states
                         and "_NET_WM_STATE_ABOVE" in states, f"{what}: off the taskbar and pager, got {states.strip()}")

        def close(window, item):
            # Under xfwm4 the popover gets no keyboard (with or without its skip states): there a
            # click on the item closes it.
            if holds_within(lambda: desktop.focused() == window, 2.0):
                desktop.run(["xdotool", "key", "Escape"])
            else:
                print(f"{manager}: the popover has no keyboard; closed by a click on the item")
                desktop.run(["xdotool", "mousemove", *map(str, item), "click", "1"])
                wait_for(lambda: app.popover() is None, "the popover to close")
                # And it stays closed: the item's activation by that same click, which may come
                # after the closing, does not open it again. The popover takes an activation at
                # the same place within 0.4 s of the closing for that click; the next click on the
                # item comes after it, as a user's second click does.
                closed_since = time.monotonic()
                while time.monotonic() - closed_since < 0.5:
                    checks.check(app.popover() is None, f"{manager}: the popover stays closed after the click")
                return
            wait_for(lambda: app.popover() is None, "the popover to close")

        # Before any click: at the tray's end of the top panel, right below it.
        panel = wait_for(desktop.panel, "the panel")
        window, (x, y, width, height) = second_launch("no click yet")
        print(f"{manager}: top panel {panel}, popover at {(x, y, width, height)}")
        px, py, pw, ph = panel
        checks.check((width, height) == SIZE, f"300 x 282, got {width} x {height}")
        checks.check(x + width == px + pw and y == py + ph,
                     f"at the right end right below the top panel {panel}, got {(x, y)}")
        skips(window, "the first opening")
        rows, _ = desktop.screen_rows()
        # The app shows the real day: just after midnight its fill is too short to find, and the
        # fainter track alone marks the item.
        strip = find_strip(rows, (px, py, px + pw, py + ph))[0] or find_strip(rows, (px, py, px + pw, py + ph), 1.5)[0]
        checks.check(strip is not None and x <= strip[0] < x + width and strip[0] >= px + pw // 2,
                     f"the item in the panel's right half, above the popover: {strip}")
        item = (strip[0] + strip[2] // 2, strip[1]) if strip else (px + pw - 40, py + ph // 2)
        close(window, item)

        # A click on the item: the popover opens below it, off the taskbar again.
        desktop.run(["xdotool", "mousemove", *map(str, item), "click", "1"])
        window = wait_for(app.popover, "a click on the item to open the popover")
        x, y, width, height = desktop.geometry(window)
        skips(window, "the opening by a click")
        # Drawn: its background is the dark window colour with the portal, a light one without.
        drawn = (lambda p: p == bytes(DARK_WINDOW)) if portal else (lambda p: len(p) == 3 and min(p) >= 0xc0)
        wait_for(lambda: drawn(desktop.crop_rgb(x + width // 2, y + height - 12, 1, 1)),
                 "the popover to be drawn in the desktop's scheme")
        desktop.run(["xdotool", "mousemove", "10", str(SCREEN[1] - 10)])
        rows, xwd = desktop.screen_rows()
        subprocess.run(["convert", "xwd:-", f"popover-edge-{name}.png"], input=xwd, check=True)
        middle_x, middle_y = x + width // 2, y + height // 2
        ring_top = rows[y][middle_x]
        panel_beside = rows[py + ph - 1][middle_x]
        ring_side = rows[middle_y][x]
        root_beside = rows[middle_y][x - 1]
        inside = rows[middle_y][x + 4]
        figures = (contrast(ring_top, panel_beside), contrast(ring_side, root_beside), contrast(ring_side, inside))
        print(f"{manager}: ring {ring_top}, panel {panel_beside}: {figures[0]:.2f}:1; ring {ring_side}, "
              f"desktop {root_beside}: {figures[1]:.2f}:1; inside {inside}: {figures[2]:.2f}:1")
        # Where the window manager's work area leaves the panel out, the popover keeps off it;
        # without one (no window manager; xfwm4 here) it may overlap the panel's lower edge.
        work_area = desktop.run(["xprop", "-root", "_NET_WORKAREA"]).split("=")[-1].split(",")
        if len(work_area) >= 4 and int(work_area[1]) >= py + ph:
            checks.check(y == py + ph, f"the popover touches the panel's bottom ({py + ph}), got y = {y}")
        else:
            print(f"{manager}: no work area below the panel; the click's popover at y = {y}")
        checks.check(figures[0] >= VISIBLE, f"the ring against the panel: {figures[0]:.2f}:1")
        checks.check(figures[1] >= VISIBLE, f"the ring against the desktop: {figures[1]:.2f}:1")
        # Rounded corners, never black: the corner pixel shows the desktop behind, and the ring
        # runs on past the curve.
        corner = rows[y + height - 1][x]
        checks.check(corner == root_beside, f"the corner shows the desktop {root_beside}, got {corner}")
        checks.check(rows[y + height - 1][x + 12] == ring_side and rows[y + height - 12][x] == ring_side,
                     f"the ring along the edges past the corner: {rows[y + height - 1][x + 12]}, "
                     f"{rows[y + height - 12][x]}")
        close(window, item)

        # The panel moves to the bottom: the last click lies on no panel now, and a second launch
        # opens at the tray's end right above it.
        desktop.run(["xfconf-query", "-c", "xfce4-panel", "-p", "/panels/panel-1/position", "-s", BOTTOM])
        panel = wait_for(lambda: (lambda p: p if p and p[1] + p[3] == SCREEN[1] and p[2] == pw else None)(
            desktop.panel()), "the panel to move to the bottom")
        px, py, pw, ph = panel
        window, (x, y, width, height) = second_launch("after the panel moved")
        print(f"{manager}: bottom panel {panel}, popover at {(x, y, width, height)}")
        checks.check(x + width == px + pw and y + height == py,
                     f"at the right end right above the bottom panel {panel}, got {(x, y)}")
        skips(window, "the opening after the move")
    finally:
        desktop.close()
    return checks.summary()


if __name__ == "__main__":
    sys.exit(main())
