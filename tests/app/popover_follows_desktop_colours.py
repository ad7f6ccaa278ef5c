#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""The popover's colours follow the desktop's while Solvane runs, read off the screen, as a new user
meets it (no settings file, no desktop portal):

- `xfce`: xfce4-panel under openbox, with xsettingsd as the XSETTINGS manager: its GTK theme
  (Net/ThemeName) `Adwaita-dark` makes the open popover dark; switched to `Adwaita` and back, as a
  settings tool does (the file rewritten, SIGHUP), the open popover turns light, then dark again;
- `plasma`: Plasma's panel (plasmashell, its watcher in kded5) under openbox in a fresh home, whose kdeglobals
  has no colours: the open popover has Breeze's window colour; `lookandfeeltool` switching to Breeze Dark and back
  rewrites kdeglobals, and the popover takes the window colour written there each time.

Each change must show within 2 s; the seconds it took are printed. After the last change the
popover closes and opens again in the same colours.

  popover_follows_desktop_colours.py xfce|plasma SOLVANE

Every wait polls the real state: no fixed sleeps. The screenshots are kept in the working folder as
popover-colours-HOST-*.png. A missing tool fails the run, named.
"""

import collections
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "support"))
sys.path.insert(0, os.path.join(HERE, "..", "panel", "e2e"))
from app_in_real_panel import SCREEN, TOOLS, Solvane  # noqa: E402
from desktop import Checks, Program, XDesktop, contrast, dominant_colour, require, wait_for  # noqa: E402
from panel_in_desktop_shell import HEIGHT, PLASMA_PANEL, STARTUP, WIDTH, plasma_session  # noqa: E402

# What the user is to see within, in seconds, once the desktop's setting has changed.
FOLLOWS = 2.0
# HSL lightness on 0..255: a dark window stays below the first, a light one above the second.
DARK_BELOW, LIGHT_ABOVE = 80, 175
# Breeze's window colour (BreezeLight.colors, [Colors:Window] BackgroundNormal), and the levels a
# channel may be off by.
BREEZE = (239, 240, 241)
LEVELS = 2
# The look-and-feel packages lookandfeeltool applies, as Plasma's settings do.
BREEZE_DARK_PACKAGE, BREEZE_PACKAGE = "org.kde.breezedark.desktop", "org.kde.breeze.desktop"


def lightness(rgb):
    return (max(rgb) + min(rgb)) / 2


def dark(rgb):
    return rgb is not None and lightness(rgb) < DARK_BELOW


def light(rgb):
    return rgb is not None and lightness(rgb) > LIGHT_ABOVE


def near(expected):
    return lambda rgb: rgb is not None and all(abs(a - b) <= LEVELS for a, b in zip(rgb, expected))


class Popover:
    """The open popover of one running Solvane, and its background as the screen shows it.
    `toggle()` opens it when closed and closes it when open, as a click on the item does."""

    def __init__(self, desktop, app, toggle):
        self.desktop, self.app, self.toggle = desktop, app, toggle
        self.geometry = None

    def open(self):
        self.toggle()
        window = wait_for(self.app.popover, "the popover to open")
        self.geometry = self.desktop.geometry(window)
        # Drawn once the hour cells and texts are: many colours, not a blank window.
        x, y, width, height = self.geometry
        wait_for(lambda: len(set(self.desktop.crop_rgb(x, y + 120, width, 40))) > 8, "the popover to be drawn")
        return window

    def close(self):
        self.toggle()
        wait_for(lambda: self.app.popover() is None, "the popover to close")

    def background(self):
        """The colour most of the popover's pixels have; None when the screen could not be read."""
        x, y, width, height = self.geometry
        data = self.desktop.crop_rgb(x, y, width, height)
        if len(data) != width * height * 3:
            return None
        counts = collections.Counter(data[at:at + 3] for at in range(0, len(data), 3))
        return tuple(counts.most_common(1)[0][0])

    def turns(self, holds, what, change, checks):
        """Makes `change`, then polls the background until `holds(colour)`: checks that it comes
        within FOLLOWS seconds, and returns the colour and the seconds it took."""
        started = time.monotonic()
        change()
        changed = time.monotonic() - started
        try:
            colour = wait_for(lambda: (lambda c: c if holds(c) else None)(self.background()), what,
                              timeout=FOLLOWS)
        except AssertionError:
            colour = self.background()
            checks.check(False, f"{what} within {FOLLOWS} s: still {colour}")
            return colour, None
        seconds = time.monotonic() - started
        print(f"{what}: {colour} (lightness {lightness(colour):.0f}) after {seconds:.2f} s, "
              f"the change made in the first {changed:.2f} s")
        return colour, seconds


