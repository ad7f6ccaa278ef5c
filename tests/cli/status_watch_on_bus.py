#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""`solvane status --watch` on a private system bus with mock login and time-date services: each
event that moves the day prints exactly one new line, at once, and the others print none.

Run with Debian's /usr/bin/python3, which has python3-dbusmock.
"""

import json
import os
import queue
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest

import dbus
import dbusmock

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop import PROMPTLY, XDesktop  # noqa: E402

SOLVANE = None
LOGIN = "org.freedesktop.login1"
TIME_DATE = "org.freedesktop.timedate1"


class WatchOnSystemBus(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # A bus of the test's own in the system bus's place.
        cls.desktop = XDesktop(prefix="solvane-watch-")
        cls.dbus_con = dbus.bus.BusConnection(cls.desktop.start_bus("DBUS_SYSTEM_BUS_ADDRESS"))

    @classmethod
    def tearDownClass(cls):
        cls.desktop.close()

    def setUp(self):
        self.logind = self.desktop.start_mock("--system", "--template", "logind", name=LOGIN, connection=self.dbus_con)
        self.timedated = self.desktop.start_mock("--system", "--template", "timedated", name=TIME_DATE,
                                                 connection=self.dbus_con)
        self.logind_object = self.dbus_con.get_object(LOGIN, "/org/freedesktop/login1")
        self.timedated_object = self.dbus_con.get_object(TIME_DATE, "/org/freedesktop/timedate1")
        self.login_mock = dbus.Interface(self.logind_object, dbusmock.MOCK_IFACE)
        self.session_path = self.login_mock.AddSession("w1", "seat0", dbus.UInt32(os.getuid()), "tester", False)
        self.home = tempfile.TemporaryDirectory()
        self.addCleanup(self.home.cleanup)
        self.addCleanup(self.stop_mocks)

    def stop_mocks(self):
        for process in (self.logind, self.timedated):
            process.terminate()
            process.wait()

    def start_watch(self, options=()):
        env = dict(self.desktop.env, HOME=self.home.name, XDG_CONFIG_HOME=self.home.name, TZ="UTC", XDG_SESSION_ID="w1")
        process = subprocess.Popen([SOLVANE, "status", "--watch", "--format", "json", *options], env=env,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        lines = queue.Queue()

        def pump():
            for line in process.stdout:
                lines.put(line)
            lines.put(None)

        threading.Thread(target=pump, daemon=True).start()
        return process, lines

    def next_line(self, lines):
        try:
            line = lines.get(timeout=PROMPTLY)
        except queue.Empty:
            self.fail(f"no line within {PROMPTLY} s")
        self.assertIsNotNone(line, "solvane exited")
        return json.loads(line)

    def listening(self, process):
        """Whether the watch has subscribed to all three services' signals: its connection to the
        system bus holds a match rule for each (the session's is added only once the login manager
        has named the session, after the other two). The watch connects to the bus after its first
        line, without waiting, so a signal sent before then has nobody to reach."""
        daemon = self.dbus_con.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus")
        bus = dbus.Interface(daemon, "org.freedesktop.DBus")
        stats = dbus.Interface(daemon, "org.freedesktop.DBus.Debug.Stats")
        wanted = ("member='PrepareForSleep'", f"path='{self.session_path}'", "path='/org/freedesktop/timedate1'")
        for name, rules in stats.GetAllMatchRules().items():
            try:
                if not name.startswith(":") or bus.GetConnectionUnixProcessID(name) != process.pid:
                    continue
            except dbus.exceptions.DBusException:
                continue
            return all(any(part in str(rule) for rule in rules) for part in wanted)
        return False

    def session_active(self, active):
        session = self.dbus_con.get_object("org.freedesktop.login1", self.session_path)
        dbus.Interface(session, dbusmock.MOCK_IFACE).UpdateProperties(
            "org.freedesktop.login1.Session", {"Active": dbus.Boolean(active)})

    def prepare_for_sleep(self, sleeping):
        self.login_mock.EmitSignal("org.freedesktop.login1.Manager", "PrepareForSleep", "b", [dbus.Boolean(sleeping)])

    def test_each_event_prints_one_line(self):
        self.check_events(())

    def test_with_a_week_each_event_prints_one_line_of_it(self):
        self.check_events(("--span", "week", "--week-start", "Mon"), {"span": "week", "state": "during"})

    def test_with_a_window_each_event_prints_one_line_of_it(self):
        self.check_events(("--window", "00:00-24:00", "--days", "Mon-Sun"), {"span": "window", "state": "during"})

    def check_events(self, options, members=None):
        process, lines = self.start_watch(options)
        first = self.next_line(lines)
        self.assertEqual(first["zone"], "UTC")
        for key, value in (members or {}).items():
            self.assertEqual(first[key], value)
        if members is None:
            self.assertNotIn("span", first)
        # Start just after a refresh with time to spare, so that no whole minute or percent falls
        # inside the test and every line below is an event's.
        while first["nextUpdateIn"] < 8.0:
            first = self.next_line(lines)
        deadline = time.monotonic() + PROMPTLY
        while not self.listening(process):
            self.assertLess(time.monotonic(), deadline, "the watch never subscribed to the system bus")
            time.sleep(0.02)

        # Going to sleep, another session, and the time-date service's other properties: nothing.
        self.prepare_for_sleep(True)
        self.session_active(False)
        # Waking, our session becoming active again, a new system time zone: a line each.
        events = [
            lambda: self.prepare_for_sleep(False),
            lambda: self.session_active(True),
            lambda: dbus.Interface(self.timedated_object, "org.freedesktop.timedate1").SetTimezone(
                "Asia/Tokyo", False),
        ]
        for event in events:
            event()
            line = self.next_line(lines)
            self.assertEqual(line["start"], first["start"])
            self.assertEqual(line.get("span"), first.get("span"))

        # The process ends on SIGTERM after what it had queued: a duplicate line would show here.
        process.send_signal(signal.SIGTERM)
        self.assertEqual(process.wait(timeout=PROMPTLY), 0)
        rest = []
        while (line := lines.get(timeout=PROMPTLY)) is not None:
            rest.append(line)
        self.assertEqual(rest, [])
        self.assertEqual(process.stderr.read(), "")
        process.stdout.close()
        process.stderr.close()


if __name__ == "__main__":
    SOLVANE = sys.argv.pop(1)
    unittest.main(verbosity=2)
