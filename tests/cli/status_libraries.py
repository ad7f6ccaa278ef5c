#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""What each way of running `solvane` loads: a one-shot command (every format, --at, --tz, errors,
--help, --version, untranslated or translated) no Qt library at all, nor does the watch, which
reaches the system bus through libsystemd; and a front end whose helper programs are missing says so in one line with status 127.
Usage: status_libraries.py SOLVANE"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

PROMPTLY = 10
ONE_SHOT = {
    "text": ["status"],
    "json": ["status", "--format", "json"],
    "waybar": ["status", "--format=waybar"],
    "genmon": ["status", "--format", "genmon"],
    "at and tz": ["status", "--format", "json", "--at", "2026-12-18T09:30:00+01:00", "--tz", "Europe/Paris"],
    "help": ["--help"],
    "status help": ["status", "--help"],
    "version": ["--version"],
    "bad option": ["status", "--bogus"],
    "unknown zone": ["status", "--tz", "Nowhere/Atlantis"],
    "watch with at": ["status", "--watch", "--at", "@0"],
    "unknown command": ["statuss"],
}
QT = re.compile(r"^libQt6")


def loaded_objects(argv, env=None):
    """Runs `argv` to its end with the dynamic loader's report (LD_DEBUG=files) in a folder of its
    own, and returns its exit status and the file names of the objects loaded."""
    with tempfile.TemporaryDirectory() as folder:
        environment = dict(env or os.environ, LD_DEBUG="files", LD_DEBUG_OUTPUT=os.path.join(folder, "ld"))
        result = subprocess.run(argv, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                timeout=PROMPTLY)
        report = ""
        for name in os.listdir(folder):
            with open(os.path.join(folder, name), errors="replace") as part:
                report += part.read()
    names = {os.path.basename(m.group(1)) for m in re.finditer(r"\bfile=(\S+)\s+\[\d+\];\s+(?:needed|dynamically)",
                                                             report)}
    return result.returncode, names


def mapped_objects(pid):
    """The file names of the shared objects mapped into the running process `pid`, as on disk
    (libQt6Core.so.6.4.2)."""
    with open(f"/proc/{pid}/maps") as maps:
        return {os.path.basename(line.split()[-1]) for line in maps if ".so" in line.split()[-1]}


class Libraries(unittest.TestCase):
    def test_a_one_shot_command_loads_no_qt(self):
        # Translated too: the command line's texts are compiled in, not read through Qt.
        for (case, args), language in [(case, language) for case in ONE_SHOT.items() for language in ("", "de")]:
            with self.subTest(case=case, language=language):
                status, names = loaded_objects([SOLVANE] + args, dict(os.environ, LANGUAGE=language))
                self.assertIn(status, (0, 2))
                # The report was read: the C library is in every process.
                self.assertTrue(any(name.startswith("libc.so") for name in names), names)
                self.assertEqual(sorted(name for name in names if QT.match(name)), [])

    def test_the_watch_loads_no_qt(self):
        watch = subprocess.Popen([SOLVANE, "status", "--watch", "--tz", "UTC"], stdout=subprocess.PIPE,
                                 stderr=subprocess.DEVNULL, text=True)
        try:
            # Its first line goes out at once, with every library it links already loaded.
            self.assertRegex(watch.stdout.readline(), r"^\d+% of today")
            names = mapped_objects(watch.pid)
        finally:
            watch.send_signal(signal.SIGTERM)
            watch.wait(timeout=PROMPTLY)
            watch.stdout.close()
        self.assertTrue(any(name.startswith("libc.so") for name in names), names)
        self.assertEqual(sorted(name for name in names if QT.match(name)), [])


class MissingPrograms(unittest.TestCase):
    """The front end alone, without the programs it hands over to."""

    def setUp(self):
        # Beside the build, so that a hard link reaches the program.
        self.folder = tempfile.mkdtemp(prefix="front-end-", dir=os.getcwd())
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)
        self.program = os.path.join(self.folder, "solvane")
        try:
            os.link(SOLVANE, self.program)
        except OSError:
            shutil.copy2(SOLVANE, self.program)

    def test_says_which_program_is_missing(self):
        for case, args, name in (("the panel application", [], "solvane-panel"),
                                 ("the watch", ["status", "--watch"], "solvane-watch")):
            with self.subTest(case=case):
                result = subprocess.run([self.program] + args, capture_output=True, text=True, timeout=PROMPTLY)
                self.assertEqual(result.returncode, 127)
                self.assertEqual(result.stdout, "")
                self.assertRegex(result.stderr, rf"^solvane: {name} is missing: [^\n]*/libexec/solvane/{name}\n$")

    def test_one_shot_commands_need_none(self):
        result = subprocess.run([self.program, "status", "--at", "@0", "--tz", "UTC"], capture_output=True,
                                text=True, timeout=PROMPTLY)
        self.assertEqual((result.returncode, result.stdout), (0, "0% of today · 24h remaining\n"))

    def test_a_helper_that_cannot_run(self):
        helper = os.path.join(self.folder, "solvane-panel")
        with open(helper, "w") as f:
            f.write("not a program\n")
        os.chmod(helper, 0o644)
        # Not even root runs a file without an execute bit.
        result = subprocess.run([self.program], capture_output=True, text=True, timeout=PROMPTLY)
        self.assertEqual(result.returncode, 126)
        self.assertRegex(result.stderr, r"^solvane: cannot run [^\n]*/solvane-panel: Permission denied\n$")


if __name__ == "__main__":
    SOLVANE = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