class XfceDesktop(XDesktop):
    """Xvfb with xsettingsd naming a dark GTK theme, a session bus without a portal, openbox and
    xfce4-panel."""

    def __init__(self):
        super().__init__(prefix="solvane-colours-e2e-")

    def start(self):
        self.start_xvfb(*SCREEN)
        self.start_bus()
        self.start_xsettings(theme("Adwaita-dark"))
        self.start_window_manager(["openbox", "--sm-disable"])
        self.start_xfce_panel()


def theme(name):
    return {"Net/ThemeName": f'"{name}"'}


def run_xfce(program, checks):
    require(*TOOLS, "openbox", "xsettingsd")
    desktop = XfceDesktop()
    try:
        app = Solvane(desktop, program)
        popover = Popover(desktop, app, lambda: app.activate(SCREEN[0] - 40, 14))
        popover.open()
        before = wait_for(lambda: (lambda c: c if dark(c) else None)(popover.background()),
                          "the popover dark under Adwaita-dark", lambda: repr(popover.background()))
        print(f"Adwaita-dark: the popover at {popover.geometry}, background {before} "
              f"(lightness {lightness(before):.0f})")
        desktop.screenshot("popover-colours-xfce-dark.png")

        popover.turns(light, "the open popover light under Adwaita",
                      lambda: desktop.change_xsettings(theme("Adwaita")), checks)
        desktop.screenshot("popover-colours-xfce-light.png")
        popover.turns(dark, "the open popover dark again under Adwaita-dark",
                      lambda: desktop.change_xsettings(theme("Adwaita-dark")), checks)
        desktop.screenshot("popover-colours-xfce-dark-again.png")

        popover.close()
        popover.open()
        colour = popover.background()
        checks.check(dark(colour), f"the popover reopened dark under Adwaita-dark: {colour}")
    except AssertionError:
        checks.report([("panel.log", desktop.log("panel.log")), ("xsettingsd.log", desktop.log("xsettingsd.log"))])
        desktop.screenshot("popover-colours-xfce-failed.png")
        raise
    finally:
        desktop.close()


def panel_region(rows):
    """Plasma's panel along the screen's bottom: the rows up from the bottom right corner in its
    colour, as (left, top, right, bottom)."""
    top = HEIGHT - 1
    while top > HEIGHT - 2 * PLASMA_PANEL and rows[top - 1][WIDTH - 1] == rows[HEIGHT - 1][WIDTH - 1]:
        top -= 1
    return (0, top, WIDTH, HEIGHT)


def ink_box(rows, region):
    """(left, top, right, bottom) of what stands out from the panel's own colour in `region`: the
    panel is cut down to the tray, which shows our item alone. None while nothing does."""
    background = dominant_colour(rows, region)
    left, top, right, bottom = region
    found = [(x, y) for y in range(top, bottom) for x in range(left, right)
             if contrast(rows[y][x], background) >= 1.5]
    if not found:
        return None
    xs, ys = [x for x, _ in found], [y for _, y in found]
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1


def window_colour(kdeglobals):
    """[Colors:Window] BackgroundNormal of a kdeglobals file, as (r, g, b); None without it."""
    group = None
    with open(kdeglobals, encoding="utf-8", errors="replace") as f:
        for line in f:
            line = line.strip()
            if line.startswith("["):
                group = line
            elif group == "[Colors:Window]" and line.startswith("BackgroundNormal="):
                return tuple(int(part) for part in line.split("=", 1)[1].split(","))
    return None


