# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT

"""The desktop the end-to-end runs start and read: a private home, waiting on real state, the tools
a run needs, a private session bus with a mock desktop portal, a virtual X server with an XSETTINGS
manager, a window manager and a panel, a headless sway with waybar for the Wayland runs,
screenshots as rows of pixels, WCAG contrast, and the strip found among a panel's pixels."""

import contextlib
import glob
import json
import os
import queue
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time

PROMPTLY = 15.0


def wait_for(predicate, what, said=None, timeout=PROMPTLY):
    """Polls `predicate` until it holds: each try looks at the real state, no fixed sleep. On a
    timeout, what `said()` returns (a process's log) goes with the failure."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        result = predicate()
        if result:
            return result
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}" + (f"; it said:\n{said()}" if said else ""))


def end_group(process, timeout=PROMPTLY):
    """Ends `process`, started in a session of its own, with everything it started: SIGTERM, then
    SIGKILL for a group that does not go in time."""
    try:
        os.killpg(process.pid, signal.SIGTERM)
        process.wait(timeout=timeout)
    except (ProcessLookupError, subprocess.TimeoutExpired):
        with contextlib.suppress(ProcessLookupError):
            os.killpg(process.pid, signal.SIGKILL)


def first_watch_line(command, env=None):
    """The first line a watching program prints, and how it ends on SIGTERM after it: (the line,
    its exit status, what it wrote to standard error)."""
    process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    try:
        line = process.stdout.readline()
    finally:
        process.send_signal(signal.SIGTERM)
        try:
            status = process.wait(timeout=PROMPTLY)
        except subprocess.TimeoutExpired:
            process.kill()
            status = process.wait()
        said = process.stderr.read()
        process.stdout.close()
        process.stderr.close()
    return line, status, said


class Checks:
    """The checks of one run: how many were made, and what each failed one found."""

    def __init__(self):
        self.count = 0
        self.failures = []

    def check(self, holds, failure):
        self.count += 1
        if not holds:
            self.failures.append(failure)

    def activated(self, line):
        """Checks that the probe's `line` says that a click reached its activation handler."""
        print(line)
        self.check(line is not None and line.startswith("activated "),
                   f"the click did not reach the activation handler: {line!r}")

    def report(self, logs):
        """For a run stopped half way: the failures so far, and the end of each log of `logs`, a
        list of (name, text)."""
        for failure in self.failures:
            print("FAIL:", failure)
        for name, text in logs:
            print(f"{name}:", text[-3000:])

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


def start_xvfb(width, height, env, attempts=3, timeout=15.0):
    """Starts Xvfb on a free display and returns (process, ":N") once the server answers.

    A server that stops before it answers is replaced by a new one, and what the last one said is
    reported when none would start.
    """
    said = ""
    for _ in range(attempts):
        read, write = os.pipe()
        log = tempfile.TemporaryFile()
        # -noreset: a server without a lasting client (no window manager) resets when its last
        # client leaves, and refuses connections meanwhile; a session's server never does.
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24",
                                   "-nolisten", "tcp", "-noreset"], pass_fds=(write,), stdout=subprocess.DEVNULL,
                                  stderr=log)
        os.close(write)
        # Xvfb writes the number and then a newline; the read end must stay open until the newline
        # is in, or Xvfb's second write fails and it gives up ("Cannot write display number").
        said_number = b""
        while not said_number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                break
            said_number += chunk
        os.close(read)
        number = said_number.decode().strip()
        if number:
            display = ":" + number
            deadline = time.monotonic() + timeout
            while server.poll() is None and time.monotonic() < deadline:
                answer = subprocess.run(["xdpyinfo", "-display", display], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
                if answer.returncode == 0:
                    log.close()  # the server has its own copy
                    return server, display
                time.sleep(0.05)
        server.terminate()
        server.wait()
        log.seek(0)
        said = log.read().decode(errors="replace")[-1500:]
    raise AssertionError(f"no virtual X server would start in {attempts} attempts; the last said:\n{said}")



def require(*tools, modules=()):
    """Fails the run, naming what is missing, when a program or Python module it needs is not
    installed: the README's test command installs every one, so a missing one is a fault of the
    machine to be told, not a reason to pass."""
    missing = [tool for tool in tools if shutil.which(tool) is None]
    for module in modules:
        try:
            __import__(module)
        except ImportError:
            missing.append(f"the Python module {module}")
    if missing:
        raise AssertionError(f"not installed: {', '.join(missing)} (`./scripts/setup.sh test` installs them)")


def read_log(folder, name):
    """What a process wrote to the log `name` in `folder`; empty when it wrote none."""
    try:
        with open(os.path.join(folder, name), errors="replace") as f:
            return f.read()
    except OSError:
        return ""


def private_env(home):
    """The environment of a run at home in `home`: its own settings and runtime folders, and nothing
    of the caller's display, buses or session."""
    runtime = os.path.join(home, "run")
    os.makedirs(os.path.join(home, ".config"), exist_ok=True)
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_RUNTIME_DIR=runtime,
               NO_AT_BRIDGE="1")
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS", "DBUS_SYSTEM_BUS_ADDRESS",
                 "XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"):
        env.pop(name, None)
    return env


