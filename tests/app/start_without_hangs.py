#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""Solvane never hangs on the world outside it: a system or session bus whose daemon is stopped or
whose socket never answers, a FIFO or /dev/zero in place of a file it reads, closed standard
descriptors, a first line that cannot be written, a display with no server behind it. Each run is a
child process with a time limit: it ends with exit 0 or 1 as it should, and SIGTERM is answered
within a second, also once a bus daemon stops under the running application.

  start_without_hangs.py SOLVANE

The application runs on a virtual X server (Xvfb) with a private session bus and a mock status
notifier watcher (python3-dbusmock); every wait polls real state with a deadline. A missing tool
fails the run, named.
"""

import contextlib
import os
import resource
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest

import dbus
import dbusmock

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from buses import Daemon, Silent  # noqa: E402
from desktop import require, start_xvfb  # noqa: E402

SOLVANE = None
# Seconds. How long a start or a first line may take on a loaded machine: it only bounds a failure,
# and stays below QtDBus's 25 s wait on a bus that does not answer.
PROMPTLY = 15.0
# Seconds from SIGTERM to the end of the process.
TERMINATION = 1.0
# Connections a client holds open to the instance's socket, against a descriptor limit of the
# application's of DESCRIPTORS.
FLOOD = 600
DESCRIPTORS = 256
# Seconds the application's processor time is measured over under the flood, and the most of it it
# may take: a spinning event loop takes all of it.
FLOOD_WINDOW = 2.0
FLOOD_CPU = 0.25
APP_ID = "org.solvane.Solvane"
WATCHER = "org.kde.StatusNotifierWatcher"
LOGIN = "org.freedesktop.login1"
LOGIN_PATH = "/org/freedesktop/login1"


def wait_for(predicate, what, timeout=PROMPTLY, process=None):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if predicate():
            return
        if process is not None and process.poll() is not None:
            raise AssertionError(f"solvane exited with {process.returncode} while waiting for {what}")
        time.sleep(0.05)
    raise AssertionError(f"no {what} within {timeout} s")


def cpu_seconds(pid):
    """The processor time a process has taken so far, in its own threads and the kernel's for it."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    # utime and stime, the 14th and 15th fields, in clock ticks.
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def settled_cpu_seconds(pid, process):
    """The processor time of a process once it has stopped taking any for a while (its start done)."""
    deadline = time.monotonic() + PROMPTLY
    last = cpu_seconds(pid)
    while time.monotonic() < deadline:
        time.sleep(0.25)
        if process.poll() is not None:
            raise AssertionError(f"solvane exited with {process.returncode}")
        now = cpu_seconds(pid)
        if now - last < 0.02:
            return now
        last = now
    raise AssertionError(f"solvane kept busy for {PROMPTLY} s")


def terminate(test, process):
    """Sends SIGTERM and checks that the process exits 0 within TERMINATION seconds."""
    process.send_signal(signal.SIGTERM)
    try:
        status = process.wait(timeout=TERMINATION)
    except subprocess.TimeoutExpired:
        if shutil.which("gdb"):
            # Where it waits, for the failure's report.
            subprocess.run(["gdb", "-p", str(process.pid), "-batch", "-ex", "thread apply all bt 20"],
                           stdout=sys.stderr, stderr=subprocess.DEVNULL, timeout=PROMPTLY)
        process.kill()
        process.wait()
        test.fail(f"SIGTERM not answered within {TERMINATION} s")
    test.assertEqual(status, 0)


def start_watcher(address, env):
    """A mock status notifier watcher on the bus at `address`: its process and its mock interface."""
    process = subprocess.Popen([sys.executable, "-m", "dbusmock", WATCHER, "/StatusNotifierWatcher", WATCHER],
                               env=dict(env, DBUS_SESSION_BUS_ADDRESS=address), stdout=subprocess.DEVNULL)
    bus = dbus.bus.BusConnection(address)
    wait_for(lambda: bus.name_has_owner(WATCHER), "mock watcher")
    mock = dbus.Interface(bus.get_object(WATCHER, "/StatusNotifierWatcher"), dbusmock.MOCK_IFACE)
    mock.AddMethod(WATCHER, "RegisterStatusNotifierItem", "s", "", "")
    mock.AddProperty(WATCHER, "IsStatusNotifierHostRegistered", dbus.Boolean(True))
    mock.AddProperty(WATCHER, "ProtocolVersion", dbus.Int32(0))
    return process, mock


