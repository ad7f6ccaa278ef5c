#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""The shells' completions in packaging/completions: the command, status's options, the formats,
and the zone names of the system's database (from tzdata.zi, else by walking the zone folder,
without the posix/ and right/ copies and the folder's tables).
Usage: completions.py COMPLETIONS_DIR. A shell that is not installed fails its test, named."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import shell_completions as shells  # noqa: E402
from desktop import require  # noqa: E402

FORMATS = ["genmon", "json", "text", "waybar"]
STATUS_OPTIONS = ["--at", "--day-start", "--days", "--format", "--help", "--span", "--tz", "--version", "--watch",
                  "--week-start", "--window"]

# (words after "solvane", the candidates): the last word is the one completed.
CASES = [
    ([""], ["--help", "--version", "status"]),
    (["st"], ["status"]),
    (["status", "--"], STATUS_OPTIONS),
    (["status", "--format", ""], FORMATS),
    (["status", "--format", "j"], ["json"]),
    (["status", "--tz", "UTC", "--format", "w"], ["waybar"]),
    # bash splits "--format=j" at the '=' of COMP_WORDBREAKS.
    (["status", "--format", "=", ""], FORMATS),
    (["status", "--format", "=", "ge"], ["genmon"]),
    (["status", "--tz", "Europe/Pari"], ["Europe/Paris"]),
    (["status", "--watch", "--w"], ["--watch", "--week-start", "--window"]),
    (["status", "--span", "m"], ["month"]),
    (["status", "--span", "week", "--week-start", "S"], ["Sat", "Sun"]),
    (["status", "--da"], ["--day-start", "--days"]),
    (["status", "--day-start", ""], ["04:00"]),
]


class Completions(unittest.TestCase):
    def script(self, name):
        return os.path.join(FOLDER, name)

    def setUp(self):
        # A zone folder of its own without tzdata.zi: what is listed is what walking finds.
        self.zones = tempfile.TemporaryDirectory()
        for path in ("Europe/Paris", "UTC", "America/Argentina/Salta", "posix/Europe/Paris", "right/UTC",
                     "zone1970.tab", "posixrules", "leapseconds"):
            full = os.path.join(self.zones.name, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "wb") as file:
                file.write(b"TZif")
        self.walked = ["America/Argentina/Salta", "Europe/Paris", "UTC"]

    def tearDown(self):
        self.zones.cleanup()

    def test_bash(self):
        require("bash")
        for words, expected in CASES:
            with self.subTest(words=words):
                self.assertEqual(sorted(shells.bash_candidates(self.script("solvane.bash"), ["solvane", *words])),
                                 expected)
        zones = shells.bash_candidates(self.script("solvane.bash"), ["solvane", "status", "--tz", ""])
        self.check_system_zones(zones)
        walked = shells.bash_candidates(self.script("solvane.bash"), ["solvane", "status", "--tz", ""],
                                        env=dict(os.environ, TZDIR=self.zones.name))
        self.assertEqual(sorted(walked), self.walked)

    def test_fish(self):
        require("fish")
        # fish offers options only once a word starts with "-"; "=" is bash's splitting.
        cases = [([""], ["status"]), (["--"], ["--help", "--version"])]
        cases += [case for case in CASES if case[0] != [""] and "=" not in case[0]]
        for words, expected in cases:
            with self.subTest(words=words):
                line = " ".join(["solvane", *words])
                self.assertEqual(sorted(shells.fish_candidates(self.script("solvane.fish"), line)), expected)
        self.check_system_zones(shells.fish_candidates(self.script("solvane.fish"), "solvane status --tz "))
        walked = shells.fish_candidates(self.script("solvane.fish"), "solvane status --tz ",
                                        env=dict(os.environ, TZDIR=self.zones.name))
        self.assertEqual(sorted(walked), self.walked)

    def test_zsh_loads(self):
        require("zsh")
        self.assertTrue(shells.zsh_loads(FOLDER))

    def check_system_zones(self, zones):
        self.assertIn("Europe/Paris", zones)
        self.assertIn("UTC", zones)
        self.assertFalse([zone for zone in zones if zone.startswith(("posix/", "right/"))])
        self.assertEqual(len(zones), len(set(zones)))
        # Each one is a zone glibc can load from the system's folder.
        folder = os.environ.get("TZDIR", "/usr/share/zoneinfo")
        self.assertFalse([zone for zone in zones if not os.path.isfile(os.path.join(folder, zone))])


if __name__ == "__main__":
    FOLDER = sys.argv.pop(1)
    unittest.main(verbosity=2)
