"""A virtual X server for the end-to-end tests."""

import os
import subprocess
import time


def start_xvfb(width, height, env, attempts=3, timeout=15.0):
    """Starts Xvfb on a free display and returns (process, ":N") once the server answers.

    Now and then, on a loaded machine, an Xvfb names its display and is gone before a client can
    connect (the panel then says "Cannot open display"); such a server is replaced by a new one.
    """
    for _ in range(attempts):
        read, write = os.pipe()
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24",
                                   "-nolisten", "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        number = os.read(read, 16).decode().strip()
        os.close(read)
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
    raise AssertionError(f"no virtual X server would start in {attempts} attempts")
