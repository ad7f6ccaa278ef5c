#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""Solvane as a user runs it, end to end: a virtual X server with a window manager (openbox), a real
panel (xfce4-panel, the status notifier watcher) and a private session bus. Checks that the item
shows today's strip; that activating it opens the popover below the click on the progress screen
with the keyboard; that Escape, a click on another window and a second activation each close it;
that an opening after closing on the settings screen shows the progress screen again; that Ctrl+Q,
the item menu's Quit and SIGTERM end the process cleanly with the item gone; that a second launch
opens the first one's popover and exits 0; and that twenty launches at once leave one process.

  app_in_real_panel.py SOLVANE

Every wait polls the real state (a window, a bus name, a process) until it holds: no fixed sleeps.
Screenshots are kept in the working folder as app-*.png. A missing tool fails the run, named.
"""

import json
import os
import re
import signal
import subprocess
import sys

import dbus

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop import PROMPTLY, WATCHER, XDesktop, require, wait_for  # noqa: E402

ITEM_PATH = "/StatusNotifierItem"
MENU_PATH = "/MenuBar"
QUIT_ITEM = 2
SCREEN = (800, 600)
TOOLS = ("Xvfb", "xdpyinfo", "dbus-daemon", "xfce4-panel", "xdotool", "xprop", "xwd", "convert")


class Desktop(XDesktop):
    """Xvfb, a session bus, openbox, xfce4-panel and a window to click on, in a private home."""

    def __init__(self):
        super().__init__(prefix="solvane-app-e2e-")

    def start(self):
        self.start_xvfb(*SCREEN)
        self.start_bus()
        self.start_window_manager(["openbox", "--sm-disable"])
        self.start_xfce_panel()
        # Another application's window that takes the keyboard when clicked, as a user's would.
        self.spawn(["xedit", "-geometry", "200x120+40+420"])
        wait_for(lambda: self.find_window("--class", "Xedit"), "the other window")


class Solvane:
    """One running application and its item on the bus."""

    def __init__(self, desktop, program, **env):
        self.desktop = desktop
        self.process = desktop.spawn([program], env=dict(desktop.env, **env))
        self.service = wait_for(self.registered, "the item to register")

    def registered(self):
        watcher = self.desktop.bus.get_object(WATCHER, "/StatusNotifierWatcher")
        items = watcher.Get(WATCHER, "RegisteredStatusNotifierItems", dbus_interface=dbus.PROPERTIES_IFACE)
        for item in items:
            service = str(item).split("/", 1)[0]
            daemon = self.desktop.bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus")
            try:
                pid = daemon.GetConnectionUnixProcessID(service, dbus_interface="org.freedesktop.DBus")
            except dbus.DBusException:
                continue  # gone since the list was read
            if pid == self.process.pid:
                return service
        return None

    def item(self, name):
        proxy = self.desktop.bus.get_object(self.service, ITEM_PATH)
        return proxy.Get("org.kde.StatusNotifierItem", name, dbus_interface=dbus.PROPERTIES_IFACE)

    def activate(self, x, y):
        proxy = self.desktop.bus.get_object(self.service, ITEM_PATH)
        proxy.Activate(dbus.Int32(x), dbus.Int32(y), dbus_interface="org.kde.StatusNotifierItem")

    def popover(self):
        return self.desktop.find_window("--pid", str(self.process.pid), "--name", "^Solvane$")

    def exited(self):
        return self.process.poll() is not None

    def gone_from_the_panel(self):
        return self.exited() and not self.desktop.bus.name_has_owner(self.service)


def main():
    program = os.path.abspath(sys.argv[1])
    require(*TOOLS, "openbox", "xedit")

    desktop = Desktop()
    failures = []

    def check(condition, what):
        if not condition:
            failures.append(what)
            print("FAIL:", what)

    try:
        app = Solvane(desktop, program)

        # The item shows today's strip in the square cells xfce4-panel's tray fits items into, and the
        # numbers `solvane status` gives.
        status = json.loads(subprocess.run([program, "status", "--format", "json"], env=desktop.env,
                                           capture_output=True, text=True, check=True).stdout)
        pixmaps = app.item("IconPixmap")
        sizes = [(int(width), int(height)) for width, height, _ in pixmaps]
        # xfce4-panel draws the largest pixmap scaled to its cell: that one alone, drawn for the largest
        # cell it uses (24 px) at the screen's scale (1 under Xvfb).
        check(sizes == [(24, 24)], f"one square image of 24 px: {sizes!r}")
        title = str(app.item("Title"))
        check(any(f"{p} percent" in title for p in (status["percentage"], status["percentage"] + 1)),
              f"the label names today's percentage: {title!r}")
        desktop.screenshot("app-panel.png")

        # Qt Quick and QML come with the popover module at the first opening, not before; the
        # application icon is read as PNG, without the image format plugins.
        def mapped(*names):
            with open(f"/proc/{app.process.pid}/maps") as maps:
                return sorted({line.split()[-1] for line in maps if any(name in line for name in names)})

        def quick_mapped():
            return bool(mapped("/libQt6Quick.so", "/libQt6Qml.so"))
        check(not quick_mapped(), "no Qt Quick or QML in the idle item's process")
        plugins = mapped("/imageformats/")
        check(not plugins, f"no image format plugin in the idle item's process: {plugins!r}")
        # Its local sockets (the single instance's, sway's IPC) are its own: no network library.
        network = mapped("/libQt6Network.so")
        check(not network, f"no network library in the idle item's process: {network!r}")

        # Activation opens the popover below the point, centred on it, with the keyboard.
        anchor = (400, 14)
        app.activate(*anchor)
        window = wait_for(app.popover, "the popover to open")
        x, y, width, height = desktop.geometry(window)
        check((width, height) == (300, 282), f"300 x 282, got {width} x {height}")
        check(x + width // 2 == anchor[0], f"centred on the anchor, got x = {x}")
        check(anchor[1] < y < anchor[1] + 40, f"just below the anchor, got y = {y}")
        wait_for(lambda: desktop.focused() == window, "the popover to have the keyboard")
        # A utility window: no taskbar entry and no place in the window switcher.
        window_type = desktop.run(["xprop", "-id", window, "_NET_WM_WINDOW_TYPE"])
        check("_NET_WM_WINDOW_TYPE_UTILITY" in window_type, f"a utility window, got {window_type.strip()!r}")
        wait_for(lambda: len(set(desktop.crop_rgb(x, y + 120, width, 40))) > 8, "the popover to be drawn")
        check(quick_mapped(), "Qt Quick in the process once the popover is open")
        # The popover's window has the application icon, read as PNG still.
        plugins = mapped("/imageformats/")
        check(not plugins, f"no image format plugin once the popover is open: {plugins!r}")
        shapes = mapped("/libQt6QuickShapes.so", "/libqmlshapesplugin.so")
        check(not shapes, f"no Qt Quick Shapes once the popover is open: {shapes!r}")
        desktop.screenshot("app-popover.png")
        progress_header = desktop.crop_rgb(x + 22, y + 22, 256, 20)

        # Escape closes it.
        desktop.run(["xdotool", "key", "Escape"])
        wait_for(lambda: app.popover() is None, "Escape to close the popover")

        # A click on another window closes it.
        app.activate(*anchor)
        wait_for(app.popover, "the popover to open again")
        wait_for(lambda: desktop.focused() == app.popover(), "the keyboard again")
        desktop.run(["xdotool", "mousemove", "140", "490", "click", "1"])
        wait_for(lambda: app.popover() is None, "a click elsewhere to close the popover")

        # A second activation closes it.
        app.activate(*anchor)
        wait_for(app.popover, "the popover to open a third time")
        app.activate(*anchor)
        wait_for(lambda: app.popover() is None, "the second activation to close the popover")

        # Closed on the settings screen, it opens on the progress screen.
        app.activate(*anchor)
        window = wait_for(app.popover, "the popover for the settings screen")
        wait_for(lambda: desktop.focused() == window, "the keyboard for the settings screen")
        x, y, _, _ = desktop.geometry(window)
        wait_for(lambda: desktop.crop_rgb(x + 22, y + 22, 256, 20) == progress_header, "the progress screen")
        desktop.run(["xdotool", "mousemove", str(x + 22 + 244), str(y + 22 + 10), "click", "1"])
        wait_for(lambda: desktop.crop_rgb(x + 22, y + 22, 256, 20) != progress_header, "the settings screen")
        desktop.screenshot("app-settings.png")
        # Off the popover, so no highlight under the pointer tells the screens apart.
        desktop.run(["xdotool", "mousemove", "600", "560"])
        desktop.run(["xdotool", "key", "Escape"])
        wait_for(lambda: app.popover() is None, "the popover to close on the settings screen")
        app.activate(*anchor)
        window = wait_for(app.popover, "the popover after the settings screen")
        x, y, _, _ = desktop.geometry(window)
        wait_for(lambda: desktop.crop_rgb(x + 22, y + 22, 256, 20) == progress_header,
                 "the progress screen after closing on the settings screen")

        # Ctrl+Q in the popover quits; the item goes with the process.
        wait_for(lambda: desktop.focused() == window, "the keyboard before Ctrl+Q")
        desktop.run(["xdotool", "key", "ctrl+q"])
        wait_for(app.gone_from_the_panel, "Ctrl+Q to end the process and take the item away")
        check(app.process.returncode == 0, f"Ctrl+Q exits 0, got {app.process.returncode}")

        # The item menu's Quit does the same.
        app = Solvane(desktop, program)
        menu = desktop.bus.get_object(app.service, MENU_PATH)
        menu.Event(dbus.Int32(QUIT_ITEM), "clicked", dbus.String("", variant_level=1), dbus.UInt32(0),
                   dbus_interface="com.canonical.dbusmenu")
        wait_for(app.gone_from_the_panel, "the menu's Quit to end the process")
        check(app.process.returncode == 0, f"the menu's Quit exits 0, got {app.process.returncode}")

        # A second launch opens the first one's popover and ends itself with 0; SIGTERM ends the first.
        app = Solvane(desktop, program)
        second = subprocess.run([program], env=desktop.env, capture_output=True, timeout=PROMPTLY)
        check(second.returncode == 0, f"the second launch exits 0, got {second.returncode}")
        wait_for(app.popover, "the second launch to open the first one's popover")
        check(not app.exited(), "the first instance keeps running")
        app.process.send_signal(signal.SIGTERM)
        wait_for(app.gone_from_the_panel, "SIGTERM to end the process and take the item away")
        check(app.process.returncode == 0, f"SIGTERM exits 0, got {app.process.returncode}")

        # Twenty launches at once leave exactly one.
        launches = [desktop.spawn([program]) for _ in range(20)]
        wait_for(lambda: sum(p.poll() is None for p in launches) <= 1, "all but one launch to end", timeout=30)
        running = [p for p in launches if p.poll() is None]
        check(len(running) == 1, f"one process left of twenty, got {len(running)}")
        check(all(p.returncode == 0 for p in launches if p not in running), "every other launch exits 0")
        for p in running:
            p.send_signal(signal.SIGTERM)
            p.wait(PROMPTLY)

        # In German as the environment asks (LANGUAGE before LANG): the label and the tooltip that
        # hosts read over the bus, the item's menu, and `solvane status` in the same words.
        app = Solvane(desktop, program, LANGUAGE="de", LANG="de_DE.UTF-8")
        german = subprocess.run([program, "status"], env=dict(desktop.env, LANGUAGE="de"), capture_output=True,
                                text=True, check=True).stdout.strip()
        title = str(app.item("Title"))
        tooltip = str(app.item("ToolTip")[2])
        remaining = r"noch \d+ (Std\.|Min\.)( \d+ Min\.)?"
        # The title leaves the time left to the tooltip, so that it changes only with the percentage.
        check(re.fullmatch(r"Solvane, \d+ Prozent des Tages vergangen", title), f"the title in German: {title!r}")
        # `status` and the item may straddle a minute: both have the same form.
        for text, what in ((tooltip, "the tooltip"), (german, "`solvane status`")):
            check(re.fullmatch(r"\d+\u00a0% des Tages \u00b7 " + remaining, text), f"{what} in German: {text!r}")
        menu = desktop.bus.get_object(app.service, MENU_PATH)
        _, layout = menu.GetLayout(0, -1, ["label"], dbus_interface="com.canonical.dbusmenu")
        labels = [str(child[1]["label"]) for child in layout[2]]
        check(labels == ["Solvane öffnen", "Solvane beenden"], f"the menu in German: {labels!r}")
        app.process.send_signal(signal.SIGTERM)
        wait_for(app.gone_from_the_panel, "SIGTERM to end the German one")
    finally:
        desktop.close()

    if failures:
        print(f"{len(failures)} failure(s)")
        return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
