#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""Every translation file is complete: lupdate, run as the build's update_translations target runs
it, on copies of the files, leaves no text unfinished (new, or with a form left empty) and none
vanished (gone from the sources but still in the file). Fails naming each such text and its file.

  translations_complete.py LUPDATE PROJECT.cmake GENERATE_PROJECT.cmake "OPTIONS" FILE.ts...

PROJECT.cmake is what qt_add_lupdate writes at configure time; GENERATE_PROJECT.cmake is Qt's script
that turns it into the project file lupdate reads; OPTIONS are the target's lupdate options, separated
by spaces.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def problems(path):
    found = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("unfinished", "vanished", "obsolete"):
                found.append(f"{kind}: {name}: {source!r}")
                continue
            forms = [form.text for form in translation.iter("numerusform")] if message.get("numerus") == "yes" \
                else [translation.text]
            if not all(forms):
                found.append(f"empty: {name}: {source!r}")
    return found


def main():
    lupdate, project_cmake, generate, options, ts_files = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4].split(), \
        sys.argv[5:]
    with tempfile.TemporaryDirectory(prefix="solvane-ts-") as folder:
        project = os.path.join(folder, "project.json")
        subprocess.run(["cmake", f"-DIN_FILE={project_cmake}", f"-DOUT_FILE={project}", "-P", generate], check=True)
        copies = []
        for ts_file in ts_files:
            copies.append(os.path.join(folder, os.path.basename(ts_file)))
            shutil.copyfile(ts_file, copies[-1])
        # The same project and options as the build target, written to the copies instead.
        with open(project, encoding="utf-8") as file:
            description = json.load(file)
        description["translations"] = copies
        with open(project, "w", encoding="utf-8") as file:
            json.dump(description, file)
        subprocess.run([lupdate, "-project", project, *options, "-silent"], check=True)
        failures = []
        for original, copy in zip(ts_files, copies):
            failures += [f"{os.path.basename(original)}: {problem}" for problem in problems(copy)]
            # A file lupdate rewrites differently is one the target has not been run on since.
            with open(original, encoding="utf-8") as a, open(copy, encoding="utf-8") as b:
                if a.read() != b.read():
                    failures.append(f"{os.path.basename(original)}: not as update_translations writes it")
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(ts_files)} translation files, {len(failures)} problem(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
