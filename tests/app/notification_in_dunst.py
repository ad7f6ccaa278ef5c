#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""A notification as a user meets it, end to end, with a real notification server (dunst) beside
xfce4-panel and openbox on a virtual X server: a work day ending two minutes after its start, with
notifyBeforeEnd=1, started a minute into it, so that the moment a minute before its end has just
passed and is sent at once. The notification is on the screen (dunst's window, drawn), and a click
on it (dunst's left click takes the default action) opens the popover.

  notification_in_dunst.py SOLVANE

Every wait polls the real state (a window, its pixels, the popover) with a bound: no fixed sleeps.
The screenshot is kept in the working folder as notification-dunst.png.
"""

import datetime
import math
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from app_in_real_panel import TOOLS, Desktop, Solvane  # noqa: E402
from desktop import require, wait_for  # noqa: E402

DUNSTRC = """[global]
    width = 320
    height = 120
    origin = top-right
    offset = 10x40
    font = DejaVu Sans 10
    frame_width = 2
    mouse_left_click = do_action, close_current
[urgency_low]
    background = "#20242a"
    foreground = "#f0f0f0"
    frame_color = "#6090d0"
    timeout = 0
"""


def main():
    program = os.path.abspath(sys.argv[1])
    require(*TOOLS, "openbox", "xedit", "dunst")
    desktop = Desktop()
    failures = []

    def check(condition, what):
        if not condition:
            failures.append(what)
            print("FAIL:", what)

    try:
        rc = os.path.join(desktop.home, "dunstrc")
        with open(rc, "w") as f:
            f.write(DUNSTRC)
        desktop.spawn(["dunst", "-config", rc], stdout=desktop.log_file("dunst.log"), stderr=subprocess.STDOUT)
        wait_for(lambda: desktop.has_name("org.freedesktop.Notifications"), "dunst on the bus",
                 said=lambda: desktop.log("dunst.log"))

        minute = math.floor(time.time() / 60) * 60

        def hhmm(instant):
            return datetime.datetime.fromtimestamp(instant, datetime.timezone.utc).strftime("%H:%M")
        folder = os.path.join(desktop.env["XDG_CONFIG_HOME"], "solvane")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "solvane.conf"), "w") as f:
            f.write(f"[General]\nspan=window\ndayWindow={hhmm(minute - 60)}-{hhmm(minute + 60)}\nnotifyBeforeEnd=1\n")
        app = Solvane(desktop, program, TZ="UTC", LANGUAGE="en", LANG="C.UTF-8",
                      XDG_STATE_HOME=os.path.join(desktop.home, "state"))

        def notification():
            return desktop.find_window("--class", "Dunst")
        window = wait_for(notification, "the notification on the screen", said=lambda: desktop.log("dunst.log"))
        x, y, width, height = desktop.geometry(window)
        check(width >= 200 and height >= 20, f"a notification of a readable size: {width}x{height}")
        # Drawn: its text in its foreground on its background, not a blank window.
        wait_for(lambda: len(set(desktop.crop_rgb(x, y, width, height))) > 8, "the notification to be drawn")
        desktop.screenshot("notification-dunst.png")

        check(app.popover() is None, "no popover before the click")
        desktop.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "1"])
        popover = wait_for(app.popover, "the click on the notification to open the popover")
        wait_for(lambda: desktop.focused() == popover, "the popover to have the keyboard")
        wait_for(lambda: notification() is None, "the notification to close with its action")
        desktop.screenshot("notification-dunst-clicked.png")
    finally:
        desktop.close()

    if failures:
        print(f"{len(failures)} failure(s)")
        return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
