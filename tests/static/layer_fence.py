#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""The layers' fence, read from the sources themselves: each file under src/<layer>/ includes
our headers only from the layers that layer may reach (src/CMakeLists.txt says why), never
through a relative path ("../"), and the layers that must run without Qt or a window system
(core, cli and the two front-end programs) include none of their headers.

The build's include roots stop most of this already, but not everything: a relative include, or a
system header such as <QString> in core, compiles there. Any such line fails, named with its file
and line.

  layer_fence.py SOURCE_DIR
"""

import os
import re
import sys

# Who may include whom, bottom up: core ← l10n, platform ← cli, panel, ui ← app ← the programs.
REACH = {
    "core": {"core"},
    "l10n": {"core", "l10n"},
    "platform": {"core", "platform"},
    "cli": {"core", "l10n", "platform", "cli"},
    "panel": {"core", "l10n", "platform", "panel"},
    "ui": {"core", "l10n", "platform", "ui"},
    "app": {"core", "l10n", "platform", "panel", "ui", "app"},
    "main": {"core", "l10n", "platform", "cli", "panel", "ui", "app"},
}
# Plain C++: the day model, the command line, and the programs that answer without Qt.
WITHOUT_QT = ("core/", "cli/", "main/solvane.cpp", "main/solvane-watch.cpp")
# Qt's headers (<QString>, <QtCore/…>, <qglobal.h>) and the window systems'.
GUI = re.compile(r"^(Q[A-Za-z]*|Qt[A-Za-z]*/.*|q[a-z]+\.h|xcb/.*|X11/.*|wayland-.*|gtk/.*|gdk/.*|glib.*)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE = (".h", ".cpp", ".c", ".in")


def faults(root):
    found = []
    src = os.path.join(root, "src")
    for folder, _, names in os.walk(src):
        for name in sorted(names):
            if not name.endswith(SOURCE):
                continue
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, src)
            layer = relative.split(os.sep, 1)[0]
            if layer not in REACH:
                continue
            plain = relative.startswith(WITHOUT_QT)
            with open(path, encoding="utf-8", errors="replace") as file:
                for number, line in enumerate(file, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    kind, header = match.groups()
                    where = f"src/{relative}:{number}: {line.strip()}"
                    if header.startswith("../") or "/../" in header:
                        found.append(f"{where}: a relative include goes round the layers")
                    elif kind == '"':
                        reached = header.split("/", 1)[0]
                        if "/" in header and reached in REACH and reached not in REACH[layer]:
                            found.append(f"{where}: {layer} may not reach {reached}")
                    elif plain and GUI.match(header):
                        found.append(f"{where}: {layer} is plain C++, without Qt or a window system")
    return found


def main():
    found = faults(os.path.abspath(sys.argv[1]))
    for fault in found:
        print(fault)
    print(f"{len(found)} include(s) outside the fence" if found else "every include within the fence")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
