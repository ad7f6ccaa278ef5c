#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""D-Bus activation as a launcher does it for a DBusActivatable desktop entry: with the service file
in a private session bus's service folder, org.freedesktop.Application.Activate on the application
id makes the bus start Solvane, which takes the name and opens its popover; once that is closed,
a second activation reaches the same process and opens the popover again.

  dbus_activation.py SERVICE_FILE PANEL_PROGRAM

SERVICE_FILE is the build tree's copy of the service file, whose Exec is the build's front end;
PANEL_PROGRAM the program the front end becomes. Runs on a virtual X server without a window
manager. Every wait polls the real state with a deadline. Exits 77 when a tool is missing.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from panel_screen import wait_for  # noqa: E402
from virtual_x import start_xvfb  # noqa: E402

SKIP = 77
PROMPTLY = 15.0
APP_ID = "org.solvane.Solvane"
APP_PATH = "/org/solvane/Solvane"
APPLICATION = "org.freedesktop.Application"

BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={runtime}</listen>
  <servicedir>{services}</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


class Activation(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.home = tempfile.mkdtemp(prefix="solvane-activation-")
        cls.children = []
        try:
            cls.start()
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def start(cls):
        runtime = os.path.join(cls.home, "run")
        services = os.path.join(cls.home, "services")
        os.makedirs(runtime, mode=0o700)
        os.makedirs(services)
        shutil.copy(SERVICE_FILE, os.path.join(services, APP_ID + ".service"))
        config = os.path.join(cls.home, "bus.conf")
        with open(config, "w", encoding="utf-8") as file:
            file.write(BUS_CONFIG.format(runtime=escape(runtime), services=escape(services)))

        # What the bus daemon has, the programs it starts have.
        cls.env = dict(os.environ, HOME=cls.home, XDG_CONFIG_HOME=os.path.join(cls.home, ".config"),
                       XDG_RUNTIME_DIR=runtime, NO_AT_BRIDGE="1")
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS", "XDG_ACTIVATION_TOKEN",
                     "DESKTOP_STARTUP_ID"):
            cls.env.pop(name, None)
        server, cls.env["DISPLAY"] = start_xvfb(800, 600, cls.env)
        cls.children.append(server)
        daemon = subprocess.Popen(["dbus-daemon", f"--config-file={config}", "--nofork", "--print-address"],
                                  env=cls.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        cls.children.append(daemon)
        cls.env["DBUS_SESSION_BUS_ADDRESS"] = daemon.stdout.readline().decode().strip()
        daemon.stdout.close()
        cls.bus = dbus.bus.BusConnection(cls.env["DBUS_SESSION_BUS_ADDRESS"])

    @classmethod
    def tearDownClass(cls):
        pid = getattr(cls, "pid", None)
        if pid is not None:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for child in reversed(cls.children):
            child.terminate()
        for child in cls.children:
            try:
                child.wait(5)
            except subprocess.TimeoutExpired:
                child.kill()
        shutil.rmtree(cls.home, ignore_errors=True)

    def activate(self):
        application = self.bus.get_object(APP_ID, APP_PATH)
        application.Activate(dbus.Dictionary({}, signature="sv"), dbus_interface=APPLICATION, timeout=2 * PROMPTLY)

    def owner_pid(self):
        daemon = self.bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus")
        return int(daemon.GetConnectionUnixProcessID(APP_ID, dbus_interface="org.freedesktop.DBus"))

    def x(self, *command):
        return subprocess.run(command, env=self.env, capture_output=True, text=True).stdout.strip()

    def popover(self, pid):
        found = self.x("xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "^Solvane$").split()
        return found[0] if found else None

    def test_activation_starts_solvane_and_opens_the_popover(self):
        self.assertFalse(self.bus.name_has_owner(APP_ID), "nothing runs before the activation")
        # The call returns once the started instance has taken the activation.
        self.activate()
        pid = self.owner_pid()
        type(self).pid = pid
        # The front end the service file names became the panel application: one process.
        self.assertEqual(os.path.realpath(f"/proc/{pid}/exe"), os.path.realpath(PANEL_PROGRAM))
        window = wait_for(lambda: self.popover(pid), "the activation to open the popover")

        wait_for(lambda: self.x("xdotool", "getwindowfocus") == window, "the popover to have the keyboard")
        self.x("xdotool", "key", "Escape")
        wait_for(lambda: self.popover(pid) is None, "Escape to close the popover")

        self.activate()
        wait_for(lambda: self.popover(pid), "the second activation to open the popover")
        self.assertEqual(self.owner_pid(), pid, "the second activation reaches the running instance")


if __name__ == "__main__":
    SERVICE_FILE, PANEL_PROGRAM = sys.argv.pop(1), sys.argv.pop(1)
    for tool in ("Xvfb", "xdpyinfo", "dbus-daemon", "xdotool"):
        if shutil.which(tool) is None:
            print(f"skipped: {tool} is not installed")
            sys.exit(SKIP)
    try:
        import dbus
    except ImportError:
        print("skipped: python3-dbus is not installed")
        sys.exit(SKIP)
    unittest.main(verbosity=2)
