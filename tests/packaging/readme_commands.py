#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""Every command line that README.md and docs/developing.md give to run holds as written: each
indented or fenced block's lines, checked by what they are (a setup.sh mode the script takes, a
preset CMakePresets.json has, a target the build has, a ctest selection that selects a test, a
program the named preset builds, a script that exists, a `solvane` command that the built front end
runs without an error). A line of a kind this test does not know fails it, so that a new one gets a
check. The README's settings table, its example file and the man page's FILES section name the
same keys, and every key the sources read.

Usage: readme_commands.py SOURCE_DIR BUILD_DIR FRONT_END"""

import configparser
import json
import os
import re
import shlex
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop import PROMPTLY, first_watch_line  # noqa: E402

DOCUMENTS = ("README.md", "docs/developing.md")


def blocks(text):
    """The code blocks of a Markdown text, as lists of lines: indented by four spaces after a blank
    line (not inside a list), or fenced with ```."""
    found, current, fenced, previous_blank = [], None, False, True
    for line in text.splitlines():
        if line.startswith("```"):
            if fenced:
                found.append(current)
                current, fenced = None, False
            else:
                current, fenced = [], True
            continue
        if fenced:
            current.append(line)
        elif line.startswith("    ") and (current is not None or previous_blank):
            if current is None:
                current = []
            current.append(line[4:])
        elif current is not None and line.strip():
            found.append(current)
            current = None
        elif current is not None:
            current.append("")
        previous_blank = not line.strip()
    if current:
        found.append(current)
    return [[line for line in block if line.strip()] for block in found]


def run(command, **kwargs):
    kwargs.setdefault("timeout", PROMPTLY)
    return subprocess.run(command, capture_output=True, text=True, **kwargs)


