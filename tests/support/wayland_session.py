# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT

"""A Wayland desktop for the end-to-end tests: a headless sway with waybar as its bar, on a private
session bus, with a program of the test's own running in it and screenshots taken with grim.

sway refuses to run as root. Under root the whole session (bus, compositor, bar, the program and
every tool that talks to them) runs as the unprivileged user `nobody` (65534), with a HOME and a
private XDG_RUNTIME_DIR in a temporary folder of its own; otherwise it runs as the caller. Every
process of the session is in one process group, ended together by `close`, also when the start
fails half way.

    with WaylandSession() as session:
        program = session.run(["/path/to/program"])
        png = session.screenshot()
"""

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
import tempfile
import threading

from panel_screen import PROMPTLY, wait_for

# The tools a session needs, for a caller that skips its test without them.
TOOLS = ("sway", "swaymsg", "waybar", "grim", "dbus-daemon", "dbus-send")
UNPRIVILEGED = 65534
WATCHER = "org.kde.StatusNotifierWatcher"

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


def missing_tools():
    tools = TOOLS + (("setpriv",) if os.geteuid() == 0 else ())
    return [tool for tool in tools if shutil.which(tool) is None]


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
        try:
            with open(os.path.join(self.folder, name), errors="replace") as f:
                return f.read()
        except OSError:
            return ""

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
