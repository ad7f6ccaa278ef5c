#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""The panel item in the two most used desktop shells, under Xvfb on a private session bus, as a new
user meets it (no settings file, no desktop portal):

- `plasma`: Plasma's panel (plasmashell) with its status notifier watcher in kded5, on its default
  layout cut down to the system tray, without a window manager;
- `gnome`: GNOME Shell as an X11 compositor with the AppIndicator extension, which is its panel's
  tray, on a stand-in system bus where python3-dbusmock plays logind.

From a screenshot of the panel: the strip's fill, standing out 4.5:1 from the panel's measured
colour, the fill at the moment's 0.42 of the bar; then a click must reach the activation handler. In
Plasma a left click activates the item. GNOME's extension opens an item's menu on a left click (it
activates only on a double click), so there the click opens the menu and a click on its first entry,
"Open Solvane", must reach the handler. The screenshots are kept in the working folder as
panel-in-HOST.png (and panel-in-gnome-menu.png).

Usage: panel_in_desktop_shell.py plasma|gnome PROBE
"""

import contextlib
import glob
import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from desktop import (  # noqa: E402
    PROMPTLY, Checks, Program, XDesktop, contrast, dominant_colour, find_strip, require, wait_for)

WIDTH, HEIGHT = 1024, 768
# A desktop shell on software OpenGL, on a CI machine with two cores, takes its time to start.
STARTUP = 90.0
# Plasma's default panel thickness, set again so that the panel's rows are known.
PLASMA_PANEL = 44

NAME_OWNED = ("dbus-send --{bus} --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
              "org.freedesktop.DBus.NameHasOwner string:{name} 2>/dev/null | grep -q 'boolean true'")

# Plasma's shell script (its scripting API, run by plasmashell itself): the default panel keeps only
# the system tray, and the tray only the items of applications, so that whatever stands out in the
# panel is ours. Prints "panel ready" once the panel exists and has been cut down.
PLASMA_LAYOUT = f"""
var all = panels();
if (all.length > 0) {{
    var panel = all[0];
    panel.height = {PLASMA_PANEL};
    var widgets = panel.widgets();
    for (var i = 0; i < widgets.length; ++i) {{
        if (widgets[i].type != "org.kde.plasma.systemtray") {{
            widgets[i].remove();
            continue;
        }}
        var tray = desktopById(widgets[i].readConfig("SystrayContainmentId"));
        tray.currentConfigGroup = ["General"];
        tray.writeConfig("extraItems", "none");
        var own = tray.widgets();
        for (var j = 0; j < own.length; ++j) {{
            own[j].remove();
        }}
    }}
    print("panel ready");
}}
"""


def appindicator_extension():
    """The uuid of the installed AppIndicator extension (Debian's or upstream's), or None."""
    for metadata in sorted(glob.glob("/usr/share/gnome-shell/extensions/*/metadata.json")):
        with open(metadata) as f:
            uuid = json.load(f).get("uuid", "")
        if "appindicator" in uuid.lower():
            return uuid
    return None


def plasma_session(home, env):
    """The shell lines that start Plasma's panel, and the tools it needs."""
    # A crash must end the run, not restart the shell behind it (KCrash with DrKonqi).
    env["KDE_DEBUG"] = "1"
    layout = os.path.join(home, "layout.js")
    with open(layout, "w") as f:
        f.write(PLASMA_LAYOUT)
    lines = (
        'kded5 >"$HOME/kded.log" 2>&1 &\n'
        f'until {NAME_OWNED.format(bus="session", name="org.kde.kded5")}; do sleep 0.05; done\n'
        # Outside a Plasma session kded leaves the session's modules unloaded, the watcher with them.
        'dbus-send --session --print-reply --dest=org.kde.kded5 /kded org.kde.kded5.loadModule '
        'string:statusnotifierwatcher >/dev/null\n'
        'plasmashell >"$HOME/panel.log" 2>&1 &\n'
        'until dbus-send --session --print-reply --dest=org.kde.plasmashell /PlasmaShell '
        'org.kde.PlasmaShell.evaluateScript "string:$(cat "$HOME/layout.js")" 2>/dev/null | grep -q "panel ready"; '
        'do sleep 0.2; done\n')
    return lines, ("kded5", "plasmashell")


