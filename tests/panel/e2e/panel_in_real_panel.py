#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""The panel item as a new user meets it, in a real panel on a private session bus, with no settings
file and no desktop portal: under Xvfb, Debian's xfce4-panel in its dark look (`xfce`) and its light
one (`xfce-light`), whose tray takes our StatusNotifierItem, and trayer, which speaks XEmbed only (so
the item falls back to Qt's tray icon); on Wayland, waybar's tray under a headless sway. One more
case, `xfce-portal`, has a portal that prefers light on the dark panel: what the screen shows wins.

Changes after the start: `xfce-switch` turns Xfce's dark mode off and on again while the item runs
(`xfconf-query -c xfce4-panel -p /panels/dark-mode`), and the item's ink must stand out 4.5:1 from
the panel within 2 s of each switch (screenshots panel-on-xfce-switch-light.png and -dark.png);
`trayer-narrow` is trayer as it starts without options but at the top (its own light colour,
24 px high and as wide as its icons, in the middle of the edge) on a dark root window: the ink is
read where the icon docked, not off the dark edge around it.

In each, from a screenshot: the fill on screen, standing out 4.5:1 from the panel's measured colour,
the bar at least 16 × 3 px with the fill at the moment's 0.42 of it, and the percentage beside it;
a click on it must reach the activation handler. In trayer, the window the item docked must carry the
accessible label as its names (`xprop`: _NET_WM_NAME and WM_NAME). The screenshot is kept as
panel-on-PANEL.png in the working folder.

`waybar-2x` is waybar on an output at scale 2: the item must offer one pixmap 32 px high, and the
screenshot of the item must be that pixmap, pixel for pixel, over the bar's colour (kept as
panel-on-waybar-2x.png, with the pixmap as panel-on-waybar-2x-pixmap.png).

