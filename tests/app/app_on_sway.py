#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""Where the popover opens under sway, end to end: the whole application in a headless sway with
waybar, its bar at the top and then at the bottom. A click on the item in waybar's tray must open
the popover in the corner of the free area at the bar's right-hand end, under (above) the tray item:
the popover's top-right (bottom-right) corner within a few pixels of the bar's bottom-right
(top-right) end, and the item across within the popover's width. sway alone would put it in the
middle of the output. By the bottom bar the popover shows three rows of further spans
(`alsoShow` in solvane.conf) and is taller: it must still end at the bar. The popover's place is
read from sway's tree, and seen drawn there in a screenshot, kept as app-on-sway-EDGE.png in the
working folder.

  app_on_sway.py SOLVANE

Every wait polls the real state until it holds. A missing tool fails the run, named.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop import (  # noqa: E402
    BAR_HEIGHT, UNPRIVILEGED, WAYBAR_CONFIG, Checks, WaylandSession, dominant_colour, image_rows, require, require_sway,
    wait_for)

POPOVER = (300, 282)
# With three rows of further spans: 10 above them and 24 each.
POPOVER_WITH_ROWS = (300, 282 + 10 + 3 * 24)
# How far the popover's corner may be from the bar's end, in pixels.
SLACK = 4


def drawn_box(rows, region):
    """(left, top, right, bottom) of the pixels in `region` that are not its own colour; None when none."""
    left, top, right, bottom = region
    background = dominant_colour(rows, region)
    found = [(x, y) for y in range(top, bottom) for x in range(left, right) if rows[y][x] != background]
    if not found:
        return None
    return (min(x for x, _ in found), min(y for _, y in found), max(x for x, _ in found) + 1,
            max(y for _, y in found) + 1)


def window_of(session, pid):
    """The rect of the mapped window of process `pid` in sway's tree, as (x, y, width, height)."""
    pending = [session.swaymsg("-t", "get_tree")]
    while pending:
        node = pending.pop()
        if node.get("pid") == pid and node.get("type") in ("con", "floating_con"):
            rect = node["rect"]
            return rect["x"], rect["y"], rect["width"], rect["height"]
        pending.extend(node.get("nodes", []) + node.get("floating_nodes", []))
    return None


def one_edge(program, edge, check, rows=False):
    config = dict(WAYBAR_CONFIG, position=edge)
    with WaylandSession(waybar_config=config) as session:
        popover = POPOVER_WITH_ROWS if rows else POPOVER
        if rows:
            folder = os.path.join(session.env["XDG_CONFIG_HOME"], "solvane")
            os.makedirs(folder, exist_ok=True)
            with open(os.path.join(folder, "solvane.conf"), "w") as f:
                f.write("[General]\nalsoShow=week,month,year\n")
            if os.geteuid() == 0:
                os.chown(folder, UNPRIVILEGED, UNPRIVILEGED)
                os.chown(os.path.join(folder, "solvane.conf"), UNPRIVILEGED, UNPRIVILEGED)
        app = session.run([program])
        pid = app.process.pid
        width, height = session.width, session.height
        bar = (0, 0, width, BAR_HEIGHT) if edge == "top" else (0, height - BAR_HEIGHT, width, height)
        try:
            item = wait_for(lambda: drawn_box(image_rows(session.screenshot(), "png")[2], bar),
                            "the item to appear in the bar")
            left, top, right, bottom = item
            session.click((left + right) // 2, (top + bottom) // 2)

            # sway maps the window where it likes first; the place that counts is the one it keeps.
            if edge == "top":
                expected = (width - popover[0], BAR_HEIGHT)
            else:
                expected = (width - popover[0], height - BAR_HEIGHT - popover[1])

            def placed():
                rect = window_of(session, pid)
                return rect if rect and abs(rect[0] - expected[0]) <= SLACK and abs(rect[1] - expected[1]) <= SLACK \
                    else None
            try:
                x, y, w, h = wait_for(placed, "the popover to open by the tray")
            except AssertionError:
                check(False, f"{edge} bar: the popover is at {window_of(session, pid)}, not at {expected} "
                             f"(item at {item})")
                return
            print(f"{edge} bar: item at {item}, popover at ({x}, {y}), {w} × {h}")
            check((w, h) == popover, f"{edge} bar: the popover is {w} × {h}, not {popover}")
            corner = (x + w, y) if edge == "top" else (x + w, y + h)
            bar_end = (width, BAR_HEIGHT) if edge == "top" else (width, height - BAR_HEIGHT)
            check(abs(corner[0] - bar_end[0]) <= SLACK and abs(corner[1] - bar_end[1]) <= SLACK,
                  f"{edge} bar: the popover's corner {corner} is not by the bar's end {bar_end}")
            check(x <= left and right <= x + w, f"{edge} bar: the item {item} is not over the popover {x}..{x + w}")

            # Drawn there: the popover's own background fills the rect, not the desktop's grey.
            def drawn():
                png = session.screenshot()
                rows = image_rows(png, "png")[2]
                desktop = rows[height // 2][10]
                inside = rows[y + h // 2][x + w // 2]
                return inside != desktop and rows[y + h // 2][x + 2] == inside and (png, inside)
            png, colour = wait_for(drawn, "the popover to be drawn in its place")
            with open(f"app-on-sway-{edge}.png", "wb") as f:
                f.write(png)
            print(f"{edge} bar: popover drawn in {colour}")
            # Qt's Wayland windows have no opacity: a fade there would only be warnings, one a step.
            said = session.log(os.path.basename(program) + ".log")
            check("window opacity" not in said, f"{edge} bar: the popover faded where nothing shows it: {said[-300:]}")
        except AssertionError as error:
            check(False, str(error))
            for name in ("sway.log", "waybar.log", os.path.basename(program) + ".log"):
                print(f"{name}:", session.log(name)[-1500:])


def main():
    program = os.path.abspath(sys.argv[1])
    require_sway()
    require("convert")
    checks = Checks()
    one_edge(program, "top", checks.check)
    one_edge(program, "bottom", checks.check, rows=True)
    return checks.summary()


if __name__ == "__main__":
    sys.exit(main())
