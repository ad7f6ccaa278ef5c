#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""Runs a test program against a virtual X server of its own: under_xvfb.py PROGRAM [ARGUMENT...].

The program's exit status is this script's; 77 (skipped) when there is no Xvfb to start.
"""

import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from virtual_x import start_xvfb  # noqa: E402

SKIPPED = 77


def main():
    for tool in ("Xvfb", "xdpyinfo"):
        if shutil.which(tool) is None:
            print(f"{tool} is not installed (packages xvfb, x11-utils)", file=sys.stderr)
            return SKIPPED
    env = dict(os.environ)
    server, env["DISPLAY"] = start_xvfb(1024, 768, env)
    try:
        return subprocess.run(sys.argv[1:], env=env, check=False).returncode
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    sys.exit(main())
