#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""The man page, written by hand, against the program: each option that `solvane --help` lists is
documented, the page names the program's version, and groff renders it without a warning.
Usage: manpage.py SOLVANE PAGE. A missing man fails the run, named."""

import os
import re
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop import require  # noqa: E402



def render(page):
    """The page as man shows it in a terminal 80 columns wide, and what groff warned about."""
    env = dict(os.environ, MANWIDTH="80", MAN_KEEP_FORMATTING="", LC_ALL="C.UTF-8")
    result = subprocess.run(["man", "--warnings", "-l", page], capture_output=True, text=True, env=env,
                            check=True, timeout=30)
    # Bold and underline come as overstrikes when output is not a terminal.
    return re.sub(r".\x08", "", result.stdout), result.stderr


class ManPage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.text, cls.warnings = render(PAGE)

    def test_renders_cleanly(self):
        self.assertEqual(self.warnings, "")
        self.assertIn("SYNOPSIS", self.text)

    def test_every_option_of_the_help(self):
        help_text = subprocess.run([SOLVANE, "--help"], capture_output=True, text=True, check=True).stdout
        options = set(re.findall(r"^\s+(--[a-z]+)", help_text, re.MULTILINE))
        self.assertGreaterEqual(options, {"--format", "--help"})
        for option in sorted(options):
            with self.subTest(option=option):
                self.assertRegex(self.text, rf"(?m)^\s+{re.escape(option)}\b")
        for value in ("text", "json", "waybar", "genmon"):
            with self.subTest(format=value):
                self.assertRegex(help_text, rf"\b{value}\b")
                self.assertRegex(self.text, rf"(?m)^\s+{value}\b")

    def test_version(self):
        version = subprocess.run([SOLVANE, "--version"], capture_output=True, text=True, check=True).stdout.split()
        self.assertIn(" ".join(version), self.text.splitlines()[-1])


if __name__ == "__main__":
    SOLVANE, PAGE = sys.argv.pop(1), sys.argv.pop(1)
    require("man")
    unittest.main(verbosity=2)