def run_plasma(program, checks):
    require("Xvfb", "xdpyinfo", "xdotool", "xprop", "xwd", "convert", "dbus-send", "dbus-daemon", "openbox", "kded5",
            "plasmashell", "lookandfeeltool")
    desktop = XDesktop(prefix="solvane-colours-plasma-e2e-")
    home, env = desktop.home, desktop.env
    kdeglobals = os.path.join(env["XDG_CONFIG_HOME"], "kdeglobals")
    # As startplasma-x11 sets them for everything in the session.
    env.update(XDG_CURRENT_DESKTOP="KDE", KDE_FULL_SESSION="true", KDE_SESSION_VERSION="5")
    try:
        lines, _ = plasma_session(home, env)
        desktop.start_xvfb(WIDTH, HEIGHT)
        desktop.start_bus()
        # KWin's part, which Plasma's shell leaves to the window manager: the panel kept above the
        # desktop's window, and a work area without it, which the popover is placed in.
        desktop.start_window_manager(["openbox", "--sm-disable"])
        script = os.path.join(home, "session.sh")
        with open(script, "w") as f:
            f.write(lines + 'echo "shell ready"\nwait\n')
        output = Program(desktop.spawn(["sh", script], stdout=subprocess.PIPE, text=True))
        line = output.next_line(timeout=STARTUP)
        if line != "shell ready":
            raise AssertionError(f"the shell did not start: {line!r}")
        # Plasma's start leaves a kdeglobals with kconf_update's notes in it, and no colours.
        left = open(kdeglobals, encoding="utf-8", errors="replace").read() if os.path.exists(kdeglobals) else ""
        checks.check("[Colors:" not in left, f"no colours in the kdeglobals of a fresh home: {left!r}")

        app = Solvane(desktop, program)
        # The user clicks the item once Plasma's panel shows it: a left click activates it there.
        # The item where it has stayed for a second says the panel has laid it out: under load,
        # Plasma draws it first elsewhere in the panel, and two screenshots alike were not enough.
        def item_box():
            rows = desktop.screen_rows()[0]
            box = ink_box(rows, panel_region(rows))
            # One item, not the panel still being laid out.
            return box if box and box[2] - box[0] <= PLASMA_PANEL else None
        seen = {"box": None, "since": 0.0}

        def item_settled():
            box, now = item_box(), time.monotonic()
            if box != seen["box"]:
                seen.update(box=box, since=now)
                return None
            return box if box and now - seen["since"] >= 1.0 else None
        box = wait_for(item_settled, "the item in Plasma's panel")
        print(f"the item in Plasma's panel at {box}")

        def click_item():
            # Where the item is now.
            at = item_box() or box
            item = ((at[0] + at[2]) // 2, (at[1] + at[3]) // 2)
            desktop.run(["xdotool", "mousemove", *map(str, item), "click", "1"])
        popover = Popover(desktop, app, click_item)
        popover.open()
        try:
            before = wait_for(lambda: (lambda c: c if near(BREEZE)(c) else None)(popover.background()),
                              "the popover in Breeze's window colour", timeout=5)
        except AssertionError:
            before = popover.background()
            checks.check(False, f"the popover in Breeze's window colour {BREEZE} without kdeglobals: {before}")
        print(f"no colours in kdeglobals: the popover at {popover.geometry}, background {before}")
        desktop.screenshot("popover-colours-plasma-breeze.png")

        def apply(package):
            def change():
                subprocess.run(["lookandfeeltool", "-a", package], env=env, capture_output=True, check=True)
            return change

        def written(holds):
            # The colour the tool wrote, once it has: the popover is to take it.
            return lambda rgb: holds(rgb) and os.path.exists(kdeglobals) and near(window_colour(kdeglobals))(rgb)

        popover.turns(written(dark), "the open popover in Breeze Dark's window colour", apply(BREEZE_DARK_PACKAGE),
                      checks)
        print(f"kdeglobals says [Colors:Window] BackgroundNormal={window_colour(kdeglobals)}")
        desktop.screenshot("popover-colours-plasma-breezedark.png")
        popover.turns(written(near(BREEZE)), "the open popover in Breeze's window colour again",
                      apply(BREEZE_PACKAGE), checks)
        desktop.screenshot("popover-colours-plasma-breeze-again.png")

        popover.close()
        popover.open()
        colour = popover.background()
        checks.check(near(BREEZE)(colour), f"the popover reopened in Breeze's window colour: {colour}")
    except AssertionError:
        checks.report([("panel.log", desktop.log("panel.log")), ("kded.log", desktop.log("kded.log"))])
        desktop.screenshot("popover-colours-plasma-failed.png")
        raise
    finally:
        desktop.close()


def main():
    host, program = sys.argv[1], os.path.abspath(sys.argv[2])
    checks = Checks()
    (run_xfce if host == "xfce" else run_plasma)(program, checks)
    return checks.summary()


if __name__ == "__main__":
    sys.exit(main())