class Commands(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(os.path.join(SOURCE, "CMakePresets.json"), encoding="utf-8") as file:
            presets = json.load(file)
        configure = {preset["name"]: preset for preset in presets["configurePresets"]}

        def variables(name):
            preset = configure[name]
            inherited = preset.get("inherits", [])
            merged = {}
            for parent in [inherited] if isinstance(inherited, str) else inherited:
                merged.update(variables(parent))
            merged.update(preset.get("cacheVariables", {}))
            return merged

        cls.configure = {name: variables(name) for name, preset in configure.items() if not preset.get("hidden")}
        cls.build_presets = {preset["name"] for preset in presets["buildPresets"]}
        cls.test_presets = {preset["name"]: preset for preset in presets["testPresets"] if not preset.get("hidden")}
        targets = run(["cmake", "--build", BUILD, "--target", "help"], check=True).stdout
        cls.targets = {line.split(":")[0].strip() for line in targets.splitlines() if ":" in line}
        with open(os.path.join(SOURCE, "scripts", "setup.sh"), encoding="utf-8") as file:
            script = file.read()
        cls.setup_modes = set(re.search(r'(?m)^case "\$mode" in\n([a-z |]+)\)', script).group(1).replace(" ", "")
                              .split("|"))
        cls.lines = []
        for document in DOCUMENTS:
            with open(os.path.join(SOURCE, document), encoding="utf-8") as file:
                for block in blocks(file.read()):
                    cls.lines.append((document, block))

    # --- one check a kind of command --------------------------------------------------------------

    def with_tests(self, preset):
        variables = self.configure[preset]
        return variables.get("BUILD_TESTING", "ON") != "OFF"

    def selected(self, arguments, exclude=None):
        """The names of the tests a ctest selection selects in this build."""
        command = ["ctest", "--test-dir", BUILD, "-N", *arguments] + (["-E", exclude] if exclude else [])
        listed = run(command, check=True).stdout
        return re.findall(r"(?m)^\s*Test\s+#\d+: (\S+)", listed)

    def check_ctest(self, words):
        options = words[1:]
        selection = []
        at = 0
        preset = exclude = None
        while at < len(options):
            option = options[at]
            if option == "--test-dir":
                folder = options[at + 1]
                match = re.fullmatch(r"build/([\w-]+)", folder)
                self.assertTrue(match, f"--test-dir {folder}: not a preset's build folder")
                self.assertIn(match.group(1), self.configure)
                self.assertTrue(self.with_tests(match.group(1)), f"{folder} has no tests")
                at += 2
            elif option == "--preset":
                preset = options[at + 1]
                self.assertIn(preset, self.test_presets)
                exclude = self.test_presets[preset].get("filter", {}).get("exclude", {}).get("name")
                at += 2
            elif option in ("-R", "-L", "-E"):
                selection += [option, options[at + 1]]
                at += 2
            elif option in ("-N", "--output-on-failure") or re.fullmatch(r"-j\d+", option):
                at += 1
            else:
                self.fail(f"ctest option {option} is not known to this test")
        self.assertTrue(preset or "--test-dir" in options, "ctest without --test-dir or --preset finds no tests")
        self.assertTrue(self.selected(selection, exclude), f"selects no test: {shlex.join(words)}")

    def check_cmake(self, words):
        if words[1] == "--preset":
            self.assertIn(words[2], self.configure)
            self.assertEqual(len(words), 3)
            return
        self.assertEqual(words[1:3], ["--build", "--preset"], shlex.join(words))
        self.assertIn(words[3], self.build_presets)
        rest = words[4:]
        while rest:
            if re.fullmatch(r"-j\d+", rest[0]):
                rest = rest[1:]
            elif rest[0] == "--target":
                self.assertIn(rest[1], self.targets)
                rest = rest[2:]
            else:
                self.fail(f"cmake --build option {rest[0]} is not known to this test")

    def check_built_program(self, path):
        match = re.fullmatch(r"build/([\w-]+)/(.+)/([\w-]+)", path)
        self.assertTrue(match, path)
        preset, folder, name = match.groups()
        self.assertIn(preset, self.configure)
        with open(os.path.join(SOURCE, folder, "CMakeLists.txt"), encoding="utf-8") as file:
            self.assertRegex(file.read(), rf"add_executable\({re.escape(name)}\s", f"{folder} builds no {name}")
        variables = self.configure[preset]
        if folder.startswith("tests/"):
            self.assertTrue(self.with_tests(preset), f"the {preset} preset builds no tests: {path}")
        if folder.startswith("bench"):
            self.assertEqual(variables.get("SOLVANE_BUILD_BENCHMARKS"), "ON", f"{preset} builds no benchmarks")

    def check_script(self, words):
        path = os.path.join(SOURCE, words[0])
        self.assertTrue(os.access(path, os.X_OK), f"{words[0]} is not an executable file of the tree")
        for word in words[1:]:
            if word.startswith("build/"):
                self.check_built_program(word)

    def check_solvane(self, words):
        if len(words) == 1:
            # Starting the panel application is the end-to-end tests' part; here it must exist.
            self.assertTrue(os.access(FRONT_END, os.X_OK))
            return
        if "--watch" in words:
            line, status, said = first_watch_line([FRONT_END, *words[1:]])
            self.assertEqual(status, 0, said)
            self.assertTrue(line, said)
            return
        result = run([FRONT_END, *words[1:]])
        self.assertEqual(result.returncode, 0, f"{shlex.join(words)}: {result.stderr}")
        self.assertTrue(result.stdout)

    def check_line(self, line):
        # A comment after the command says what it does.
        command = re.sub(r"\s+#.*$", "", line)
        for part in command.split(" && "):
            words = shlex.split(part)
            first = words[0]
            with self.subTest(command=part):
                if first == "./scripts/setup.sh":
                    self.assertIn(words[1], self.setup_modes)
                    self.assertTrue(words[1] == "start" or len(words) == 2, part)
                elif first == "ctest":
                    self.check_ctest(words)
                elif first == "cmake":
                    self.check_cmake(words)
                elif first.startswith("build/"):
                    self.check_built_program(first)
                elif first.startswith(("bench/", ".ci/")):
                    self.check_script(words)
                elif first == "xvfb-run":
                    self.check_built_program(next(word for word in words if word.startswith("build/")))
                elif first == "solvane":
                    self.check_solvane(words)
                elif words in (["dpkg-buildpackage", "-us", "-uc", "-b"], ["dpkg-buildpackage", "-us", "-uc", "-S"]):
                    pass  # packaging.debian runs both, as written, in a copy of the tree
                else:
                    self.fail(f"a command this test does not know how to check: {part}")

    # --- the tests ----------------------------------------------------------------------------------

    def test_every_command(self):
        self.assertTrue(self.lines)
        for document, block in self.lines:
            if block[0] == "[General]":
                continue  # the example settings file: test_settings
            for line in block:
                with self.subTest(document=document, line=line):
                    if line.startswith('"custom/'):
                        # A waybar module: JSON, whose command runs.
                        module = json.loads("{" + line + "}")
                        (settings,) = module.values()
                        self.assertEqual(settings["return-type"], "json")
                        self.check_line(settings["exec"])
                    else:
                        self.check_line(line)

    def settings_table(self):
        with open(os.path.join(SOURCE, "README.md"), encoding="utf-8") as file:
            readme = file.read()
        section = readme[readme.index("\n## Settings\n"):]
        section = section[:section.index("\n## ", 1)]
        return section, re.findall(r"(?m)^\| `(\w+)` \|", section)

    def test_settings(self):
        section, keys = self.settings_table()
        self.assertEqual(len(keys), len(set(keys)), keys)
        (example,) = [block for document, block in self.lines if block[0] == "[General]"]
        parser = configparser.ConfigParser()
        parser.optionxform = str
        parser.read_string("\n".join(example))
        for key in parser["General"]:
            with self.subTest(key=key):
                self.assertIn(key, keys, "the example's key is in the table")
        # The man page's FILES section names every key of the table, and no other.
        with open(os.path.join(SOURCE, "packaging", "solvane.1.in"), encoding="utf-8") as file:
            page = file.read()
        files = page[page.index(".SH FILES"):page.index(".SH EXAMPLES")]
        named = set(re.findall(r"(?m)^\.B (\w+)$", files))
        self.assertEqual(named, set(keys))
        # Every key the sources read from the settings file is in the table.
        read = set()
        for folder, _, names in os.walk(os.path.join(SOURCE, "src")):
            for name in names:
                if name.endswith((".cpp", ".h")):
                    with open(os.path.join(folder, name), encoding="utf-8") as file:
                        text = file.read()
                    read |= set(re.findall(r'k\w*Key = "(\w+)"', text))
                    read |= set(re.findall(r'\btext\("(\w+)"\)', text))
        self.assertTrue(read)
        self.assertLessEqual(read, set(keys), "keys the sources read that the table lacks")


if __name__ == "__main__":
    SOURCE, BUILD, FRONT_END = (os.path.abspath(sys.argv.pop(1)) for _ in range(3))
    unittest.main(verbosity=2)
