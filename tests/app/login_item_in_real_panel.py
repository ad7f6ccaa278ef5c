#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""The login item as a user meets it, end to end, under xfce4-panel on a virtual X server: an
autostart entry the user edited by hand (started through `sh -c` after a pause, with comments, with
GNOME's delay, a link to a file kept elsewhere), and "Launch at login" switched off and on again and
again on the settings screen, walked with the keyboard alone. After each switch the entry holds
every line the user wrote: off, the same bytes with one `Hidden=true` line more in the main group;
on, the user's bytes exactly; a link stays a link, to the same file.

  login_item_in_real_panel.py SOLVANE

Every wait polls the real state until it holds: no fixed sleeps.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from app_in_real_panel import TOOLS, Desktop, Solvane  # noqa: E402
from desktop import Checks, require, wait_for  # noqa: E402

APP_ID = "org.solvane.Solvane"
# Switches of "Launch at login" in each case: off, on, off, on.
TOGGLES = 4

# The entries as users leave them; {program} is the front end. Each is ours and switched on.
ENTRIES = {
    "started through the shell after a pause": (
        "[Desktop Entry]\nType=Application\nName=Solvane\nTryExec={program}\n"
        "Exec=sh -c \"sleep 3 && exec '{program}'\"\n"),
    "with comments": (
        "# mine: started at login\n[Desktop Entry]\n# the bar in the panel\nType=Application\n"
        "Name=Solvane\nComment=How much of the day is gone\nExec={program}\n# the end\n"),
    "with GNOME's delay": (
        "[Desktop Entry]\nType=Application\nName=Solvane\nExec={program}\nX-GNOME-Autostart-Delay=10\n"
        "X-GNOME-Autostart-enabled=true\n"),
}
# The same entry as the last, kept elsewhere and linked into the autostart folder.
LINKED = "a link to an entry kept elsewhere"


def main():
    program = os.path.realpath(sys.argv[1])
    require(*TOOLS, "openbox", "xedit")
    desktop = Desktop()
    checks = Checks()
    check = checks.check

    try:
        autostart = os.path.join(desktop.env["XDG_CONFIG_HOME"], "autostart")
        entry_path = os.path.join(autostart, APP_ID + ".desktop")
        kept_elsewhere = os.path.join(desktop.home, "dotfiles", "solvane.desktop")
        cases = dict(ENTRIES, **{LINKED: ENTRIES["with GNOME's delay"]})
        for name, template in cases.items():
            print("case:", name)
            for path in (entry_path, kept_elsewhere):
                if os.path.lexists(path):
                    os.remove(path)
            os.makedirs(autostart, exist_ok=True)
            os.makedirs(os.path.dirname(kept_elsewhere), exist_ok=True)
            written = template.format(program=program).encode()
            if name == LINKED:
                with open(kept_elsewhere, "wb") as file:
                    file.write(written)
                os.symlink(os.path.relpath(kept_elsewhere, autostart), entry_path)
            else:
                with open(entry_path, "wb") as file:
                    file.write(written)
            link = os.readlink(entry_path) if name == LINKED else None

            app = Solvane(desktop, program)
            app.activate(700, 10)
            window = wait_for(app.popover, "the popover to open")
            wait_for(lambda: desktop.focused() == window, "the popover to have the keyboard")
            # From the percentage to the gear: the settings screen, which opens with Back focused;
            # then over "Show percentage" to "Launch at login".
            desktop.run(["xdotool", "key", "--delay", "50", "Tab", "space", "Tab", "Tab"])
            for toggle in range(TOGGLES):
                on = toggle % 2 == 1
                desktop.run(["xdotool", "key", "space"])

                def entry_is_expected():
                    with open(entry_path, "rb") as file:
                        now = file.read()
                    if on:
                        return now == written
                    # One line more, in the main group, and nothing else touched.
                    lines = now.splitlines(keepends=True)
                    added = [i for i, line in enumerate(lines) if line == b"Hidden=true\n"]
                    return len(added) == 1 and b"".join(lines[:added[0]] + lines[added[0] + 1:]) == written
                try:
                    wait_for(entry_is_expected, f"{name}: switched {'on' if on else 'off'} ({toggle + 1})", timeout=5)
                except AssertionError as error:
                    with open(entry_path, "rb") as file:
                        check(False, f"{error}: {file.read()!r}")
                    break
                if link is not None:
                    check(os.path.islink(entry_path) and os.readlink(entry_path) == link,
                          f"{name}: still the link it was after switch {toggle + 1}")
            app.process.terminate()
            wait_for(app.gone_from_the_panel, "the application to end")
    finally:
        desktop.close()
    return checks.summary()


if __name__ == "__main__":
    sys.exit(main())