def gnome_session(home, env, extension=True):
    """The shell lines that start GNOME Shell with the AppIndicator extension (without any
    extension, as Debian's GNOME starts, unless `extension`), and the tools it needs; None for the
    lines when the extension is wanted and not installed."""
    uuid = appindicator_extension() if extension else ""
    if uuid is None:
        return None, ()
    enabled = f"['{uuid}']" if uuid else "@as []"
    # The extension enabled through a settings file of our own rather than the user's dconf.
    settings = os.path.join(home, ".config", "glib-2.0", "settings")
    os.makedirs(settings)
    with open(os.path.join(settings, "keyfile"), "w") as f:
        f.write("[org/gnome/shell]\n"
                f"enabled-extensions={enabled}\n"
                "disable-user-extensions=false\n"
                "welcome-dialog-last-shown-version='999'\n"
                # No banner (such as the one for a session as root) over the screen the menu opens on.
                "[org/gnome/desktop/notifications]\n"
                "show-banners=false\n")
    env["GSETTINGS_BACKEND"] = "keyfile"
    lines = (
        # GNOME Shell will not start without logind on the system bus.
        f'{sys.executable} -m dbusmock --system --template logind >"$HOME/logind.log" 2>&1 &\n'
        f'until {NAME_OWNED.format(bus="system", name="org.freedesktop.login1")}; do sleep 0.05; done\n'
        'gnome-shell --x11 >"$HOME/panel.log" 2>&1 &\n'
        # The extension's watcher is on the bus once the shell has loaded it; the shell's own name
        # says it has started.
        f'until {NAME_OWNED.format(bus="session", name="org.kde.StatusNotifierWatcher" if uuid else "org.gnome.Shell")}; '
        'do sleep 0.05; done\n')
    return lines, ("gnome-shell",)


def gnome_panel_region(rows):
    """The status area of GNOME's top bar, where the extension puts items: its right third, clear of
    the clock in the middle (whose digits can make solid blocks too). The bar's rows go down to
    where its own colour ends at the screen's left edge."""
    bottom = 1
    while bottom < len(rows) // 4 and rows[bottom][1] == rows[0][1]:
        bottom += 1
    return (len(rows[0]) * 2 // 3, 0, len(rows[0]), bottom)


def overview_active(env):
    """Whether GNOME Shell shows its overview; None before it answers."""
    answer = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.gnome.Shell", "/org/gnome/Shell",
                             "org.freedesktop.DBus.Properties.Get", "string:org.gnome.Shell",
                             "string:OverviewActive"], env=env, capture_output=True, text=True).stdout
    return True if "boolean true" in answer else False if "boolean false" in answer else None


def leave_overview(env):
    """GNOME Shell starts in its overview, where the top bar is transparent: once it is shown, it is
    closed, as the user's first Escape would."""
    wait_for(lambda: overview_active(env), "the overview to open at start", timeout=STARTUP)
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.gnome.Shell", "/org/gnome/Shell",
                    "org.freedesktop.DBus.Properties.Set", "string:org.gnome.Shell", "string:OverviewActive",
                    "variant:boolean:false"], env=env, capture_output=True, check=True)
    wait_for(lambda: overview_active(env) is False, "the overview to close")


def shell_with_program(desktop, program, extension=True):
    """GNOME Shell started in `desktop` as Debian starts it (with the AppIndicator extension unless
    not `extension`), on its own X server and buses, out of its overview, with `program` started from
    the same session once the function returned is called: a test first sees the shell through its
    start. The program's standard error goes to solvane.log in the home; the shell's output is in
    the returned Program too."""
    home, env = desktop.home, desktop.env
    lines, _ = gnome_session(home, env, extension=extension)
    if lines is None:
        raise AssertionError("not installed: GNOME Shell's AppIndicator extension (gnome-shell-extension-appindicator)")
    env["XDG_CURRENT_DESKTOP"] = "GNOME"
    desktop.start_xvfb(WIDTH, HEIGHT)
    desktop.start_bus("DBUS_SYSTEM_BUS_ADDRESS")
    desktop.start_bus()
    script = os.path.join(home, "session.sh")
    with open(script, "w") as f:
        # The program starts once the test has seen the shell through its start (the file "go").
        f.write(lines + 'echo "shell ready"\n' 'until [ -e "$HOME/go" ]; do sleep 0.05; done\n'
                f'exec "{program}" 2>"$HOME/solvane.log"\n')
    output = Program(desktop.spawn(["sh", script], stdout=subprocess.PIPE, text=True))
    line = output.next_line(timeout=STARTUP)
    if line != "shell ready":
        raise AssertionError(f"the shell did not start: {line!r}; it said:\n{desktop.log('panel.log')[-3000:]}")
    leave_overview(env)
    return lambda: open(os.path.join(home, "go"), "w").close(), output


def changed_box(before, after, top):
    """(left, top, right, bottom) of the pixels that differ between two screenshots from row `top`
    down; None when none does."""
    xs, ys = [], []
    for y in range(top, min(len(before), len(after))):
        for x, (a, b) in enumerate(zip(before[y], after[y])):
            if a != b:
                xs.append(x)
                ys.append(y)
    return (min(xs), min(ys), max(xs) + 1, max(ys) + 1) if xs else None


