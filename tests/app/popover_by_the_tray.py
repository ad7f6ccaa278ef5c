#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""The popover as a panel's popup, clicked for real, under openbox on a virtual X server without a
desktop window (the bare root window), each panel at its own defaults and without a portal:

- `trayer`, `trayer-2x`: trayer as it starts without options (along the bottom, reserving no space),
  the application at QT_SCALE_FACTOR=2 for the second: a click on the XEmbed icon opens the popover
  clear of trayer's window, the icon's pixels unchanged under it; a click on the icon closes it
  again (and it stays closed); a press on the tray's empty part, and one on the root window,
  close it.
- `xfce`: xfce4-panel at the top, our StatusNotifierItem activated over the bus at the item's place:
  a press on the root window, and one on the panel's empty part, close it.

  popover_by_the_tray.py trayer|trayer-2x|xfce SOLVANE

Every wait polls the real state (a window, its geometry, the screen's pixels) until it holds: no
fixed sleeps. The screenshots are kept in the working folder as popover-by-MODE-*.png. A missing
tool fails the run, named.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from app_in_real_panel import Solvane  # noqa: E402
from desktop import Checks, XDesktop, require, wait_for  # noqa: E402
from popover_in_real_panel import holds_within  # noqa: E402

SCREEN = (800, 600)
TOOLS = ("Xvfb", "xdpyinfo", "dbus-daemon", "openbox", "xdotool", "xprop", "xwininfo", "xwd", "convert")
# How long a closed popover must stay closed after the click on the item that closed it, in
# seconds: past the popover's 400 ms for telling the same click, and the tray's own handling.
STAYS_CLOSED = 1.5


class TrayDesktop(XDesktop):
    """Xvfb, a session bus, openbox and the panel of `mode`, nothing on the root window."""

    def __init__(self, mode):
        self.mode = mode
        super().__init__(prefix="solvane-tray-e2e-")

    def start(self):
        self.start_xvfb(*SCREEN)
        self.start_bus()
        self.start_window_manager(["openbox", "--sm-disable"])
        if self.mode == "xfce":
            self.start_xfce_panel()
        else:
            # trayer's window exists a moment before it owns the selection that icons dock with.
            self.start_panel(["trayer"], lambda: self.selection_owner("_NET_SYSTEM_TRAY_S0"), "trayer's tray")

    def panel(self):
        """(x, y, width, height) of the panel's largest visible window."""
        best = None
        for window in self.run(["xdotool", "search", "--onlyvisible", "--class",
                                "xfce4-panel" if self.mode == "xfce" else "trayer"]).split():
            x, y, width, height = self.geometry(window)
            if width > 10 and height > 10 and (best is None or width * height > best[2] * best[3]):
                best = (x, y, width, height)
        return best

    def docked_icon(self, pid):
        """(x, y, width, height) on screen of the process's window that a tray has embedded; None
        before there is one."""
        for window in self.run(["xdotool", "search", "--pid", str(pid)]).split():
            tree = self.run(["xwininfo", "-id", window, "-tree"])
            root = re.search(r"Root window id: (0x[0-9a-f]+)", tree)
            parent = re.search(r"Parent window id: (0x[0-9a-f]+)", tree)
            if not root or not parent or root.group(1) == parent.group(1):
                continue
            info = self.run(["xwininfo", "-id", window])
            values = {key: int(re.search(rf"{key}:\s+(-?\d+)", info).group(1))
                      for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
            if "IsViewable" in info and values["Width"] > 1:
                return (values["Absolute upper-left X"], values["Absolute upper-left Y"], values["Width"],
                        values["Height"])
        return None


def click(desktop, x, y):
    desktop.run(["xdotool", "mousemove", str(x), str(y), "click", "1"])


def main():
    mode, program = sys.argv[1], os.path.abspath(sys.argv[2])
    require(*TOOLS, "xfce4-panel" if mode == "xfce" else "trayer")
    checks = Checks()
    check = checks.check
    desktop = TrayDesktop(mode)
    try:
        env = {"QT_SCALE_FACTOR": "2"} if mode == "trayer-2x" else {}
        panel = desktop.panel()
        print(f"panel at {panel}")
        if mode == "xfce":
            app = Solvane(desktop, program, **env)
            anchor = (400, panel[1] + panel[3] // 2)

            def open_popover(what):
                app.activate(*anchor)
                window = wait_for(app.popover, what)
                wait_for(lambda: desktop.focused() == window, f"{what}: the keyboard")
                return window
        else:
            process = desktop.spawn([program], env=dict(desktop.env, **env))
            icon = wait_for(lambda: desktop.docked_icon(process.pid), "the icon to dock in trayer")
            print(f"icon at {icon}")

            class App:
                def popover(self):
                    # The docked icon has the same name; the popover is the one as large as the icon is small.
                    for window in desktop.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid),
                                               "--name", "^Solvane$"]).split():
                        if desktop.geometry(window)[2] > 100:
                            return window
                    return None
            app = App()
            ix, iy, iw, ih = icon
            # The icon drawn: its pixels, which the open popover must leave as they are.
            wait_for(lambda: len(set(desktop.crop_rgb(ix, iy, iw, ih))) > 3, "the icon to be drawn")
            icon_pixels = desktop.crop_rgb(ix, iy, iw, ih)

            def open_popover(what):
                click(desktop, ix + iw // 2, iy + ih // 2)
                return wait_for(app.popover, what)

        window = open_popover("the popover to open")
        x, y, width, height = wait_for(lambda: desktop.geometry(window) if app.popover() else None,
                                       "the popover's geometry")
        px, py, pw, ph = panel
        print(f"popover at ({x}, {y}), {width} x {height}")
        check(y + height <= py or y >= py + ph, f"clear of the panel {panel}: the popover is at {(x, y, width, height)}")
        check(0 <= x and x + width <= SCREEN[0] and 0 <= y and y + height <= SCREEN[1],
              f"on the screen: {(x, y, width, height)}")
        wait_for(lambda: len(set(desktop.crop_rgb(x, y + height // 2, width, 40))) > 8, "the popover to be drawn")
        desktop.screenshot(f"popover-by-{mode}-open.png")

        if mode != "xfce":
            check(desktop.crop_rgb(ix, iy, iw, ih) == icon_pixels, "the icon shows as before beside the popover")
            # The item toggles: a click on it closes the popover, and it stays closed.
            click(desktop, ix + iw // 2, iy + ih // 2)
            wait_for(lambda: app.popover() is None, "a click on the icon to close the popover")
            check(not holds_within(app.popover, STAYS_CLOSED), "the popover stays closed after the click on the icon")
            window = open_popover("the popover to open by the icon again")
            # The tray's empty part: trayer's window far from the icon.
            empty = (px + 10 if ix > px + pw // 2 else px + pw - 10, py + ph // 2)
            wait_for(lambda: desktop.geometry(window), "the popover's window")
            click(desktop, *empty)
            wait_for(lambda: app.popover() is None, "a press on the tray's empty part to close the popover")
        else:
            # The panel's empty part, between its launchers and its tray, as the popover opened.
            click(desktop, 250, py + ph // 2)
            wait_for(lambda: app.popover() is None, "a press on the panel's empty part to close the popover")

        window = open_popover("the popover to open for the root window")
        x, y, width, height = desktop.geometry(window)
        # The bare root window, away from the popover and the panel.
        root = (40, SCREEN[1] // 2) if x > SCREEN[0] // 2 else (SCREEN[0] - 40, SCREEN[1] // 2)
        wait_for(lambda: len(set(desktop.crop_rgb(x, y + height // 2, width, 40))) > 8, "the popover drawn again")
        click(desktop, *root)
        wait_for(lambda: app.popover() is None, "a press on the root window to close the popover")
        desktop.screenshot(f"popover-by-{mode}-closed.png")
    except AssertionError:
        checks.report([("panel.log", desktop.log("panel.log")), ("wm.log", desktop.log("wm.log"))])
        raise
    finally:
        desktop.close()
    return checks.summary()


if __name__ == "__main__":
    sys.exit(main())
