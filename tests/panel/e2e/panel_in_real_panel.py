#!/usr/bin/python3
"""The panel item in a real panel under Xvfb, on a private session bus: Debian's xfce4-panel, whose
tray takes our StatusNotifierItem, or trayer, which speaks XEmbed only (so the item falls back to
Qt's tray icon). The item must appear in the expected form, a screenshot must show the strip
standing out from the panel by a contrast ratio of at least 3:1, and a click on it must reach the
activation handler. The screenshot is kept as panel-on-PANEL.png in the working folder.

Usage: panel_on_xfce.py xfce|trayer PROBE
"""

import contextlib
import os
import queue
import shutil
import signal
import subprocess
import sys
import tempfile
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from panel_screen import PROMPTLY, contrast, find_strip, wait_for, x_screenshot  # noqa: E402
from virtual_x import start_xvfb  # noqa: E402

SKIP = 77
# Gives the mock portal (python3-dbusmock) the Settings method that answers "prefer dark".
PORTAL_SETUP = ("import dbus; m = dbus.Interface(dbus.SessionBus().get_object('org.freedesktop.portal.Desktop', "
                "'/org/freedesktop/portal/desktop'), 'org.freedesktop.DBus.Mock'); "
                "m.AddMethod('org.freedesktop.portal.Settings', 'ReadOne', 'ss', 'v', "
                "'ret = dbus.UInt32(1) if (args[0], args[1]) == (\\'org.freedesktop.appearance\\', "
                "\\'color-scheme\\') else dbus.Boolean(True)')")
# Exits 0 once a system tray owns the X selection that tray icons dock with: trayer's window exists
# a moment before it does, and an icon made in that moment finds no tray.
TRAY_OWNED = ("import ctypes, sys; x = ctypes.CDLL('libX11.so.6'); x.XOpenDisplay.restype = ctypes.c_void_p; "
              "x.XInternAtom.restype = ctypes.c_ulong; x.XGetSelectionOwner.restype = ctypes.c_ulong; "
              "d = ctypes.c_void_p(x.XOpenDisplay(None)); "
              "a = x.XInternAtom(d, b'_NET_SYSTEM_TRAY_S0', 0); "
              "sys.exit(0 if x.XGetSelectionOwner(d, ctypes.c_ulong(a)) else 1)")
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
    """(left, top, right, bottom) of the panel on screen: the top 28 rows for xfce4-panel, which
    spans the screen; trayer's own window otherwise."""
    if panel_name == "xfce":
        return (0, 0, 640, 28)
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


