#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""D-Bus activation as a launcher does it for a DBusActivatable desktop entry: with the service file
in a private session bus's service folder, org.freedesktop.Application.Activate on the application
id makes the bus start Solvane, which takes the name and opens its popover; once that is closed,
a second activation reaches the same process and opens the popover again.

The same again with a service file written, by the build's own script, for the front end at a path
that holds a space and characters the daemon's reading of Exec treats specially, as a prefix or a
build folder may.

  dbus_activation.py SERVICE_FILE PANEL_PROGRAM FRONT_END CMAKE SERVICE_SCRIPT

SERVICE_FILE is the build tree's copy of the service file, whose Exec is the build's front end
FRONT_END; PANEL_PROGRAM the program the front end becomes; SERVICE_SCRIPT the script that writes service
files (run with CMAKE), its template beside it. Runs on a virtual X server without a window
manager. Every wait polls the real state with a deadline. A missing tool fails the test, named.
"""

import os
import shutil
import signal
import subprocess
import sys
import unittest
from xml.sax.saxutils import escape

import dbus

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop import PROMPTLY, XDesktop, require, wait_for  # noqa: E402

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


class ActivatingDesktop(XDesktop):
    """Xvfb without a window manager, and a session bus that starts Solvane from its service file.
    What the bus daemon has, the programs it starts have."""

    def start(self):
        services = os.path.join(self.home, "services")
        os.makedirs(services)
        self.write_service_file(os.path.join(services, APP_ID + ".service"))
        config = os.path.join(self.home, "bus.conf")
        with open(config, "w", encoding="utf-8") as file:
            file.write(BUS_CONFIG.format(runtime=escape(self.env["XDG_RUNTIME_DIR"]), services=escape(services)))
        self.start_xvfb(800, 600)
        self.start_bus(config=config)

    def write_service_file(self, path):
        shutil.copy(SERVICE_FILE, path)


class SpacedDesktop(ActivatingDesktop):
    """The same, the bus starting the front end through a link in a folder whose name holds spaces,
    quotes, a dollar sign, backquotes, a backslash and a percent sign, named in a service file that
    the build's script writes."""

    def write_service_file(self, path):
        folder = os.path.join(self.home, "my \"apps\" $HOME `id` \\ 100%")
        os.makedirs(folder)
        os.symlink(FRONT_END, os.path.join(folder, "solvane"))
        subprocess.run([CMAKE, f"-DTEMPLATE={os.path.join(os.path.dirname(SERVICE_SCRIPT), APP_ID + '.service.in')}",
                        f"-DOUTPUT={path}", f"-DAPP_ID={APP_ID}", f"-DPROGRAM={os.path.join(folder, 'solvane')}",
                        "-P", SERVICE_SCRIPT], check=True)


class Activation(unittest.TestCase):
    DESKTOP = ActivatingDesktop

    @classmethod
    def setUpClass(cls):
        require("Xvfb", "xdpyinfo", "dbus-daemon", "xdotool")
        cls.desktop = cls.DESKTOP(prefix="solvane-activation-")
        cls.env, cls.bus = cls.desktop.env, cls.desktop.bus

    @classmethod
    def tearDownClass(cls):
        pid = getattr(cls, "pid", None)
        if pid is not None:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        cls.desktop.close()

    def activate(self):
        application = self.bus.get_object(APP_ID, APP_PATH)
        application.Activate(dbus.Dictionary({}, signature="sv"), dbus_interface=APPLICATION, timeout=2 * PROMPTLY)

    def owner_pid(self):
        return self.desktop.owner_pid(APP_ID)

    def x(self, *command):
        return self.desktop.run(command).strip()

    def popover(self, pid):
        return self.desktop.find_window("--pid", str(pid), "--name", "^Solvane$")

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


class ActivationThroughASpacedPath(Activation):
    DESKTOP = SpacedDesktop


if __name__ == "__main__":
    SERVICE_FILE, PANEL_PROGRAM, FRONT_END, CMAKE, SERVICE_SCRIPT = (sys.argv.pop(1) for _ in range(5))
    unittest.main(verbosity=2)
