#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""A launch of the front end `solvane` without arguments while an instance runs: it hands over to
that instance itself, on the session bus or over the socket, and ends with 0; where no instance
answers it goes on to the panel application, as before. The instance is the probe that claims the
single instance as the application does; the front end runs alone in a folder of its own, so that
going on shows as its one line about the missing panel application and status 127.

  front_end_hand_over.py SOLVANE INSTANCE_PROBE
"""

import os
import shutil
import socket
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from buses import Daemon, Silent  # noqa: E402
from desktop import PROMPTLY, wait_for  # noqa: E402

SOLVANE = None
PROBE = None
APP_ID = "org.solvane.Solvane"
WENT_ON = "solvane: solvane-panel is missing"


class HandOver(unittest.TestCase):
    def setUp(self):
        self.case = tempfile.mkdtemp(prefix="solvane-hand-over-")
        self.addCleanup(shutil.rmtree, self.case, ignore_errors=True)
        runtime = os.path.join(self.case, "run")
        os.makedirs(runtime, mode=0o700)
        # The front end alone: the panel application it would go on to is missing.
        self.program = os.path.join(self.case, "solvane")
        shutil.copy2(SOLVANE, self.program)
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ("DBUS_SESSION_BUS_ADDRESS", "XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID", "TMPDIR")}
        self.env.update(XDG_RUNTIME_DIR=runtime, HOME=self.case,
                        DBUS_SESSION_BUS_ADDRESS="unix:path=" + os.path.join(self.case, "no-bus"))

    def bus(self):
        daemon = Daemon(os.path.join(self.case, "bus"))
        self.addCleanup(daemon.close)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = daemon.address
        return daemon

    def instance(self):
        """The probe as the running instance: its process, once it says it is the primary."""
        probe = subprocess.Popen([PROBE], env=self.env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                 stderr=subprocess.DEVNULL, text=True)

        def end():
            probe.stdin.close()
            probe.wait(timeout=PROMPTLY)
            probe.stdout.close()
        self.addCleanup(end)
        self.assertEqual(probe.stdout.readline(), "primary\n")
        return probe

    def launch(self, **variables):
        result = subprocess.run([self.program], env=dict(self.env, **variables), capture_output=True, text=True,
                                timeout=PROMPTLY)
        return result.returncode, result.stderr

    def assert_handed(self, probe, token, **variables):
        self.assertEqual(self.launch(**variables), (0, ""))
        self.assertEqual(probe.stdout.readline(), f"activated:{token}\n")

    def assert_went_on(self, **variables):
        status, err = self.launch(**variables)
        self.assertEqual(status, 127, err)
        self.assertTrue(err.startswith(WENT_ON), err)

    def test_hands_over_with_its_tokens(self):
        # The activation token before the startup id, as the instance's own launches give them.
        cases = [({}, ""), ({"XDG_ACTIVATION_TOKEN": "wayland-1"}, "wayland-1"),
                 ({"DESKTOP_STARTUP_ID": "x11-2"}, "x11-2"),
                 ({"XDG_ACTIVATION_TOKEN": "wayland-3", "DESKTOP_STARTUP_ID": "x11-3"}, "wayland-3")]
        for transport in ("bus", "socket"):
            with self.subTest(transport=transport):
                if transport == "bus":
                    self.bus()
                probe = self.instance()
                for variables, token in cases:
                    with self.subTest(variables=variables):
                        self.assert_handed(probe, token, **variables)
                if transport == "socket":
                    # A token that would end the line early is left out; the launch still counts.
                    self.assert_handed(probe, "", XDG_ACTIVATION_TOKEN="two\nlines")
                self.doCleanups()
                self.setUp()

    def test_goes_on_where_no_instance_runs(self):
        with self.subTest("a bus without the instance"):
            self.bus()
            self.assert_went_on()
        self.doCleanups()
        self.setUp()
        with self.subTest("no bus, no lock"):
            self.assert_went_on()
        self.doCleanups()
        self.setUp()
        with self.subTest("no bus, no runtime folder: the temporary one, not made"):
            temp = os.path.join(self.case, "temp")
            os.makedirs(temp, mode=0o700)
            self.assert_went_on(XDG_RUNTIME_DIR="", TMPDIR=temp)
            self.assertEqual(os.listdir(temp), [])

    def test_a_stale_socket_is_left_to_the_next_instance(self):
        # What an instance that ended by a crash leaves: the lock file, free, and a socket file
        # that nobody listens on.
        runtime = self.env["XDG_RUNTIME_DIR"]
        open(os.path.join(runtime, APP_ID + ".lock"), "w").close()
        stale = socket.socket(socket.AF_UNIX)
        stale.bind(os.path.join(runtime, APP_ID + ".socket"))
        stale.close()
        self.assert_went_on()
        self.assertEqual(sorted(os.listdir(runtime)), [APP_ID + ".lock", APP_ID + ".socket"])

    def test_a_bus_that_never_answers(self):
        for kind in ("silent", "stopped"):
            for instance in (False, True):
                with self.subTest(bus=kind, instance_on_the_socket=instance):
                    if instance:
                        # An instance that found no bus when it started listens on the socket.
                        probe = self.instance()
                    if kind == "silent":
                        peer = Silent(os.path.join(self.case, "silent-bus"))
                    else:
                        peer = Daemon(os.path.join(self.case, "stopped-bus"))
                        peer.stop()
                    self.addCleanup(peer.close)
                    self.env["DBUS_SESSION_BUS_ADDRESS"] = peer.address
                    if instance:
                        self.assert_handed(probe, "t", XDG_ACTIVATION_TOKEN="t")
                    else:
                        self.assert_went_on()
                    self.doCleanups()
                    self.setUp()

    def test_an_instance_that_ended(self):
        # Its name went with it: the next launch is a first one.
        self.bus()
        probe = self.instance()
        probe.stdin.close()
        wait_for(lambda: probe.poll() is not None, "the probe to end")
        self.assert_went_on()


if __name__ == "__main__":
    PROBE = os.path.abspath(sys.argv.pop(2))
    SOLVANE = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
