# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""Peers on a socket path for the tests of what never blocks: a bus daemon of the test's own that
can be stopped (SIGSTOP: it takes connections and answers nothing), and a socket that takes
connections and never answers."""

import signal
import socket
import subprocess


class Daemon:
    """A dbus-daemon of our own at a socket path; stop() sends it SIGSTOP."""

    def __init__(self, path, kind="--session"):
        self.address = "unix:path=" + path
        self.process = subprocess.Popen(["dbus-daemon", kind, "--nofork", "--address", self.address,
                                         "--print-address=1"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        # Listening once it has printed its address.
        self.process.stdout.readline()

    def stop(self):
        self.process.send_signal(signal.SIGSTOP)

    def close(self):
        self.process.send_signal(signal.SIGCONT)
        self.process.terminate()
        self.process.wait()
        self.process.stdout.close()


class Silent:
    """A socket that takes connections and never answers: the kernel accepts them, nobody reads."""

    def __init__(self, path):
        self.address = "unix:path=" + path
        self.socket = socket.socket(socket.AF_UNIX)
        self.socket.bind(path)
        self.socket.listen(64)

    def close(self):
        self.socket.close()
