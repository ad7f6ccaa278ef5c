#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""`./scripts/setup.sh install` for real, as the README gives it: the Debian package built and
installed with apt into this machine's /usr; then the installed Solvane as a user meets it (`dpkg
-s`, `solvane status` from PATH, the desktop entry, `./scripts/setup.sh start` starting it detached
on a virtual X server, where its item registers with a status notifier watcher); then
`./scripts/setup.sh uninstall`, after which nothing of the package is left. The package is removed
however the checks end, also on SIGTERM.

It changes the machine, so it needs root (or sudo without a password), runs alone (RUN_SERIAL) and
is skipped where a `solvane` package was installed before it: it would replace the user's.
Usage: install_with_apt.py SOURCE_DIR"""

import os
import re
import shutil
import signal
import subprocess
import sys
import unittest

import dbus

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop import PROMPTLY, WATCHER, XDesktop, require, wait_for  # noqa: E402

APP_ID = "org.solvane.Solvane"
# The package's build and apt's work: a few minutes, well inside the test's own time limit, so
# that the removal after them always gets its turn.
BUILD_TIME = 600


def run(command, **kwargs):
    kwargs.setdefault("timeout", PROMPTLY)
    return subprocess.run(command, capture_output=True, text=True, stdin=subprocess.DEVNULL, **kwargs)


def installed():
    result = run(["dpkg-query", "-W", "-f=${Status}", "solvane"])
    return result.returncode == 0 and result.stdout == "install ok installed"


class Terminated(Exception):
    pass


def on_sigterm(number, frame):
    # ctest's time limit: leave through the `finally` that removes the package.
    raise Terminated()


class WatchedDesktop(XDesktop):
    """Xvfb, a private session bus and a mock status notifier watcher on it."""

    def start(self):
        self.start_xvfb(640, 480)
        self.start_bus()
        self.start_mock("--session", WATCHER, "/StatusNotifierWatcher", WATCHER, name=WATCHER)
        self.watcher = dbus.Interface(self.bus.get_object(WATCHER, "/StatusNotifierWatcher"),
                                      "org.freedesktop.DBus.Mock")
        self.watcher.AddMethod(WATCHER, "RegisterStatusNotifierItem", "s", "", "")
        self.watcher.AddProperty(WATCHER, "IsStatusNotifierHostRegistered", dbus.Boolean(True))
        self.watcher.AddProperty(WATCHER, "ProtocolVersion", dbus.Int32(0))
        self.env["XDG_STATE_HOME"] = os.path.join(self.home, "state")


class InstallWithApt(unittest.TestCase):
    def setup(self, mode, **kwargs):
        return run([os.path.join(SOURCE, "scripts", "setup.sh"), mode], cwd=SOURCE, **kwargs)

    def test_install_use_uninstall(self):
        installing = self.setup("install", timeout=BUILD_TIME)
        try:
            self.assertEqual(installing.returncode, 0, installing.stdout[-4000:] + installing.stderr[-4000:])
            files = run(["dpkg-query", "-L", "solvane"], check=True).stdout.split("\n")
            files = [path for path in files if path and not os.path.isdir(path)]
            self.check_package()
            self.check_command_line()
            self.check_desktop_entry()
            self.check_start()
        finally:
            removing = self.setup("uninstall", timeout=300)
        self.assertEqual(removing.returncode, 0, removing.stdout + removing.stderr)
        self.assertFalse(installed(), "the package is still installed")
        self.assertEqual(run(["dpkg-query", "-W", "-f=${Status}", "solvane"]).stdout, "", "dpkg still knows it")
        self.assertEqual([path for path in files if os.path.lexists(path)], [])
        for folder in ("/usr/libexec/solvane", "/usr/share/doc/solvane"):
            self.assertFalse(os.path.exists(folder), folder)
        self.assertIsNone(shutil.which("solvane", path="/usr/local/bin:/usr/bin:/bin"))

    def check_package(self):
        status = run(["dpkg", "-s", "solvane"], check=True).stdout
        self.assertIn("Status: install ok installed\n", status)
        version = run(["dpkg-parsechangelog", "-l", os.path.join(SOURCE, "debian", "changelog"), "-S", "Version"],
                      check=True).stdout.strip()
        self.assertIn(f"Version: {version}\n", status)
        # apt resolved the dependencies: dpkg finds every one of them installed.
        self.assertEqual(run(["dpkg", "--audit", "solvane"]).stdout, "")

    def check_command_line(self):
        self.assertEqual(shutil.which("solvane", path="/usr/local/bin:/usr/bin:/bin"), "/usr/bin/solvane")
        status = run(["solvane", "status"], env=dict(os.environ, PATH="/usr/bin:/bin"))
        self.assertEqual(status.returncode, 0, status.stderr)
        self.assertRegex(status.stdout, r"^\d+% of today · ")
        self.assertEqual(run(["man", "-w", "solvane"]).stdout.strip(), "/usr/share/man/man1/solvane.1.gz")

    def check_desktop_entry(self):
        entry = f"/usr/share/applications/{APP_ID}.desktop"
        result = run(["desktop-file-validate", entry])
        self.assertEqual((result.returncode, result.stdout + result.stderr), (0, ""))
        with open(entry, encoding="utf-8") as file:
            keys = dict(line.split("=", 1) for line in file.read().splitlines() if "=" in line)
        # What the menu runs is the installed program.
        self.assertEqual(shutil.which(keys["Exec"].split()[0], path="/usr/bin"), "/usr/bin/solvane")
        self.assertEqual(keys["Icon"], APP_ID)
        self.assertTrue(os.path.exists(f"/usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg"))

    def check_start(self):
        with WatchedDesktop(prefix="solvane-install-") as desktop:
            started = run([os.path.join(SOURCE, "scripts", "setup.sh"), "start"], cwd=SOURCE, env=desktop.env,
                          timeout=PROMPTLY)
            # It returned, the application running on without it.
            self.assertEqual(started.returncode, 0, started.stdout + started.stderr)
            self.assertRegex(started.stdout, r"Solvane is running \(process \d+\)")
            pid = wait_for(lambda: desktop.owner_pid(APP_ID), "the installed Solvane to take its name")
            try:
                self.assertEqual(os.path.realpath(f"/proc/{pid}/exe"), "/usr/libexec/solvane/solvane-panel")
                # Detached: a session of its own, so that closing the terminal leaves it running.
                self.assertEqual(os.getsid(pid), pid)
                calls = wait_for(lambda: desktop.watcher.GetMethodCalls("RegisterStatusNotifierItem"),
                                 "the item to register with the watcher")
                # Under the name it owns, made of its process id.
                name = str(calls[0][1][0])
                self.assertRegex(name, rf"^org\.kde\.StatusNotifierItem-{pid}-\d+$")
                self.assertEqual(desktop.owner_pid(name), pid)
                log = os.path.join(desktop.env["XDG_STATE_HOME"], "solvane", "solvane.log")
                with open(log, encoding="utf-8") as file:
                    self.assertIn("/usr/bin/solvane", file.read())
            finally:
                os.kill(pid, signal.SIGTERM)
                wait_for(lambda: not desktop.has_name(APP_ID), "Solvane to end on SIGTERM")


if __name__ == "__main__":
    SOURCE = os.path.abspath(sys.argv.pop(1))
    require("apt-get", "dpkg-buildpackage", "Xvfb", "dbus-daemon", "desktop-file-validate", "man",
            modules=("dbus", "dbusmock"))
    if os.geteuid() != 0 and run(["sudo", "-n", "true"]).returncode != 0:
        print("SKIPPED: installing into the system needs root, or sudo without a password")
        sys.exit(0)
    if installed():
        print("SKIPPED: a solvane package is installed already; this test would replace and remove it")
        sys.exit(0)
    signal.signal(signal.SIGTERM, on_sigterm)
    unittest.main(verbosity=2)