def main():
    host, probe = sys.argv[1], sys.argv[2]
    require("Xvfb", "xdpyinfo", "xdotool", "xwd", "convert", "dbus-send", "dbus-daemon")
    desktop = XDesktop()
    home, env = desktop.home, desktop.env
    try:
        lines, tools = (plasma_session if host == "plasma" else gnome_session)(home, env)
        if lines is None:
            raise AssertionError("not installed: GNOME Shell's AppIndicator extension (gnome-shell-extension-appindicator)")
        require(*tools, modules=("dbusmock",) if host == "gnome" else ())

        started = time.monotonic()
        desktop.start_xvfb(WIDTH, HEIGHT)
        if host == "gnome":
            # A bus of our own in the system bus's place, for the mock logind.
            desktop.start_bus("DBUS_SYSTEM_BUS_ADDRESS")
        desktop.start_bus()

        script = os.path.join(home, "session.sh")
        with open(script, "w") as f:
            # The item starts once the test has seen the shell through its start (the file "go"): in
            # GNOME, once the overview it starts in is closed.
            f.write(lines + 'echo "shell ready"\n'
                    'until [ -e "$HOME/go" ]; do sleep 0.05; done\n' + f'exec "{probe}"\n')
        # The shell, its helpers started on the bus and its waiting loops are one process group,
        # ended together.
        output = Program(desktop.spawn(["sh", script], stdout=subprocess.PIPE, text=True))
    except BaseException:
        desktop.close()
        raise

    def next_line(timeout=PROMPTLY):
        """The probe's next line but those that name the host, which come whenever the bus answers."""
        deadline = time.monotonic() + timeout
        while True:
            line = output.next_line(timeout=max(0.0, deadline - time.monotonic()))
            if line is None or not line.startswith("host "):
                return line

    checks = Checks()
    check = checks.check

    screenshot = desktop.screenshot

    try:
        line = next_line(STARTUP) or ""
        if line != "shell ready":
            raise AssertionError(f"the shell did not start: {line!r}")
        print(f"{host} ready for items after {time.monotonic() - started:.1f} s")
        if host == "gnome":
            leave_overview(env)
        open(os.path.join(home, "go"), "w").close()
        line = next_line()
        check(line == "item statusNotifierItem", f"expected 'item statusNotifierItem', got {line!r}")

        def panel_region(rows):
            if host == "plasma":
                return (0, HEIGHT - PLASMA_PANEL, WIDTH, HEIGHT)
            return gnome_panel_region(rows)

        # The item is drawn again once it knows its host: two screenshots alike with the strip in
        # the panel say it is drawn in full.
        previous = []

        def strip_settled():
            rows, xwd = desktop.screen_rows()
            region = panel_region(rows)
            panel = [row[region[0]:region[2]] for row in rows[region[1]:region[3]]]
            settled = panel == previous
            previous[:] = panel
            return settled and find_strip(rows, region)[0] and (rows, xwd, region)

        rows, xwd, region = wait_for(strip_settled, "the strip to appear in the panel", timeout=STARTUP)
        subprocess.run(["convert", "xwd:-", f"panel-in-{host}.png"], input=xwd, check=True)
        print(f"strip shown after {time.monotonic() - started:.1f} s")
        fill, background = find_strip(rows, region)
        x, y, width, track, height, ink = fill
        ratio = contrast(ink, background)
        print(f"panel {region[2] - region[0]} × {region[3] - region[1]} px, colour {background}; strip fill at "
              f"({x}, {y}), {width} × {height} px, then {track} px of track; colour {ink}: contrast {ratio:.2f}:1")
        check(ratio >= 4.5, f"contrast {ratio:.2f}:1 is below 4.5:1")
        shown = width / (width + track) if width + track else 0
        check(abs(shown - 0.42) <= 0.08, f"the fill is {shown:.2f} of the bar, not 0.42")

        before = desktop.screen_rows()[0]
        subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "1"], env=env,
                       check=True)
        if host == "gnome":
            # The menu opens below the item, the only change below the panel, and fades in: two
            # screenshots alike with it say it is drawn in full. Its first entry is the first row
            # of ink in it.
            previous = []

            def menu_open():
                after = desktop.screen_rows()[0]
                settled = after == previous
                previous[:] = after
                return settled and changed_box(before, after, region[3]) and after
            after = wait_for(menu_open, "the item's menu to open")
            screenshot("panel-in-gnome-menu.png")
            menu = changed_box(before, after, region[3])
            print(f"menu at ({menu[0]}, {menu[1]}), {menu[2] - menu[0]} × {menu[3] - menu[1]} px")
            menu_colour = dominant_colour(after, menu)
            entry = next((row for row in range(menu[1], menu[3])
                          if any(contrast(after[row][column], menu_colour) >= 3 for column in range(menu[0], menu[2]))),
                         None)
            check(entry is not None, "the menu shows no entry")
            subprocess.run(["xdotool", "mousemove", str((menu[0] + menu[2]) // 2), str((entry or menu[1]) + 4),
                            "click", "1"], env=env, check=True)
        checks.activated(next_line())
    except AssertionError:
        # What went before the timeout, and what the shell said.
        checks.report([("panel.log", desktop.log("panel.log"))])
        with contextlib.suppress(subprocess.CalledProcessError, AssertionError):
            screenshot(f"panel-in-{host}.png")
        raise
    finally:
        desktop.close()

    return checks.summary()


def attempt():
    try:
        return main()
    except AssertionError as failure:
        print("FAIL:", failure)
        return 1


if __name__ == "__main__":
    status = attempt()
    # GNOME's AppIndicator extension now and then drops an item while it is still setting the item
    # up, whatever the item does (it holds its news until the host has read it): one more session
    # then, and the run says so.
    if status == 1 and sys.argv[1] == "gnome":
        print("the extension dropped the item; one more session")
        status = attempt()
    sys.exit(status)
