# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT

"""A virtual X server for the end-to-end tests."""

import os
import subprocess
import tempfile
import time


def start_xvfb(width, height, env, attempts=3, timeout=15.0):
    """Starts Xvfb on a free display and returns (process, ":N") once the server answers.

    A server that stops before it answers is replaced by a new one, and what the last one said is
    reported when none would start.
    """
    said = ""
    for _ in range(attempts):
        read, write = os.pipe()
        log = tempfile.TemporaryFile()
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24",
                                   "-nolisten", "tcp"], pass_fds=(write,), stdout=subprocess.DEVNULL,
                                  stderr=log)
        os.close(write)
        # Xvfb writes the number and then a newline; the read end must stay open until the newline
        # is in, or Xvfb's second write fails and it gives up ("Cannot write display number").
        said_number = b""
        while not said_number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                break
            said_number += chunk
        os.close(read)
        number = said_number.decode().strip()
        if number:
            display = ":" + number
            deadline = time.monotonic() + timeout
            while server.poll() is None and time.monotonic() < deadline:
                answer = subprocess.run(["xdpyinfo", "-display", display], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
                if answer.returncode == 0:
                    return server, display
                time.sleep(0.05)
        server.terminate()
        server.wait()
        log.seek(0)
        said = log.read().decode(errors="replace")[-1500:]
    raise AssertionError(f"no virtual X server would start in {attempts} attempts; the last said:\n{said}")