def main():
    panel_name, probe = sys.argv[1], sys.argv[2]
    panels = {
        # The panel, a shell condition that holds once it is ready for items, and the item's form.
        "xfce": ("xfce4-panel", "xfce4-panel --disable-wm-check",
                 "dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
                 "org.freedesktop.DBus.NameHasOwner string:org.kde.StatusNotifierWatcher 2>/dev/null "
                 "| grep -q 'boolean true'", "item statusNotifierItem"),
        "trayer": ("trayer", "trayer --edge top --align right --widthtype request --height 28 --tint 0x303030 "
                   "--transparent true --alpha 0 --SetDockType true",
                   f'{sys.executable} -c "{TRAY_OWNED}"', "item trayIcon"),
    }
    tool_name, command, ready, expected_form = panels[panel_name]
    for tool in ("Xvfb", "xdpyinfo", tool_name, "xdotool", "xwd", "convert", "dbus-run-session"):
        if shutil.which(tool) is None:
            print(f"skipped: {tool} is not installed")
            return SKIP

    home = tempfile.mkdtemp(prefix="solvane-e2e-")
    runtime = os.path.join(home, "run")
    os.makedirs(os.path.join(home, ".config", "solvane"))
    os.makedirs(runtime, mode=0o700)
    # Both panels are dark. Under xfce4-panel the settings file forces a light glyph, as a user of
    # such a panel would; under trayer the desktop portal says the desktop prefers dark.
    if panel_name == "xfce":
        with open(os.path.join(home, ".config", "solvane", "solvane.conf"), "w") as f:
            f.write("[General]\npanelGlyph=light\n")
    portal = ""
    if panel_name == "trayer":
        portal = (
            f'{sys.executable} -m dbusmock --session org.freedesktop.portal.Desktop /org/freedesktop/portal/desktop '
            'org.freedesktop.portal.Settings >/dev/null 2>&1 &\n'
            f'until {sys.executable} -c "{PORTAL_SETUP}" 2>/dev/null; do sleep 0.05; done\n')
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_RUNTIME_DIR=runtime,
               NO_AT_BRIDGE="1")
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("QT_QPA_PLATFORM", None)

    xvfb, display = start_xvfb(640, 120, env)
    env["DISPLAY"] = display

    # One private session bus for the panel and the item; a small shell runs both under it.
    script = os.path.join(home, "session.sh")
    with open(script, "w") as f:
        f.write(portal +
                f'{command} >"$HOME/panel.log" 2>&1 &\n'
                f'until {ready}; do sleep 0.05; done\n'
                f'exec "{probe}"\n')
    # In a process group of its own, so that the whole session (the shell's waiting loops too) can
    # be ended together.
    session = subprocess.Popen(["dbus-run-session", "--", "sh", script], env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True, start_new_session=True)
    lines = queue.Queue()

    def pump():
        for text in session.stdout:
            lines.put(text.strip())
        lines.put(None)

    threading.Thread(target=pump, daemon=True).start()

    def next_line():
        """The probe's next line but those that name the host, which come whenever the bus answers."""
        while True:
            try:
                line = lines.get(timeout=PROMPTLY)
            except queue.Empty:
                return None
            if line is None or not line.startswith("host "):
                return line

    failures = []
    try:
        line = next_line()
        if line != expected_form:
            failures.append(f"expected {expected_form!r}, got {line!r}")

        region = wait_for(lambda: panel_region(panel_name, env), "the panel to show")
        found = wait_for(lambda: (lambda s: s if s[0] else None)(find_strip(x_screenshot(display)[2], region)),
                         "the strip to appear in the panel")
        (x, y, width, track, height, ink), background = found
        _, _, _, xwd = x_screenshot(display)
        subprocess.run(["convert", "xwd:-", f"panel-on-{panel_name}.png"], input=xwd, check=True)
        ratio = contrast(ink, background)
        print(f"strip fill at ({x}, {y}), {width} × {height} px, then {track} px of track; "
              f"colour {ink} on {background}: contrast {ratio:.2f}:1")
        if ratio < 3.0:
            failures.append(f"contrast {ratio:.2f}:1 is below 3:1")
        shown = width / (width + track) if width + track else 0
        if abs(shown - 0.42) > 0.08:
            failures.append(f"the fill is {shown:.2f} of the strip, not 0.42")

        report_memory(probe)
        subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "1"], env=env,
                       check=True)
        line = next_line()
        print(line)
        if not line or not line.startswith("activated "):
            failures.append(f"the click did not reach the activation handler: {line!r}")
    except AssertionError:
        # What went before the timeout, and what the panel said.
        for failure in failures:
            print("FAIL:", failure)
        with open(os.path.join(home, "panel.log"), errors="replace") as log:
            print("panel.log:", log.read()[-2000:])
        raise
    finally:
        try:
            os.killpg(session.pid, signal.SIGTERM)
            session.wait(timeout=PROMPTLY)
        except (ProcessLookupError, subprocess.TimeoutExpired):
            with contextlib.suppress(ProcessLookupError):
                os.killpg(session.pid, signal.SIGKILL)
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(home, ignore_errors=True)

    for failure in failures:
        print("FAIL:", failure)
    print(f"{3 - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