WATCHER = "org.kde.StatusNotifierWatcher"
PORTAL = "org.freedesktop.portal.Desktop"
PORTAL_PATH = "/org/freedesktop/portal/desktop"
DARK, LIGHT = 1, 2  # the portal's colour-scheme values


def portal_method(scheme):
    """The body of the mock portal's Settings.ReadOne: `scheme` for the colour scheme, and true for
    any other setting asked (reduce motion among them)."""
    return (f"ret = dbus.UInt32({scheme}) if (args[0], args[1]) == ('org.freedesktop.appearance', 'color-scheme') "
            "else dbus.Boolean(True)")


class XDesktop:
    """A private home, and what a run starts in it: a virtual X server, a private session bus with
    a mock desktop portal, a window manager, a panel, the programs under test. A subclass starts
    its desktop in `start`. Everything started, each in a process group of its own, ends with
    `close`, also after a start that failed half way: a left-over server or panel would hold the
    test runner's output open and load the machine."""

    def __init__(self, prefix="solvane-e2e-", folder=None):
        self.home = tempfile.mkdtemp(prefix=prefix, dir=folder)
        self.env = private_env(self.home)
        self.children = []
        self.bus = None
        self._xlib = None
        try:
            self.start()
        except BaseException:
            self.close()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def start(self):
        pass

    def start_xvfb(self, width, height):
        server, self.env["DISPLAY"] = start_xvfb(width, height, self.env)
        self.children.append(server)
        return self.env["DISPLAY"]

    def start_bus(self, variable="DBUS_SESSION_BUS_ADDRESS", config=None):
        """A bus daemon of the run's own (a session bus, or the one `config` describes), its address
        in `variable`; for the session bus, `bus` is then a connection to it (python3-dbus)."""
        # The address comes on a pipe of its own: what the daemon starts inherits its standard
        # output, and a service writing to a pipe nobody reads any more would die of SIGPIPE.
        read, write = os.pipe()
        try:
            self.spawn(["dbus-daemon", f"--config-file={config}" if config else "--session", "--nofork",
                        f"--print-address={write}"], pass_fds=(write,))
        finally:
            os.close(write)
        with os.fdopen(read) as said:
            address = said.readline().strip()
        if not address:
            raise AssertionError("the bus daemon printed no address")
        self.env[variable] = address
        if variable == "DBUS_SESSION_BUS_ADDRESS":
            import dbus
            self.bus = dbus.bus.BusConnection(address)
        return address

    def has_name(self, name):
        return bool(self.bus.name_has_owner(name))

    def start_mock(self, *arguments, name, connection=None):
        """`python3 -m dbusmock` with `arguments` (python3-dbusmock), once it owns `name` on
        `connection` (the session bus unless given); its process, for a test that ends it itself."""
        mock = self.spawn([sys.executable, "-m", "dbusmock", *arguments])
        on = connection or self.bus
        wait_for(lambda: on.name_has_owner(name) or mock.poll() is not None, f"the mock of {name}")
        if mock.poll() is not None:
            raise AssertionError(f"the mock of {name} exited with {mock.returncode}")
        return mock

    def owner_pid(self, name):
        """The process that owns `name` on the session bus; None while none does."""
        import dbus
        daemon = self.bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus")
        try:
            return int(daemon.GetConnectionUnixProcessID(name, dbus_interface="org.freedesktop.DBus"))
        except dbus.DBusException:
            return None

    def start_mock_portal(self, scheme=DARK):
        """A desktop portal (python3-dbusmock) whose settings say `scheme`, once it answers."""
        import dbus
        self.start_mock("--session", PORTAL, PORTAL_PATH, "org.freedesktop.portal.Settings", name=PORTAL)
        mock = dbus.Interface(self.bus.get_object(PORTAL, PORTAL_PATH), "org.freedesktop.DBus.Mock")
        mock.AddMethod("org.freedesktop.portal.Settings", "ReadOne", "ss", "v", portal_method(scheme))

    def start_xsettings(self, settings):
        """xsettingsd as the screen's XSETTINGS manager, serving `settings` (a name for each value,
        strings with their quotes, as its file writes them), once it owns the screen's selection."""
        self._xsettings_file = os.path.join(self.home, "xsettingsd.conf")
        self._write_xsettings(settings)
        self._xsettingsd = self.spawn(["xsettingsd", f"--config={self._xsettings_file}"],
                                      stdout=self.log_file("xsettingsd.log"), stderr=subprocess.STDOUT)
        wait_for(lambda: self.selection_owner("_XSETTINGS_S0") or self._xsettingsd.poll() is not None,
                 "xsettingsd to own the XSETTINGS selection")
        if self._xsettingsd.poll() is not None:
            raise AssertionError(f"xsettingsd exited: {self.log('xsettingsd.log')}")

    def change_xsettings(self, settings):
        """Rewrites xsettingsd's file with `settings` and has it read the file again (SIGHUP), as a
        settings tool does; xsettingsd then announces the new values to every client."""
        self._write_xsettings(settings)
        self._xsettingsd.send_signal(signal.SIGHUP)

    def _write_xsettings(self, settings):
        with open(self._xsettings_file, "w") as f:
            f.writelines(f"{name} {value}\n" for name, value in settings.items())

    def start_window_manager(self, command):
        """A window manager, its output in wm.log, once it has taken the screen."""
        self.spawn(command, stdout=self.log_file("wm.log"), stderr=subprocess.STDOUT)
        wait_for(lambda: "window id" in self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]),
                 "the window manager")

    def start_panel(self, command, ready, what):
        """A panel, its output in panel.log, once `ready()` holds."""
        self.spawn(command, stdout=self.log_file("panel.log"), stderr=subprocess.STDOUT)
        wait_for(ready, what)

    def start_xfce_panel(self):
        self.start_panel(["xfce4-panel", "--disable-wm-check"], lambda: self.has_name(WATCHER),
                         "the panel's status notifier watcher")

    def log_file(self, name):
        return open(os.path.join(self.home, name), "wb")

    def log(self, name):
        """What a process wrote to its log in the home, such as panel.log; empty when nothing did."""
        return read_log(self.home, name)

    def spawn(self, command, **kwargs):
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        kwargs.setdefault("stderr", subprocess.DEVNULL)
        kwargs.setdefault("env", self.env)
        try:
            child = subprocess.Popen(command, start_new_session=True, **kwargs)
        finally:
            for stream in (kwargs["stdout"], kwargs["stderr"]):
                if hasattr(stream, "close"):
                    stream.close()  # the child has its own copy
        child.own_group = True
        self.children.append(child)
        return child

    def run(self, command):
        return subprocess.run(command, env=self.env, capture_output=True, text=True).stdout

    def selection_owner(self, selection):
        """The window owning the X selection `selection` (a tray's, a compositor's); 0 for none."""
        if self._xlib is None:
            self._xlib = Xlib(self.env["DISPLAY"])
        return self._xlib.owner(selection)

    def find_window(self, *criteria):
        found = self.run(["xdotool", "search", "--onlyvisible", *criteria]).split()
        return found[0] if found else None

    def geometry(self, window):
        shell = self.run(["xdotool", "getwindowgeometry", "--shell", window])
        values = dict(line.split("=", 1) for line in shell.split() if "=" in line)
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def focused(self):
        return self.run(["xdotool", "getwindowfocus"]).strip()

    def screen_rows(self):
        """The screen as rows of (r, g, b), and its xwd dump."""
        _, _, rows, xwd = x_screenshot(self.env["DISPLAY"])
        return rows, xwd

    def screenshot(self, name):
        """Keeps the screen as the image file `name` in the working folder; returns its rows."""
        rows, xwd = self.screen_rows()
        subprocess.run(["convert", "xwd:-", name], input=xwd, check=True)
        return rows

    def crop_rgb(self, x, y, width, height):
        """Raw RGB bytes of a region of the screen; empty when the screen could not be read this time
        (xwd now and then fails while windows are being mapped), so a wait simply tries again."""
        xwd = subprocess.run(["xwd", "-root", "-silent"], env=self.env, capture_output=True)
        if xwd.returncode != 0:
            return b""
        return subprocess.run(["convert", "xwd:-", "-crop", f"{width}x{height}+{x}+{y}", "rgb:-"],
                              input=xwd.stdout, capture_output=True, check=True).stdout

    @staticmethod
    def _signal(child, number):
        """Signals `child`, and its group where it leads one of its own (what `spawn` starts)."""
        with contextlib.suppress(ProcessLookupError):
            if getattr(child, "own_group", False):
                os.killpg(child.pid, number)
            else:
                child.send_signal(number)

    def close(self):
        if self._xlib is not None:
            self._xlib.close()
            self._xlib = None
        for child in reversed(self.children):
            self._signal(child, signal.SIGTERM)
        for child in self.children:
            try:
                child.wait(5)
            except subprocess.TimeoutExpired:
                self._signal(child, signal.SIGKILL)
                child.wait()
        self.children = []
        shutil.rmtree(self.home, ignore_errors=True)


