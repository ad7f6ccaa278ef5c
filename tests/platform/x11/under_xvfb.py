#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""Runs a test program against a virtual X server of its own: under_xvfb.py PROGRAM [ARGUMENT...].

The program's exit status is this script's; without Xvfb the run fails, naming it.
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from desktop import require, start_xvfb  # noqa: E402


def main():
    require("Xvfb", "xdpyinfo")
    env = dict(os.environ)
    server, env["DISPLAY"] = start_xvfb(1024, 768, env)
    try:
        return subprocess.run(sys.argv[1:], env=env, check=False).returncode
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    sys.exit(main())
