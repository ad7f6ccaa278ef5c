#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""The progress settings as a user meets them, end to end, under xfce4-panel on a virtual X server:
the running application started with `span=year` in solvane.conf names the year's percentage in the
tooltip it publishes on the bus; an edit of the file to `dayStart=04:00` is followed within a second,
with the percentage of a day from 04:00 to 04:00; `count=left` turns the number to the part left; and
the settings screen, walked with the keyboard alone, writes `span=year` to solvane.conf, which the
item follows within a second; and the configuration folder deleted and made again with the file in
it, round after round, is followed every round.

  progress_settings_in_real_panel.py SOLVANE

The percentages are computed here, independently, with Python's zoneinfo in a fixed zone. Every wait
polls the real state until it holds: no fixed sleeps.
"""

import datetime
import math
import os
import re
import shutil
import subprocess
import sys
import time
import zoneinfo

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from app_in_real_panel import TOOLS, Desktop, Solvane  # noqa: E402
from desktop import require, wait_for  # noqa: E402

# A zone with a fixed offset all year, so that the oracle below is plain arithmetic on its dates.
ZONE = "Asia/Tokyo"
# Times the configuration folder is deleted and made again: before the watch looked at the folders
# in the right order, about one round in five lost the file for good.
ROUNDS = 20


def year_percentage(now):
    local = datetime.datetime.fromtimestamp(now, zoneinfo.ZoneInfo(ZONE))
    start = datetime.datetime(local.year, 1, 1, tzinfo=local.tzinfo).timestamp()
    end = datetime.datetime(local.year + 1, 1, 1, tzinfo=local.tzinfo).timestamp()
    return math.floor((now - start) / (end - start) * 100)


def day_from_four_percentage(now):
    local = datetime.datetime.fromtimestamp(now, zoneinfo.ZoneInfo(ZONE))
    start = local.replace(hour=4, minute=0, second=0, microsecond=0)
    if local < start:
        start -= datetime.timedelta(days=1)
    end = start + datetime.timedelta(days=1)
    return math.floor((now - start.timestamp()) / (end.timestamp() - start.timestamp()) * 100)


def main():
    program = os.path.abspath(sys.argv[1])
    require(*TOOLS, "openbox", "xedit")
    desktop = Desktop()
    failures = []

    def check(condition, what):
        if not condition:
            failures.append(what)
            print("FAIL:", what)

    def tooltip(app):
        return str(app.item("ToolTip")[2])

    def percentage_in(text, pattern):
        found = re.fullmatch(pattern, text)
        return int(found.group(1)) if found else None

    try:
        folder = os.path.join(desktop.env["XDG_CONFIG_HOME"], "solvane")
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, "solvane.conf")

        def settings(text):
            # Replaced whole, as an editor saves it.
            with open(path + ".new", "w") as file:
                file.write(text)
            os.replace(path + ".new", path)

        settings("[General]\nspan=year\n")
        app = Solvane(desktop, program, TZ=ZONE, LANGUAGE="en", LANG="C.UTF-8")
        before = year_percentage(time.time())
        shown = percentage_in(tooltip(app), r"(\d+)% of the year · .* left")
        after = year_percentage(time.time())
        check(shown in (before, after), f"the year's percentage {before} in the tooltip: {tooltip(app)!r}")

        settings("[General]\ndayStart=04:00\n")
        edited = time.monotonic()

        def day_from_four():
            expected = {day_from_four_percentage(time.time() - 1), day_from_four_percentage(time.time())}
            value = percentage_in(tooltip(app), r"(\d+)% of today · .* remaining")
            return value in expected

        wait_for(day_from_four, "the tooltip to follow dayStart=04:00", timeout=5)
        took = time.monotonic() - edited
        check(took < 1.0, f"the item followed the edit within a second: {took:.2f} s")
        print(f"followed the edit in {took * 1000:.0f} ms")

        settings("[General]\ndayStart=04:00\ncount=left\n")

        def left():
            expected = {100 - day_from_four_percentage(time.time() - 1), 100 - day_from_four_percentage(time.time())}
            value = percentage_in(tooltip(app), r"(\d+)% of today left · .* remaining")
            return value in expected

        wait_for(left, "the tooltip to count what is left", timeout=5)

        # The settings screen, by the keyboard as a user without a mouse walks it: the gear, then
        # "Progress…", then "Panel follows", then down the choices from Today to This year. The
        # popover opens with the percentage focused, and each new screen with its Back button.
        settings("[General]\n")
        wait_for(lambda: percentage_in(tooltip(app), r"(\d+)% of today · .* remaining") is not None,
                 "the item back on the calendar day")
        app.activate(700, 10)
        window = wait_for(app.popover, "the popover to open")
        wait_for(lambda: desktop.focused() == window, "the popover to have the keyboard")
        keys = ["Tab", "space",  # from the percentage to the gear: the settings screen
                "Tab", "Tab", "Tab", "space",  # from Back over the two switches to "Progress…"
                "Tab", "space",  # from Back to "Panel follows"
                "Tab", "Down", "Down", "Down", "Down"]  # from Back to Today, and down to This year
        desktop.run(["xdotool", "key", "--delay", "50", *keys])
        chosen = time.monotonic()
        desktop.screenshot("app-progress-settings.png")

        def stored():
            with open(path) as file:
                return "span=year" in file.read().split()
        wait_for(stored, "the settings screen to write span=year to solvane.conf", timeout=5)

        # While the popover is open the item shows no tooltip (a panel's tooltip would lie over
        # the popover): its title, which the panel reads again at every change, names the span.
        check(tooltip(app) == "", f"no tooltip while the popover is open: {tooltip(app)!r}")

        def year():
            expected = {year_percentage(time.time() - 1), year_percentage(time.time())}
            value = percentage_in(str(app.item("Title")), r"Solvane, (\d+) percent of the year elapsed, .*")
            return value in expected
        wait_for(year, "the item to follow the year chosen on the settings screen", timeout=5,
                 said=lambda: str(app.item("Title")))
        took = time.monotonic() - chosen
        check(took < 1.0, f"the item followed the settings screen within a second: {took:.2f} s")
        print(f"followed the settings screen in {took * 1000:.0f} ms")

        # The configuration folder deleted and made again under the running application, round
        # after round, by the shell: each round's file is followed. A configuration folder of its
        # own, so that the panel's stays.
        app.process.terminate()
        wait_for(app.gone_from_the_panel, "the first application to end")
        config = os.path.join(desktop.home, "config-of-its-own")
        app = Solvane(desktop, program, TZ=ZONE, LANGUAGE="en", LANG="C.UTF-8", XDG_CONFIG_HOME=config)
        for round_ in range(ROUNDS):
            shutil.rmtree(config, ignore_errors=True)
            wait_for(lambda: " of today · " in tooltip(app), f"round {round_}: the item back on the calendar day")
            subprocess.run(["sh", "-c", 'mkdir -p "$1/solvane" && printf "[General]\\nspan=year\\n" >"$1/$2"', "sh",
                            config, "solvane/solvane.conf"], check=True)
            try:
                wait_for(lambda: " of the year · " in tooltip(app), f"round {round_}: the item to follow the new file",
                         timeout=5)
            except AssertionError as error:
                check(False, str(error))
                break
    finally:
        desktop.close()

    if failures:
        print(f"{len(failures)} failure(s)")
        return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
