#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""The installation as `cmake --install` lays it out under a fresh prefix: the front end in bin/,
its programs in libexec/solvane/, and each finding the other there.
Usage: installed_tree.py CMAKE BUILD_DIR"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop import PROMPTLY, first_watch_line  # noqa: E402


class InstalledTree(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # Beside the build, so that the programs stay where their owner may run them.
        cls.prefix = tempfile.mkdtemp(prefix="installed-", dir=os.getcwd())
        subprocess.run([CMAKE, "--install", BUILD, "--prefix", cls.prefix], check=True, stdout=subprocess.DEVNULL)
        cls.solvane = os.path.join(cls.prefix, "bin", "solvane")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.prefix, ignore_errors=True)

    def run_front_end(self, *args, env=None):
        return subprocess.run([self.solvane, *args], capture_output=True, text=True, env=env, timeout=PROMPTLY)

    def test_layout(self):
        for program in ("solvane-panel", "solvane-watch"):
            with self.subTest(program=program):
                self.assertTrue(os.access(os.path.join(self.prefix, "libexec", "solvane", program), os.X_OK))
                self.assertFalse(os.path.exists(os.path.join(self.prefix, "bin", program)))

    def test_one_shot_commands(self):
        version = self.run_front_end("--version")
        self.assertEqual((version.returncode, version.stdout.startswith("solvane ")), (0, True))
        status = self.run_front_end("status", "--format", "json", "--at", "@0", "--tz", "UTC")
        self.assertEqual(status.returncode, 0)
        self.assertTrue(status.stdout.startswith('{"start":0,"end":86400,"fraction":0,'), status.stdout)

    def test_the_panel_application_is_found(self):
        # Without a display the panel program itself answers: it was found and ran. (A platform
        # chosen in QT_QPA_PLATFORM, such as offscreen, would run the whole application.)
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        result = self.run_front_end(env=env)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertRegex(result.stderr, r"^solvane: no graphical session")

    def test_the_watch_is_found_and_names_the_front_end(self):
        line, status, _ = first_watch_line([self.solvane, "status", "--watch", "--format", "genmon", "--tz", "UTC"])
        self.assertEqual(status, 0)
        # A click runs the installed front end, not the watch's own program.
        self.assertIn(f"<txtclick>'{self.solvane}'</txtclick>", line)


if __name__ == "__main__":
    CMAKE, BUILD = sys.argv.pop(1), sys.argv.pop(1)
    unittest.main(verbosity=2)
