#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""The Flatpak manifest, as far as it can be checked without a runtime to build on: it parses
(python3-yaml) and flatpak-builder reads it (`--show-manifest`); the app id, runtime, SDK and
command are Solvane's; every permission is one of ALLOWED, with its reason, and every one of
ALLOWED is there, so that a grant can neither slip in nor go missing unnoticed; the item's bus
name is the one the code takes inside a sandbox; the modules build Solvane from this tree with
the options the package uses.
Usage: flatpak_manifest.py SOURCE_DIR"""

import json
import os
import re
import subprocess
import sys
import unittest

import yaml

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop import PROMPTLY, require  # noqa: E402

APP_ID = "org.solvane.Solvane"
# Inside the sandbox the application is process 2 of its own PID namespace (bubblewrap's init is
# 1), and its first item is number 1: src/panel/tray/StatusNotifierItem.cpp's name.
SANDBOX_PID = 2
ALLOWED = {
    "--socket=wayland": "the popover's window on Wayland",
    "--socket=fallback-x11": "the popover's window on X11, only where there is no Wayland",
    "--share=ipc": "X11's shared memory, which Qt's xcb platform uses for its images",
    "--talk-name=org.kde.StatusNotifierWatcher": "registering the panel item with the panel",
    f"--own-name=org.kde.StatusNotifierItem-{SANDBOX_PID}-1": "the panel item's bus name in the sandbox",
    "--talk-name=org.freedesktop.Notifications": "the notifications before the end and at percentages",
    "--system-talk-name=org.freedesktop.login1": "waking from sleep, the session becoming active again",
    "--system-talk-name=org.freedesktop.timedate1": "the system's time zone changing",
}
# Never: the portals are reachable without a grant, the application owns its own id by right,
# and Solvane needs no files, network or devices.
FORBIDDEN = re.compile(r"^--(filesystem|share=network|device|talk-name=org\.freedesktop\.portal|"
                       rf"own-name={re.escape(APP_ID)}$|socket=(x11|session-bus|system-bus)$)")


class FlatpakManifest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.path = os.path.join(SOURCE, "packaging", "flatpak", f"{APP_ID}.yml")
        with open(cls.path, encoding="utf-8") as file:
            cls.manifest = yaml.safe_load(file)

    def test_flatpak_builder_reads_it(self):
        shown = subprocess.run(["flatpak-builder", "--show-manifest", self.path], capture_output=True, text=True,
                               timeout=PROMPTLY)
        self.assertEqual((shown.returncode, shown.stderr), (0, ""))
        # What it read is what the YAML says.
        read = json.loads(shown.stdout)
        self.assertEqual(read["id"], self.manifest["app-id"])
        self.assertEqual(read["finish-args"], self.manifest["finish-args"])

    def test_application(self):
        self.assertEqual(self.manifest["app-id"], APP_ID)
        self.assertEqual((self.manifest["runtime"], self.manifest["sdk"]), ("org.kde.Platform", "org.kde.Sdk"))
        # Qt 6: KDE's runtimes of the 6 series.
        self.assertRegex(str(self.manifest["runtime-version"]), r"^6\.\d+$")
        self.assertEqual(self.manifest["command"], "solvane")

    def test_permissions(self):
        granted = self.manifest["finish-args"]
        self.assertEqual(len(granted), len(set(granted)), "a permission twice")
        for permission in granted:
            with self.subTest(permission=permission):
                self.assertIn(permission, ALLOWED, "a permission without a reason here")
                self.assertIsNone(FORBIDDEN.match(permission))
        self.assertEqual(set(ALLOWED) - set(granted), set(), "a needed permission is missing")

    def test_item_name_is_the_codes(self):
        # The name the code takes is org.kde.StatusNotifierItem-<pid>-<n>, n counting from 1:
        # Flatpak's own-name wildcards match whole dot-separated parts only (".*"), so the name is
        # spelt out.
        with open(os.path.join(SOURCE, "src", "panel", "tray", "StatusNotifierItem.cpp"), encoding="utf-8") as file:
            code = file.read()
        self.assertIn('QStringLiteral("org.kde.StatusNotifierItem-%1-%2").arg(QCoreApplication::applicationPid())'
                      ".arg(++count)", code)
        self.assertIn("std::atomic<int> count{0}", code)
        (owned,) = [arg for arg in self.manifest["finish-args"] if arg.startswith("--own-name=")]
        self.assertNotIn("*", owned)

    def test_modules(self):
        modules = {module["name"]: module for module in self.manifest["modules"]}
        self.assertEqual(list(modules), ["date", "solvane"], "the date library first, then Solvane")
        (date_source,) = modules["date"]["sources"]
        self.assertEqual(date_source["type"], "git")
        self.assertRegex(date_source["tag"], r"^v3\.")
        solvane = modules["solvane"]
        self.assertEqual(solvane["buildsystem"], "cmake-ninja")
        (source,) = solvane["sources"]
        self.assertEqual(source["type"], "dir")
        tree = os.path.normpath(os.path.join(os.path.dirname(self.path), source["path"]))
        self.assertEqual(tree, os.path.normpath(SOURCE))
        self.assertIn("build", source["skip"])
        options = solvane["config-opts"]
        for option in ("-DBUILD_TESTING=OFF", "-DSOLVANE_STATIC_CXX_RUNTIME=OFF", "-DSYSTEM_PYTHON3=/usr/bin/python3"):
            self.assertIn(option, options)


if __name__ == "__main__":
    SOURCE = os.path.abspath(sys.argv.pop(1))
    require("flatpak-builder", modules=("yaml",))
    unittest.main(verbosity=2)