Usage: panel_in_real_panel.py xfce|xfce-light|xfce-portal|xfce-switch|trayer|trayer-narrow|waybar|waybar-2x PROBE
"""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from desktop import (  # noqa: E402
    BAR_HEIGHT, LIGHT, WATCHER, Checks, Program, WaylandSession, XDesktop, contrast, dominant_colour,
    find_strip, image_rows, luminance, require, require_sway, wait_for)


def report_memory(probe):
    """What the item's process holds in memory with the item shown (for the benchmark's figures;
    run with a release build of the probe to get them)."""
    pids = subprocess.run(["pgrep", "-f", "-n", probe], capture_output=True, text=True).stdout.split()
    if not pids:
        return
    fields = {}
    with open(f"/proc/{pids[0]}/status") as status:
        for line in status:
            key, _, value = line.partition(":")
            fields[key] = value.strip()
    pss = ""
    try:
        with open(f"/proc/{pids[0]}/smaps_rollup") as rollup:
            pss = next((line.split()[1] for line in rollup if line.startswith("Pss:")), "")
    except OSError:
        pass
    print(f"item process: VmRSS {fields.get('VmRSS')}, VmHWM {fields.get('VmHWM')}, Pss {pss} kB, "
          f"threads {fields.get('Threads')}")


def panel_region(panel_name, env):
    """(left, top, right, bottom) of the tray on screen: for xfce4-panel, which spans the top 28 rows,
    the part between its launchers and its clock; trayer's own window otherwise."""
    if panel_name.startswith("xfce"):
        return (320, 0, 530, 28)  # the tray, between the launchers and the clock
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "trayer"], env=env, capture_output=True,
                           text=True).stdout.split()
    best = None
    for window in found:
        shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], env=env, capture_output=True,
                               text=True).stdout
        geometry = dict(line.split("=", 1) for line in shell.split() if "=" in line)
        x, y, w, h = (int(geometry[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
        if w > 10 and h > 10 and (best is None or w * h > (best[2] - best[0]) * (best[3] - best[1])):
            best = (x, y, x + w, y + h)
    return best


# The item's accessible label at the probe's moment; the time left depends on the day's length.
LABEL = re.compile(r"Solvane, 42 percent of today elapsed, \d+ hours?( \d+ minutes?)? remaining")


def docked_window_names(probe, env):
    """(_NET_WM_NAME, WM_NAME) of each window of the probe's that a tray has embedded (reparented
    away from the root), as `xprop` reads them; None where one is not set."""
    windows = subprocess.run(["xdotool", "search", "--classname", os.path.basename(probe)], env=env,
                             capture_output=True, text=True).stdout.split()
    names = []
    for window in windows:
        tree = subprocess.run(["xwininfo", "-id", window, "-tree"], env=env, capture_output=True, text=True).stdout
        root = re.search(r"Root window id: (0x[0-9a-f]+)", tree)
        parent = re.search(r"Parent window id: (0x[0-9a-f]+)", tree)
        if not root or not parent or root.group(1) == parent.group(1):
            continue
        shown = subprocess.run(["xprop", "-id", window, "_NET_WM_NAME", "WM_NAME"], env=env, capture_output=True,
                               text=True).stdout

        def value(name):
            found = re.search(rf'^{name}\((?:UTF8_STRING|STRING)\) = "(.*)"$', shown, re.MULTILINE)
            return found.group(1) if found else None

        names.append((value("_NET_WM_NAME"), value("WM_NAME")))
    return names


def drawn_box(rows, region):
    """(left, top, right, bottom) of every pixel in `region` that is not the region's own colour;
    None when there is none."""
    left, top, right, bottom = region
    background = dominant_colour(rows, region)
    xs, ys = [], []
    for y in range(top, bottom):
        for x in range(left, right):
            if rows[y][x] != background:
                xs.append(x)
                ys.append(y)
    return (min(xs), min(ys), max(xs) + 1, max(ys) + 1) if xs else None



def check_item(rows, region, check, percentage=True):
    """What a user sees of the item in the panel's `region` of a screenshot: the strip's fill found,
    standing out 4.5:1 from the panel's measured colour, the bar at least 16 × 3 px, the fill 0.42 of
    it, and the percentage drawn beside or above it. Returns the fill's (x, y, width, height)."""
    fill, background = find_strip(rows, region)
    check(fill is not None, "no solid fill standing out 3:1 from the panel")
    if fill is None:
        return None
    x, y, width, track, height, ink = fill
    ratio = contrast(ink, background)
    print(f"strip fill at ({x}, {y}), {width} × {height} px, then {track} px of track; "
          f"colour {ink} on {background}: contrast {ratio:.2f}:1")
    check(ratio >= 4.5, f"contrast {ratio:.2f}:1 is below 4.5:1")
    check(width + track >= 16 and height >= 3, f"the bar is {width + track} × {height} px, smaller than 16 × 3")
    shown = width / (width + track) if width + track else 0
    check(abs(shown - 0.42) <= 0.08, f"the fill is {shown:.2f} of the bar, not 0.42")
    if percentage:
        # Ink that stands out, near the bar but not in it: the digits above it or the text after it.
        left, top, right, bottom = region
        digits = sum(1 for row in range(top, bottom) for column in range(max(left, x - 6), min(right, x + width + track + 40))
                     if not (y <= row < y + height and x <= column < x + width + track)
                     and contrast(rows[row][column], background) >= 3)
        print(f"percentage: {digits} px of ink beside the bar")
        check(digits >= 12, "no percentage beside the bar")
    return x, y, width, height


def offered_pixmaps(session):
    """The item's IconPixmap as it is on the bus: [(width, height, ARGB bytes)], read with gdbus
    as the session's user from the one item the session has."""
    names = session.output(["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus", "--object-path",
                            "/org/freedesktop/DBus", "--method", "org.freedesktop.DBus.ListNames"])
    items = re.findall(r"'(org\.kde\.StatusNotifierItem-[^']+)'", names)
    if len(items) != 1:
        raise AssertionError(f"expected one item on the bus, found {items}")
    reply = session.output(["gdbus", "call", "--session", "--dest", items[0], "--object-path", "/StatusNotifierItem",
                            "--method", "org.freedesktop.DBus.Properties.Get", "org.kde.StatusNotifierItem",
                            "IconPixmap"])
    pixmaps = []
    for width, height, data in re.findall(r"\((\d+), (\d+), \[byte ([^\]]*)\]\)", reply):
        pixmaps.append((int(width), int(height), bytes(int(value, 16) for value in data.split(", "))))
    return pixmaps


def compare_with_pixmap(rows, region, pixmap, check):
    """The item on screen against the pixmap it offered, composited over the bar's colour: placed
    where their inked boxes meet, every pixel within 2 of a channel. Returns the largest
    difference."""
    width, height, argb = pixmap
    background = dominant_colour(rows, region)
    alpha = [[argb[(y * width + x) * 4] for x in range(width)] for y in range(height)]
    inked = [(x, y) for y in range(height) for x in range(width) if alpha[y][x]]
    drawn = drawn_box(rows, region)
    if not inked or not drawn:
        check(False, "nothing inked in the pixmap or on screen")
        return None
    dx = drawn[0] - min(x for x, _ in inked)
    dy = drawn[1] - min(y for _, y in inked)
    worst, wrong = 0, 0
    for y in range(height):
        for x in range(width):
            offset = (y * width + x) * 4
            a = argb[offset] / 255
            expected = [round(argb[offset + 1 + c] * a + background[c] * (1 - a)) for c in range(3)]
            shown = rows[dy + y][dx + x]
            difference = max(abs(shown[c] - expected[c]) for c in range(3))
            worst = max(worst, difference)
            wrong += difference > 2
    print(f"the {width} × {height} pixmap at ({dx}, {dy}) on screen: {wrong} px differ by more than 2, "
          f"the largest difference {worst}")
    check(wrong == 0, f"{wrong} px of the item differ from the offered pixmap (up to {worst})")
    # What waybar drew around the pixmap's place: nothing of the item outside it.
    check(drawn[2] <= dx + width and drawn[3] <= dy + height, f"the item on screen {drawn} spills out of the pixmap")
    return worst


def edge_width(rows, y, left, right, background, ink):
    """How many pixels the fill's left edge takes on row `y` from the panel's colour to the ink's."""
    between = [x for x in range(left, right) if rows[y][x] not in (background, ink)]
    first = next((x for x in range(left, right) if rows[y][x] == ink), None)
    return sum(1 for x in between if first is not None and x < first)


def on_waybar(probe, scale=1):
    """The item in waybar's tray: the bar is the top BAR_HEIGHT rows of the output, and the tray its
    only module, so whatever is drawn in the bar is the item."""
    require_sway()
    require("convert")
    if scale != 1:
        require("gdbus")

    checks = Checks()
    check = checks.check
    shot = "panel-on-waybar.png" if scale == 1 else f"panel-on-waybar-{scale}x.png"

    with WaylandSession(scale=scale) as session:
        program = session.run([probe], env={"QT_QPA_PLATFORM": "wayland"})
        log = os.path.basename(probe) + ".log"
        try:
            line = program.next_line()
            while line is not None and line.startswith("host "):
                line = program.next_line()
            if line is None and 'platform plugin "wayland"' in session.log(log):
                raise AssertionError("not installed: Qt's Wayland platform plugin (qt6-wayland)")
            check(line == "item statusNotifierItem", f"expected 'item statusNotifierItem', got {line!r}")

            # The output is session.width pixels wide whatever its scale; the bar is BAR_HEIGHT points high.
            region = (0, 0, session.width, BAR_HEIGHT * session.scale)
            # waybar draws the item once it has read the item's properties: two screenshots alike
            # with something in the bar say it is drawn in full.
            previous = []

            def settled():
                png = session.screenshot()
                rows = image_rows(png, "png")[2]
                same = previous == rows[:region[3]]
                previous[:] = rows[:region[3]]
                return same and drawn_box(rows, region) and (png, rows)
            png, rows = wait_for(settled, "the item to appear in the bar")
            with open(shot, "wb") as f:
                f.write(png)
            left, top, right, bottom = drawn_box(rows, region)
            print(f"item drawn at ({left}, {top}), {right - left} × {bottom - top} px, in a bar {region[3]} px high")

            fill = check_item(rows, region, check)
            if fill:
                x, y, _, height = fill
                background = dominant_colour(rows, region)
                print(f"the fill's left edge: {edge_width(rows, y + height // 2, left, x + 1, background, rows[y][x])} px "
                      "between the bar's colour and the ink")
            if scale != 1:
                pixmaps = offered_pixmaps(session)
                print("pixmaps offered: " + ", ".join(f"{w} × {h}" for w, h, _ in pixmaps))
                check([h for _, h, _ in pixmaps] == [16 * scale],
                      f"expected one pixmap {16 * scale} px high, got {[(w, h) for w, h, _ in pixmaps]}")
                if pixmaps:
                    width, height, argb = pixmaps[-1]
                    rgba = b"".join(argb[i + 1:i + 4] + argb[i:i + 1] for i in range(0, len(argb), 4))
                    with open(shot.replace(".png", "-pixmap.png"), "wb") as f:
                        f.write(subprocess.run(["convert", "-size", f"{width}x{height}", "-depth", "8", "rgba:-",
                                                "png:-"], input=rgba, capture_output=True, check=True).stdout)
                    compare_with_pixmap(rows, region, pixmaps[-1], check)

            # sway's cursor is in layout pixels, the screenshot in the output's.
            session.click((left + right) // 2 // session.scale, (top + bottom) // 2 // session.scale)
            line = program.next_line()
            while line is not None and line.startswith("host "):
                line = program.next_line()
            checks.activated(line)
        except AssertionError:
            # What went before the timeout, and what the session said.
            checks.report([(name, session.log(name)) for name in ("waybar.log", "sway.log", log)])
            raise

    return checks.summary()


# xfce4-panel's tray on a 640-px screen, between its launchers and its clock.
XFCE_TRAY = (320, 0, 530, 28)
# How soon after a switch of the panel's look the item's ink must stand out from it, in seconds.
INK_FOLLOWS_WITHIN = 2.0


def xfce_switch(probe):
    """Xfce's dark mode switched off and on again while the item runs, as a user does it in the
    panel's preferences: each time the ink on screen must stand out 4.5:1 from the panel's new
    colour within INK_FOLLOWS_WITHIN seconds."""
    require("Xvfb", "xdpyinfo", "xfce4-panel", "xfconf-query", "xwd", "convert", "dbus-daemon")
    checks = Checks()
    check = checks.check
    desktop = XDesktop()
    try:
        desktop.start_xvfb(640, 120)
        desktop.start_bus()
        desktop.start_panel(["xfce4-panel", "--disable-wm-check"], lambda: desktop.has_name(WATCHER),
                            "the panel to be ready for items")
        program = Program(desktop.spawn([probe], stdout=subprocess.PIPE, text=True))
    except BaseException:
        desktop.close()
        raise

    def next_line():
        while True:
            line = program.next_line()
            if line is None or not line.startswith("host "):
                return line

    try:
        line = next_line()
        check(line == "item statusNotifierItem", f"expected 'item statusNotifierItem', got {line!r}")
        # Debian's panel starts dark: the item comes in light ink.
        wait_for(lambda: find_strip(desktop.screen_rows()[0], XFCE_TRAY, threshold=4.5)[0],
                 "the strip to stand out from the dark panel")
        for dark, look in ((False, "light"), (True, "dark")):
            seen = []

            def right_ink():
                rows, xwd = desktop.screen_rows()
                fill, background = find_strip(rows, XFCE_TRAY)
                ratio = contrast(fill[5], background) if fill else 1.0
                seen.append((round(time.monotonic() - switched, 2), background, round(ratio, 2)))
                # The panel in its new look, and the ink standing out from it.
                return (luminance(background) < 0.2) == dark and ratio >= 4.5 and (rows, xwd)

            switched = time.monotonic()
            desktop.run(["xfconf-query", "-c", "xfce4-panel", "-p", "/panels/dark-mode", "-n", "-t", "bool", "-s",
                         "true" if dark else "false"])
            try:
                rows, xwd = wait_for(right_ink, f"the ink to stand out from the {look} panel")
            except AssertionError:
                check(False, f"the ink never stood out from the {look} panel; seen (s, panel, contrast): {seen}")
                continue
            seconds = time.monotonic() - switched
            print(f"to {look}: the ink stands out {seconds:.2f} s after the switch; seen (s, panel, contrast): "
                  f"{seen}")
            check(seconds <= INK_FOLLOWS_WITHIN,
                  f"the ink took {seconds:.2f} s to follow the {look} panel, more than {INK_FOLLOWS_WITHIN} s")
            subprocess.run(["convert", "xwd:-", f"panel-on-xfce-switch-{look}.png"], input=xwd, check=True)
            check_item(rows, XFCE_TRAY, check)
    except AssertionError:
        checks.report([("panel.log", desktop.log("panel.log"))])
        raise
    finally:
        desktop.close()
    return checks.summary()


def main():
    panel_name, probe = sys.argv[1], sys.argv[2]
    if panel_name == "waybar":
        return on_waybar(probe)
    if panel_name == "waybar-2x":
        return on_waybar(probe, scale=2)
    if panel_name == "xfce-switch":
        return xfce_switch(probe)
    def xfce_light(desktop):
        # xfce4-panel's light look: dark mode off in its settings. A panel without settings takes
        # Debian's defaults as it starts, so this comes once it runs; the item starts when the
        # panel shows the change.
        desktop.run(["xfconf-query", "-c", "xfce4-panel", "-p", "/panels/dark-mode", "-n", "-t", "bool", "-s", "false"])
        wait_for(lambda: desktop.run(["sh", "-c", "xwd -root -silent | convert xwd:- -crop 1x1+320+4 "
                                      "-format '%[fx:luma>0.5]' info:"]) == "1", "the panel's light look")

    def dark_root(desktop):
        # A dark wallpaper, as most are, around a tray that does not span the screen's edge.
        desktop.run(["xsetroot", "-solid", "#1e1e1e"])

    def xfce_ready(desktop):
        return desktop.has_name(WATCHER)

    def tray_owned(desktop):
        # trayer's window exists a moment before it owns the selection that tray icons dock with,
        # and an icon made in that moment finds no tray.
        return desktop.selection_owner("_NET_SYSTEM_TRAY_S0")

    xfce = ["xfce4-panel", "--disable-wm-check"]
    panels = {
        # The panel's command, whether a mock portal runs first (and its scheme), a condition that
        # holds once the panel is ready for items, what runs then before the item, and the item's
        # form. Nothing is set up for the item: no settings file, and no desktop portal but where
        # one is asked for.
        "xfce": (xfce, None, xfce_ready, None, "item statusNotifierItem"),
        "xfce-light": (xfce, None, xfce_ready, xfce_light, "item statusNotifierItem"),
        # A portal that says the desktop prefers light, on Debian's dark panel: the panel wins.
        "xfce-portal": (xfce, LIGHT, xfce_ready, None, "item statusNotifierItem"),
        "trayer": (["trayer", "--edge", "top", "--align", "right", "--widthtype", "request", "--height", "28",
                    "--tint", "0x303030", "--transparent", "true", "--alpha", "0", "--SetDockType", "true"],
                   None, tray_owned, None, "item trayIcon"),
        # trayer's own look, at the top, 24 px high and as wide as its icons, centred: narrower
        # than the screen, whose root shows on either side of it.
        "trayer-narrow": (["trayer", "--edge", "top", "--height", "24", "--widthtype", "request"],
                          None, tray_owned, None, "item trayIcon"),
    }
    # What is set up before the panel starts.
    before = dark_root if panel_name == "trayer-narrow" else None
    command, portal, ready, after, expected_form = panels[panel_name]
    require("Xvfb", "xdpyinfo", "xwininfo", "xprop", command[0], "xdotool", "xwd", "convert", "dbus-daemon",
            *(("xfconf-query",) if after is xfce_light else ()), *(("xsetroot",) if before else ()),
            modules=("dbusmock",) if portal else ())

    # One private session bus for the panel and the item.
    desktop = XDesktop()
    try:
        desktop.start_xvfb(640, 120)
        desktop.start_bus()
        if before:
            before(desktop)
        if portal:
            desktop.start_mock_portal(portal)
        desktop.start_panel(command, lambda: ready(desktop), "the panel to be ready for items")
        if after:
            after(desktop)
        program = Program(desktop.spawn([probe], stdout=subprocess.PIPE, text=True))
    except BaseException:
        desktop.close()
        raise
    env = desktop.env

    def next_line():
        """The probe's next line but those that name the host, which come whenever the bus answers."""
        while True:
            line = program.next_line()
            if line is None or not line.startswith("host "):
                return line

    checks = Checks()
    check = checks.check

    try:
        line = next_line()
        check(line == expected_form, f"expected {expected_form!r}, got {line!r}")

        region = wait_for(lambda: panel_region(panel_name, env), "the panel to show")
        wait_for(lambda: find_strip(desktop.screen_rows()[0], region)[0], "the strip to appear in the panel")
        rows = desktop.screenshot(f"panel-on-{panel_name}.png")
        found = check_item(rows, region, check)
        x, y, width, height = found or (0, 0, 0, 0)
        if panel_name == "trayer-narrow":
            # Dark ink on trayer's light colour, though the edge around it is dark.
            fill, background = find_strip(rows, region)
            print(f"trayer at {region} in {background}, the root beside it {rows[2][2]}")
            check(luminance(background) > 0.5, f"trayer's own light look, got {background}")
            check(fill is not None and luminance(fill[5]) < luminance(background), "the ink is dark on the light tray")
        if expected_form == "item trayIcon":
            seen = []

            def named():
                seen[:] = docked_window_names(probe, env)
                return any(net and LABEL.fullmatch(net) and wm == net for net, wm in seen)

            try:
                wait_for(named, "the docked window to carry the label")
                print("docked window names:", seen)
            except AssertionError:
                check(False, f"the docked window's names (_NET_WM_NAME, WM_NAME) are {seen!r}")
        report_memory(probe)
        subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "1"], env=env,
                       check=True)
        checks.activated(next_line())
    except AssertionError:
        # What went before the timeout, and what the panel said.
        checks.report([("panel.log", desktop.log("panel.log"))])
        raise
    finally:
        desktop.close()

    return checks.summary()


if __name__ == "__main__":
    sys.exit(main())