class WithoutHangs(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.home = tempfile.mkdtemp(prefix="solvane-hangs-")
        cls.children = []
        base = {k: v for k, v in os.environ.items()
                if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS",
                             "XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID", "DBUS_SYSTEM_BUS_ADDRESS")}
        cls.xvfb, cls.display = start_xvfb(640, 480, base)
        cls.session = Daemon(os.path.join(cls.home, "session-bus"))
        cls.bus = dbus.bus.BusConnection(cls.session.address)
        # A watcher, so that the item shows by registering with it.
        cls.watcher, cls.mock = start_watcher(cls.session.address, base)
        cls.base = dict(base, DISPLAY=cls.display, DBUS_SESSION_BUS_ADDRESS=cls.session.address,
                        DBUS_SYSTEM_BUS_ADDRESS="unix:path=" + os.path.join(cls.home, "no-system-bus"),
                        NO_AT_BRIDGE="1", TZ="UTC")

    @classmethod
    def tearDownClass(cls):
        cls.watcher.terminate()
        cls.watcher.wait()
        cls.session.close()
        cls.xvfb.terminate()
        cls.xvfb.wait()
        shutil.rmtree(cls.home, ignore_errors=True)

    def setUp(self):
        self.case = tempfile.mkdtemp(dir=self.home)
        runtime = os.path.join(self.case, "run")
        os.makedirs(runtime, mode=0o700)
        os.makedirs(os.path.join(self.case, "config"))
        self.env = dict(self.base, HOME=self.case, XDG_CONFIG_HOME=os.path.join(self.case, "config"),
                        XDG_RUNTIME_DIR=runtime)
        self.mock.ClearCalls()
        self.cleanups = []

    def tearDown(self):
        for cleanup in reversed(self.cleanups):
            cleanup()
        self.cleanups = []

    @contextlib.contextmanager
    def fresh_case(self):
        """A case of its own inside a test, cleaned up however it ends."""
        self.tearDown()
        self.setUp()
        try:
            yield
        finally:
            self.tearDown()

    def peer(self, kind):
        """A system or session bus peer of `kind` in this case's folder: its address."""
        path = os.path.join(self.case, kind + "-bus")
        peer = Silent(path) if kind == "silent" else Daemon(path)
        if kind == "stopped":
            peer.stop()
        self.cleanups.append(peer.close)
        return peer.address

    def start_app(self, **popen):
        process = subprocess.Popen([SOLVANE], env=self.env, stdout=popen.pop("stdout", subprocess.DEVNULL),
                                   stderr=popen.pop("stderr", subprocess.PIPE), **popen)
        self.cleanups.append(lambda: process.stderr and process.stderr.close())
        self.cleanups.append(lambda: process.poll() is None and (process.kill(), process.wait()))
        return process

    def item_shown(self):
        return self.bus.name_has_owner(APP_ID) and len(self.mock.GetMethodCalls("RegisterStatusNotifierItem")) > 0

    def popover_shown(self, app):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(app.pid), "--name", "^Solvane$"],
                               env=self.env, capture_output=True, text=True)
        return found.returncode == 0 and found.stdout.strip() != ""

    # The application.

    def test_app_starts_and_ends_whatever_the_system_bus(self):
        for kind in ("silent", "stopped"):
            with self.fresh_case(), self.subTest(system_bus=kind):
                self.env["DBUS_SYSTEM_BUS_ADDRESS"] = self.peer(kind)
                app = self.start_app()
                wait_for(self.item_shown, "item on the session bus", process=app)
                # A second launch hands over to the first and ends; it does not start another copy.
                second = subprocess.run([SOLVANE], env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, timeout=PROMPTLY)
                self.assertEqual(second.returncode, 0, second.stderr)
                # Handed over: the first one's popover opens, and the process still ends cleanly
                # with it open.
                wait_for(lambda: self.popover_shown(app), "the second launch to open the first one's popover",
                         process=app)
                self.assertIsNone(app.poll())
                terminate(self, app)

    def test_app_without_an_answering_session_bus(self):
        for kind in ("silent", "stopped"):
            with self.fresh_case(), self.subTest(session_bus=kind):
                self.env["DBUS_SESSION_BUS_ADDRESS"] = self.peer(kind)
                app = self.start_app()
                # Without the bus, the single instance is a socket in the runtime folder.
                socket_path = os.path.join(self.env["XDG_RUNTIME_DIR"], APP_ID + ".socket")
                wait_for(lambda: os.path.exists(socket_path), "the instance's socket", process=app)
                terminate(self, app)

    def test_app_under_a_flood_of_idle_connections(self):
        # No session bus, few descriptors, and a client of the same user that opens and holds far
        # more connections to the instance's socket than that without writing a thing: the
        # application neither spins nor runs out of descriptors, and a real second launch is still
        # handed over to it.
        self.env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + os.path.join(self.case, "no-session-bus")
        said = os.path.join(self.case, "stderr")
        with open(said, "wb") as stderr:
            app = self.start_app(stderr=stderr, preexec_fn=lambda: resource.setrlimit(
                resource.RLIMIT_NOFILE, (DESCRIPTORS, DESCRIPTORS)))
        # Its start is over once it has given up waiting for a panel and opened its popover.
        def noted():
            with open(said) as lines:
                return "No panel item" in lines.read()
        wait_for(lambda: noted() and self.popover_shown(app), "the note of no panel", process=app)
        socket_path = os.path.join(self.env["XDG_RUNTIME_DIR"], APP_ID + ".socket")
        soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
        resource.setrlimit(resource.RLIMIT_NOFILE, (max(soft, min(hard, 4 * FLOOD)), hard))
        flood = []
        self.cleanups.append(lambda: [client.close() for client in flood])
        before = settled_cpu_seconds(app.pid, app)
        for _ in range(FLOOD):
            client = socket.socket(socket.AF_UNIX)
            client.connect(socket_path)
            flood.append(client)
        time.sleep(FLOOD_WINDOW)
        self.assertLess(cpu_seconds(app.pid) - before, FLOOD_CPU, "busy under the flood")
        self.assertLess(len(os.listdir(f"/proc/{app.pid}/fd")), DESCRIPTORS)
        second = subprocess.run([SOLVANE], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                text=True, timeout=PROMPTLY)
        self.assertEqual(second.returncode, 0, second.stderr)
        self.assertEqual(second.stderr, "")
        self.assertIsNone(app.poll())
        terminate(self, app)

    def test_app_ends_when_its_buses_stop_under_it(self):
        for stopped in ("session", "system"):
            with self.fresh_case(), self.subTest(stopped=stopped):
                session = Daemon(os.path.join(self.case, "session-bus"))
                system = Daemon(os.path.join(self.case, "system-bus"))
                self.cleanups += [session.close, system.close]
                self.env["DBUS_SESSION_BUS_ADDRESS"] = session.address
                self.env["DBUS_SYSTEM_BUS_ADDRESS"] = system.address
                watcher, watcher_mock = start_watcher(session.address, self.base)
                logind = subprocess.Popen([sys.executable, "-m", "dbusmock", "--system", LOGIN, LOGIN_PATH,
                                           LOGIN + ".Manager"],
                                          env=dict(self.base, DBUS_SYSTEM_BUS_ADDRESS=system.address),
                                          stdout=subprocess.DEVNULL)
                self.cleanups += [lambda: (watcher.terminate(), watcher.wait()),
                                  lambda: (logind.terminate(), logind.wait())]
                system_bus = dbus.bus.BusConnection(system.address)
                wait_for(lambda: system_bus.name_has_owner(LOGIN), "mock login manager")
                login_mock = dbus.Interface(system_bus.get_object(LOGIN, LOGIN_PATH), dbusmock.MOCK_IFACE)
                # A call that the mock logs, unlike those of its login manager template.
                login_mock.AddMethod(LOGIN + ".Manager", "GetSessionByPID", "u", "o",
                                     f"ret = '{LOGIN_PATH}/session/none'")
                app = self.start_app()
                # Started through and through: the item registered, the session looked up.
                wait_for(lambda: len(watcher_mock.GetMethodCalls("RegisterStatusNotifierItem")) > 0
                         and len(login_mock.GetMethodCalls("GetSessionByPID")) > 0, "the item and the session",
                         process=app)
                system_bus.close()
                (session if stopped == "session" else system).stop()
                terminate(self, app)

    def test_app_with_kdeglobals_not_a_file(self):
        for kind in ("fifo", "/dev/zero"):
            with self.fresh_case(), self.subTest(kdeglobals=kind):
                path = os.path.join(self.env["XDG_CONFIG_HOME"], "kdeglobals")
                if kind == "fifo":
                    os.mkfifo(path)
                else:
                    os.symlink(kind, path)
                app = self.start_app()
                wait_for(self.item_shown, "item on the session bus", process=app)
                terminate(self, app)

    def test_app_with_closed_standard_descriptors(self):
        # With 2>&- the X connection became descriptor 2, and Qt's warnings went into it.
        app = self.start_app(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                             preexec_fn=lambda: [os.close(fd) for fd in (0, 1, 2)])
        wait_for(self.item_shown, "item on the session bus", process=app)
        for fd in (0, 1, 2):
            self.assertEqual(os.readlink(f"/proc/{app.pid}/fd/{fd}"), "/dev/null")
        terminate(self, app)

    def test_app_without_a_display_server(self):
        cases = {"no X server": {"DISPLAY": ":89"}, "unparsable": {"DISPLAY": "::::"},
                 "no compositor": {"WAYLAND_DISPLAY": "wayland-89"},
                 # The server answers, but has one screen.
                 "a screen the server has not": {"DISPLAY": self.display + ".5"}}
        for name, variables in cases.items():
            with self.fresh_case(), self.subTest(name):
                env = dict(self.env, **variables)
                if "WAYLAND_DISPLAY" in variables:
                    env.pop("DISPLAY")
                result = subprocess.run([SOLVANE], env=env, capture_output=True, text=True, timeout=PROMPTLY)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertTrue(result.stderr.startswith("solvane: no graphical session"), result.stderr)
                self.assertEqual(result.stderr.count("\n"), 1, result.stderr)

    def test_app_on_a_stopped_x_server(self):
        server, display = start_xvfb(320, 240, self.env)
        # An X server that takes connections and never finishes their set-up.
        server.send_signal(signal.SIGSTOP)
        try:
            result = subprocess.run([SOLVANE], env=dict(self.env, DISPLAY=display), capture_output=True,
                                    text=True, timeout=PROMPTLY)
        finally:
            server.send_signal(signal.SIGCONT)
            server.terminate()
            server.wait()
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertTrue(result.stderr.startswith("solvane: no graphical session"), result.stderr)

    # The watch on the command line.

    def start_watch(self, **popen):
        process = subprocess.Popen([SOLVANE, "status", "--watch"], env=self.env,
                                   stdout=popen.pop("stdout", subprocess.PIPE), stderr=subprocess.PIPE, **popen)
        self.cleanups.append(lambda: process.poll() is None and (process.kill(), process.wait()))
        self.cleanups.append(process.stderr.close)
        if process.stdout:
            self.cleanups.append(process.stdout.close)
        return process

    def first_line(self, process):
        deadline = time.monotonic() + PROMPTLY
        os.set_blocking(process.stdout.fileno(), False)
        line = b""
        while not line.endswith(b"\n"):
            self.assertLess(time.monotonic(), deadline, "no first line in time")
            self.assertIsNone(process.poll(), "solvane exited")
            chunk = process.stdout.read()
            line += chunk or b""
            if not chunk:
                time.sleep(0.02)
        return line.decode()

    def test_watch_whatever_the_system_bus(self):
        for kind in ("silent", "stopped"):
            with self.fresh_case(), self.subTest(system_bus=kind):
                self.env["DBUS_SYSTEM_BUS_ADDRESS"] = self.peer(kind)
                watch = self.start_watch()
                self.assertIn("% of today", self.first_line(watch))
                terminate(self, watch)

    def test_watch_whose_first_line_cannot_be_written(self):
        def ignore_sigpipe():
            signal.signal(signal.SIGPIPE, signal.SIG_IGN)

        read, write = os.pipe()
        os.close(read)
        full = open("/dev/full", "wb")
        cases = {">/dev/full": dict(stdout=full), "a broken pipe, SIGPIPE ignored": dict(
            stdout=write, preexec_fn=ignore_sigpipe), ">&-": dict(stdout=None, preexec_fn=lambda: os.close(1))}
        try:
            for name, popen in cases.items():
                with self.fresh_case(), self.subTest(name):
                    process = subprocess.Popen([SOLVANE, "status", "--watch"], env=self.env, stderr=subprocess.PIPE,
                                               **popen)
                    try:
                        _, err = process.communicate(timeout=PROMPTLY)
                    except subprocess.TimeoutExpired:
                        process.kill()
                        process.communicate()
                        self.fail("the watch did not end")
                    self.assertEqual(process.returncode, 1)
                    self.assertEqual(err, b"solvane: write error\n")
        finally:
            full.close()
            os.close(write)

    def test_watch_with_closed_input_and_error(self):
        watch = self.start_watch(stdin=subprocess.DEVNULL, preexec_fn=lambda: [os.close(fd) for fd in (0, 2)])
        self.assertIn("% of today", self.first_line(watch))
        for fd in (0, 2):
            self.assertEqual(os.readlink(f"/proc/{watch.pid}/fd/{fd}"), "/dev/null")
        terminate(self, watch)


if __name__ == "__main__":
    SOLVANE = os.path.abspath(sys.argv.pop(1))
    require("Xvfb", "xdpyinfo", "dbus-daemon", "xdotool")
    unittest.main(verbosity=2)