class Xlib:
    """The few Xlib calls the runs need that no command-line tool answers: selection owners."""

    def __init__(self, display):
        import ctypes
        self.x = ctypes.CDLL("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XInternAtom.restype = ctypes.c_ulong
        self.x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.x.XGetSelectionOwner.restype = ctypes.c_ulong
        self.x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = self.x.XOpenDisplay(display.encode())
        if not self.display:
            raise AssertionError(f"cannot open the X display {display}")

    def owner(self, selection):
        return self.x.XGetSelectionOwner(self.display, self.x.XInternAtom(self.display, selection.encode(), 0))

    def close(self):
        self.x.XCloseDisplay(self.display)


# The tools a Wayland session needs.
SWAY_TOOLS = ("sway", "swaymsg", "waybar", "grim", "dbus-daemon", "dbus-send")
UNPRIVILEGED = 65534

# One output of a fixed size and no X server. Without a wallpaper program the desktop is sway's
# plain grey; nothing but the bar draws on it. The bar is started by the session rather than by a
# `bar` block: sway runs `swaybar_command` as one program name, without arguments of our own.
SWAY_CONFIG = """\
output HEADLESS-1 resolution {width}x{height} position 0 0 scale {scale}
xwayland disable
default_border none
focus_follows_mouse no
"""

# The bar's height in pixels: waybar makes the bar as high as this, whatever its modules need.
BAR_HEIGHT = 30
# A bar of the stock dark look, but opaque and of one colour, so that an icon's pixels can be read
# against it; the tray has no background of its own.
WAYBAR_STYLE = """\
* { font-family: sans-serif; font-size: 13px; border: none; border-radius: 0; min-height: 0; }
window#waybar { background-color: #2b303b; color: #ffffff; }
#tray { padding: 0 10px; }
"""
WAYBAR_CONFIG = {
    "layer": "top",
    "position": "top",
    "height": BAR_HEIGHT,
    "modules-left": [],
    "modules-center": [],
    # The tray's icon size is waybar's default, 16 px: it scales an icon to that height.
    "modules-right": ["tray"],
    "tray": {"spacing": 10},
}


class VirtualPointer:
    """A pointer device for a compositor that has none: a headless sway's seat has no pointer, so
    its clients bind none and sway's own cursor commands reach nobody. This Wayland client creates
    one through zwlr_virtual_pointer_manager_v1 and holds it while its connection is open; the
    clicks themselves go through sway (`seat - cursor ...`).

    The few requests it needs are written on the wire directly: a message is the object id, then
    its size in bytes (high 16 bits) and opcode (low 16 bits), then the arguments, 32-bit words in
    host order, strings length-prefixed with their NUL and padded to a word."""

    MANAGER = "zwlr_virtual_pointer_manager_v1"
    # Object ids this client allocates: 1 is the display itself.
    REGISTRY, SYNC, MANAGER_ID, POINTER, DONE = 2, 3, 4, 5, 6

    def __init__(self, socket_path, timeout=PROMPTLY):
        self._socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._socket.settimeout(timeout)
        # What was read past the last event looked at: the next one may have arrived in part.
        self._buffered = b""
        try:
            self._socket.connect(socket_path)
            # wl_display.get_registry, then wl_display.sync: its callback's `done` comes after
            # every global has been announced.
            self._send(1, 1, struct.pack("=I", self.REGISTRY))
            self._send(1, 0, struct.pack("=I", self.SYNC))
            manager = self._find_global(self.MANAGER)
            if manager is None:
                raise AssertionError(f"the compositor offers no {self.MANAGER}")
            # wl_registry.bind(name, interface, version 1, id), then
            # create_virtual_pointer(seat null: the default seat, id), and a sync whose answer
            # says the compositor has taken both.
            self._send(self.REGISTRY, 0, struct.pack("=I", manager) + self._string(self.MANAGER)
                       + struct.pack("=II", 1, self.MANAGER_ID))
            self._send(self.MANAGER_ID, 0, struct.pack("=II", 0, self.POINTER))
            self._send(1, 0, struct.pack("=I", self.DONE))
            self._events(lambda obj, opcode, body: obj == self.DONE)
        except BaseException:
            self._socket.close()
            raise

    @staticmethod
    def _string(text):
        data = text.encode() + b"\0"
        return struct.pack("=I", len(data)) + data + b"\0" * (-len(data) % 4)

    def _send(self, obj, opcode, arguments=b""):
        self._socket.sendall(struct.pack("=II", obj, (8 + len(arguments)) << 16 | opcode) + arguments)

    def _events(self, until):
        """Reads events until `until(object, opcode, body)` holds; a protocol error raises."""
        while True:
            while len(self._buffered) >= 8:
                obj, word = struct.unpack_from("=II", self._buffered)
                size, opcode = word >> 16, word & 0xFFFF
                if len(self._buffered) < size:
                    break
                body, self._buffered = self._buffered[8:size], self._buffered[size:]
                if obj == 1 and opcode == 0:  # wl_display.error(object, code, message)
                    raise AssertionError(f"the compositor refused the virtual pointer: {body[12:-1]!r}")
                if until(obj, opcode, body):
                    return
            chunk = self._socket.recv(4096)
            if not chunk:
                raise AssertionError("the compositor closed the connection of the virtual pointer")
            self._buffered += chunk

    def _find_global(self, interface):
        found = []

        def note(obj, opcode, body):
            if obj == self.REGISTRY and opcode == 0:  # wl_registry.global(name, interface, version)
                name, length = struct.unpack_from("=II", body)
                if body[8:8 + length - 1].decode() == interface:
                    found.append(name)
            return obj == self.SYNC
        self._events(note)
        return found[0] if found else None

    def close(self):
        self._socket.close()


def require_sway():
    """Fails the run, naming them, without the tools a Wayland session needs."""
    require(*SWAY_TOOLS, *(("setpriv",) if os.geteuid() == 0 else ()))


class Program:
    """A program running in the session: its standard output, a line at a time."""

    def __init__(self, process):
        self.process = process
        self._lines = queue.Queue()
        threading.Thread(target=self._pump, daemon=True).start()

    def _pump(self):
        for text in self.process.stdout:
            self._lines.put(text.rstrip("\n"))
        self._lines.put(None)

    def next_line(self, timeout=PROMPTLY):
        """The next line the program printed; None when it printed none in time or ended."""
        try:
            return self._lines.get(timeout=timeout)
        except queue.Empty:
            return None


class WaylandSession:
    """A Wayland desktop: a headless sway with waybar as its bar, on a private session bus, with a
    program of the test's own running in it and screenshots taken with grim.

    sway refuses to run as root. Under root the whole session (bus, compositor, bar, the program and
    every tool that talks to them) runs as the unprivileged user `nobody` (65534), with a HOME and a
    private XDG_RUNTIME_DIR in a temporary folder of its own; otherwise it runs as the caller. Every
    process of the session is in one process group, ended together by `close`, also when the start
    fails half way.

        with WaylandSession() as session:
            program = session.run([PROGRAM])
            png = session.screenshot()
    """

    def __init__(self, width=800, height=600, scale=1, waybar_config=None, waybar_style=WAYBAR_STYLE):
        self.width, self.height, self.scale = width, height, scale
        self.waybar_config = dict(WAYBAR_CONFIG if waybar_config is None else waybar_config)
        self.waybar_style = waybar_style
        self.folder = None
        self.env = None
        self._group = None
        self._processes = []
        self._pointer = None

    def __enter__(self):
        try:
            self.start()
        except AssertionError as error:
            said = "".join(f"\n{name}:\n{self.log(name)[-1500:]}" for name in ("sway.log", "waybar.log"))
            self.close()
            raise AssertionError(f"{error}; {said}") from None
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    # The user the session runs as, and the prefix that makes a command run as that user.
    @property
    def as_user(self):
        if os.geteuid() != 0:
            return []
        return ["setpriv", f"--reuid={UNPRIVILEGED}", f"--regid={UNPRIVILEGED}", "--clear-groups"]

    def start(self):
        self.folder = tempfile.mkdtemp(prefix="solvane-wayland-")
        home = os.path.join(self.folder, "home")
        runtime = os.path.join(self.folder, "run")
        config = os.path.join(home, ".config")
        os.makedirs(config)
        os.mkdir(runtime, mode=0o700)
        os.chmod(runtime, 0o700)  # whatever the umask took away, and nothing more
        sway_config = os.path.join(self.folder, "sway.conf")
        waybar_config = os.path.join(self.folder, "waybar.json")
        waybar_style = os.path.join(self.folder, "waybar.css")
        with open(waybar_config, "w") as f:
            json.dump(self.waybar_config, f)
        with open(waybar_style, "w") as f:
            f.write(self.waybar_style)
        with open(sway_config, "w") as f:
            f.write(SWAY_CONFIG.format(width=self.width, height=self.height, scale=self.scale))
        if os.geteuid() == 0:
            # mkdtemp's folder is private to root; the session's user must enter it and own its
            # home and runtime folders.
            os.chmod(self.folder, 0o755)
            for root, folders, files in os.walk(self.folder):
                for name in folders + files:
                    os.chown(os.path.join(root, name), UNPRIVILEGED, UNPRIVILEGED)
            os.chown(self.folder, UNPRIVILEGED, UNPRIVILEGED)

        # Only what the session needs: nothing of the caller's display, bus or sessions leaks in.
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "LANG": "C.UTF-8",
            "HOME": home,
            "XDG_CONFIG_HOME": config,
            "XDG_RUNTIME_DIR": runtime,
            "SWAYSOCK": os.path.join(runtime, "sway-ipc.sock"),
            "WLR_BACKENDS": "headless",
            "WLR_RENDERER": "pixman",
            "WLR_LIBINPUT_NO_DEVICES": "1",
            "NO_AT_BRIDGE": "1",
            "GTK_A11Y": "none",
        }
        # The sanitizers' settings of the test run reach the program under test.
        self.env.update({name: value for name, value in os.environ.items() if name.endswith("SAN_OPTIONS")})

        bus_address = os.path.join(runtime, "bus")
        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--nosyslog",
                           f"--address=unix:path={bus_address}", "--print-address=1"], stdout=subprocess.PIPE)
        address = bus.stdout.readline().strip()
        if not address:
            raise AssertionError("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

        self._spawn(["sway", "--config", sway_config], stdout=self._log("sway.log"), stderr=subprocess.STDOUT)
        wait_for(lambda: self._ok(["swaymsg", "-t", "get_outputs"]), "sway to answer on its socket")
        wait_for(self._wayland_socket, "sway's Wayland socket")
        self.env["WAYLAND_DISPLAY"] = self._wayland_socket()
        self._spawn(["waybar", "--config", waybar_config, "--style", waybar_style], stdout=self._log("waybar.log"),
                    stderr=subprocess.STDOUT)
        # waybar's tray is the session's status notifier watcher and host.
        wait_for(lambda: self.has_name(WATCHER), "waybar's tray to own " + WATCHER)

    def _log(self, name):
        return open(os.path.join(self.folder, name), "wb")

    def _spawn(self, argv, env=None, **kwargs):
        # The first process leads a new group; the others join it.
        try:
            process = subprocess.Popen(self.as_user + argv, env=env or self.env, stdin=subprocess.DEVNULL,
                                       process_group=0 if self._group is None else self._group, text=True,
                                       **kwargs)
        finally:
            for stream in (kwargs.get("stdout"), kwargs.get("stderr")):
                if hasattr(stream, "close"):
                    stream.close()  # the child has its own copy
        if self._group is None:
            self._group = process.pid
        self._processes.append(process)
        return process

    def _ok(self, argv):
        return subprocess.run(self.as_user + argv, env=self.env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0

    def _wayland_socket(self):
        # The runtime folder is the session's own: its one Wayland socket is sway's.
        sockets = [path for path in glob.glob(os.path.join(self.env["XDG_RUNTIME_DIR"], "wayland-*"))
                   if not path.endswith(".lock")]
        return os.path.basename(sockets[0]) if sockets else None

    def log(self, name):
        """What a process of the session wrote to its log: sway.log, waybar.log, or the program's."""
        return read_log(self.folder, name)

    def has_name(self, name):
        """Whether `name` has an owner on the session bus."""
        reply = subprocess.run(self.as_user + ["dbus-send", "--session", "--print-reply",
                                               "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                               "org.freedesktop.DBus.NameHasOwner", f"string:{name}"],
                               env=self.env, capture_output=True, text=True)
        return reply.returncode == 0 and "boolean true" in reply.stdout

    def reachable(self, program):
        """`program`, or a copy in the session's folder when the session's user cannot run it where
        it is (a build tree under a folder only its owner may enter). Qt and the system libraries
        are found as for the original."""
        if self._ok(["test", "-x", program]):
            return program
        copy = os.path.join(self.folder, os.path.basename(program))
        shutil.copy2(program, copy)
        if os.geteuid() == 0:
            os.chown(copy, UNPRIVILEGED, UNPRIVILEGED)
        os.chmod(copy, 0o755)
        return copy

    def run(self, argv, env=None):
        """Starts `argv` in the session: Wayland, the session bus, the session's HOME and runtime
        folder, no X display. Its standard error goes to the log named after the program."""
        argv = [self.reachable(argv[0])] + list(argv[1:])
        process = self._spawn(argv, env=dict(self.env, **(env or {})), stdout=subprocess.PIPE,
                              stderr=self._log(os.path.basename(argv[0]) + ".log"))
        return Program(process)

    def output(self, argv):
        """What `argv`, run in the session as its user, prints on standard output; raises when it
        fails."""
        reply = subprocess.run(self.as_user + argv, env=self.env, capture_output=True, text=True)
        if reply.returncode != 0:
            raise AssertionError(f"{' '.join(argv)}: {reply.stderr.strip()}")
        return reply.stdout

    def swaymsg(self, *arguments):
        """Runs a sway command, such as ("seat", "-", "cursor", "set", "10", "20"); raises when
        sway refuses it."""
        reply = subprocess.run(self.as_user + ["swaymsg", "--raw", *arguments], env=self.env, capture_output=True,
                               text=True)
        if reply.returncode != 0:
            raise AssertionError(f"swaymsg {' '.join(arguments)}: {reply.stdout.strip()} {reply.stderr.strip()}")
        return json.loads(reply.stdout) if reply.stdout.strip() else None

    def click(self, x, y, button="button1"):
        """Moves the pointer to (x, y) in the layout's pixels and clicks."""
        if self._pointer is None:
            self._pointer = VirtualPointer(os.path.join(self.env["XDG_RUNTIME_DIR"], self.env["WAYLAND_DISPLAY"]))
            wait_for(lambda: any(seat["capabilities"] & 1 for seat in self.swaymsg("-t", "get_seats")),
                     "the seat to have a pointer")  # wl_seat capability 1
        self.swaymsg("seat", "-", "cursor", "set", str(x), str(y))
        self.swaymsg("seat", "-", "cursor", "press", button)
        self.swaymsg("seat", "-", "cursor", "release", button)

    def screenshot(self):
        """The whole output as PNG data, in the output's pixels."""
        shot = subprocess.run(self.as_user + ["grim", "-t", "png", "-"], env=self.env, capture_output=True)
        if shot.returncode != 0 or not shot.stdout:
            raise AssertionError(f"grim took no screenshot: {shot.stderr.decode(errors='replace').strip()}")
        return shot.stdout

    def close(self):
        if self._pointer is not None:
            self._pointer.close()
            self._pointer = None
        if self._group is not None:
            with contextlib.suppress(ProcessLookupError):
                os.killpg(self._group, signal.SIGTERM)
            for process in self._processes:
                try:
                    process.wait(timeout=PROMPTLY)
                except subprocess.TimeoutExpired:
                    with contextlib.suppress(ProcessLookupError):
                        os.killpg(self._group, signal.SIGKILL)
                    process.wait()
            self._group = None
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)
            self.folder = None
