# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT

"""What the end-to-end runs read off a screen: waiting on real state, screenshots as rows of pixels,
WCAG contrast, and the strip found among a panel's pixels."""

import contextlib
import os
import signal
import subprocess
import time

PROMPTLY = 15.0


def wait_for(predicate, what, timeout=PROMPTLY):
    """Polls `predicate` until it holds: each try looks at the real state, no fixed sleep."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        result = predicate()
        if result:
            return result
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


def end_group(process, timeout=PROMPTLY):
    """Ends `process`, started in a session of its own, with everything it started: SIGTERM, then
    SIGKILL for a group that does not go in time."""
    try:
        os.killpg(process.pid, signal.SIGTERM)
        process.wait(timeout=timeout)
    except (ProcessLookupError, subprocess.TimeoutExpired):
        with contextlib.suppress(ProcessLookupError):
            os.killpg(process.pid, signal.SIGKILL)


class Checks:
    """The checks of one run: how many were made, and what each failed one found."""

    def __init__(self):
        self.count = 0
        self.failures = []

    def check(self, holds, failure):
        self.count += 1
        if not holds:
            self.failures.append(failure)

    def summary(self):
        """Prints the failures and the counts; the run's exit status."""
        for failure in self.failures:
            print("FAIL:", failure)
        print(f"{self.count - len(self.failures)} passed, {len(self.failures)} failed")
        return 1 if self.failures else 0


def rows_of_ppm(ppm):
    """A binary PPM (P6, maximum 255) as (width, height, rows of (r, g, b))."""
    # Header: magic, width, height, maximum; '#' comments may stand between the tokens.
    tokens, at = [], 0
    while len(tokens) < 4:
        while ppm[at:at + 1].isspace():
            at += 1
        if ppm[at:at + 1] == b"#":
            at = ppm.index(b"\n", at) + 1
            continue
        end = at
        while not ppm[end:end + 1].isspace():
            end += 1
        tokens.append(ppm[at:end])
        at = end
    width, height = int(tokens[1]), int(tokens[2])
    data = ppm[at + 1:]
    rows = [[tuple(data[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)] for y in range(height)]
    return width, height, rows


def image_rows(data, kind):
    """Any image ImageMagick reads (`kind`: xwd, png, ...) as (width, height, rows of (r, g, b))."""
    ppm = subprocess.run(["convert", f"{kind}:-", "-strip", "-depth", "8", "ppm:-"], input=data, capture_output=True,
                         check=True).stdout
    return rows_of_ppm(ppm)


def x_screenshot(display):
    """The X root window as (width, height, rows of (r, g, b), the xwd dump)."""
    # xwd now and then fails while windows are being mapped: try again rather than fail the run.
    xwd = wait_for(lambda: (lambda r: r.stdout if r.returncode == 0 else None)(
        subprocess.run(["xwd", "-root", "-silent", "-display", display], capture_output=True)), "a screenshot")
    width, height, rows = image_rows(xwd, "xwd")
    return width, height, rows, xwd


def luminance(rgb):
    def channel(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def dominant_colour(rows, region):
    left, top, right, bottom = region
    colours = {}
    for row in rows[top:bottom]:
        for pixel in row[left:right]:
            colours[pixel] = colours.get(pixel, 0) + 1
    return max(colours, key=colours.get)


def find_strip(rows, region, threshold=3.0):
    """The strip in the panel: its fill, the widest solid block (at least 2 rows, 5 columns) of one
    colour standing out `threshold`:1 from the panel's own colour, and the track right after it,
    fainter. Hosts scale icons to their own size, so only the proportions are the strip's. The
    clock's text never makes such a block. Returns ((x, y, fill width, track width, rows, fill
    colour) or None, the panel's colour)."""
    left, top, right, bottom = region
    panel = [row[left:right] for row in rows[top:bottom]]
    panel_height = len(panel)
    background = dominant_colour(rows, region)
    best = None
    for y in range(panel_height - 1):
        x = 0
        width = len(panel[y])
        while x < width:
            pixel = panel[y][x]
            if contrast(pixel, background) < threshold:
                x += 1
                continue
            run = 1
            while x + run < width and panel[y][x + run] == pixel:
                run += 1
            height = 1
            while y + height < panel_height and panel[y + height][x:x + run] == [pixel] * run:
                height += 1
            if run >= 5 and height >= 2 and (best is None or run > best[2]):
                track = 0
                while x + run + track < width and panel[y][x + run + track] not in (pixel, background):
                    track += 1
                best = (left + x, top + y, run, track, height, pixel)
            x += run
    return best, background
