#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""The running application's notifications against python-dbusmock's notification server on a
private session bus, under a virtual X server:

- a work day of three minutes around now, in UTC, with notifyBeforeEnd=2: the moment two minutes
  before its end has just passed at the start, and is sent at once (the latest moment of the last two
  minutes); then a milestone a few seconds ahead, sent within a second of its instant. Each exactly
  once, with the application's name, icon, desktop entry, low urgency, the default action (the
  server lists "actions") and the first one's id as the second's replaces_id;
- after a restart, nothing already sent is sent again: the next call is a new milestone's;
- without any server, one line on stderr, and a server started later gets the next moment;
- a server that never answers (stopped with SIGSTOP) does not hold the application: SIGTERM ends
  it within a second while the call is pending.

  notifications_on_mock_server.py SOLVANE

The moments are whole percents of the work day (1.8 s each) a few seconds ahead of now, so the run
takes seconds of real time; every wait polls the mock's log of calls, with a bound.
"""

import datetime
import math
import os
import signal
import subprocess
import sys
import time

import dbus

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop import XDesktop, require, wait_for  # noqa: E402

SERVER = "org.freedesktop.Notifications"
SERVER_PATH = "/org/freedesktop/Notifications"
APP_ID = "org.solvane.Solvane"


# A session bus that starts no service of its own: the system's notification servers, which would
# answer to the name from their service files, stay out of it.
BUS_CONFIG = """<busconfig>
  <type>session</type>
  <listen>unix:dir={runtime}</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


class Desktop(XDesktop):
    def __init__(self):
        super().__init__(prefix="solvane-notify-mock-")

    def start(self):
        self.start_xvfb(640, 480)
        config = os.path.join(self.home, "bus.conf")
        with open(config, "w") as f:
            f.write(BUS_CONFIG.format(runtime=self.env["XDG_RUNTIME_DIR"]))
        self.start_bus(config=config)


class WorkDay:
    """A three-minute work day from the minute before now's, in UTC, its end two minutes after
    now's minute: its bounds and its percents (1.8 s each), of which a minute's worth is always
    still ahead."""

    def __init__(self):
        minute = math.floor(time.time() / 60) * 60
        self.start = minute - 60
        self.end = minute + 120

    def text(self):
        def hhmm(instant):
            return datetime.datetime.fromtimestamp(instant, datetime.timezone.utc).strftime("%H:%M")
        return f"{hhmm(self.start)}-{hhmm(self.end)}"

    def percent_at(self, instant):
        return self.start + (self.end - self.start) * instant / 100

    def percent_ahead(self, seconds):
        """The first whole percent at least `seconds` from now."""
        return math.ceil((time.time() + seconds - self.start) / 1.8)


def main():
    program = os.path.abspath(sys.argv[1])
    require("Xvfb", "xdpyinfo", "dbus-daemon", "dbus-monitor")
    desktop = Desktop()
    failures = []

    def check(condition, what):
        if not condition:
            failures.append(what)
            print("FAIL:", what)

    config = os.path.join(desktop.env["XDG_CONFIG_HOME"], "solvane")
    os.makedirs(config, exist_ok=True)
    state = os.path.join(desktop.home, "state")
    env = dict(desktop.env, TZ="UTC", LANGUAGE="en", LANG="C.UTF-8", XDG_STATE_HOME=state)

    def settings(day, milestones):
        with open(os.path.join(config, "solvane.conf"), "w") as f:
            f.write(f"[General]\nspan=window\ndayWindow={day.text()}\nnotifyBeforeEnd=2\n"
                    f"notifyAt={','.join(str(m) for m in milestones)}\n")

    def start_app(**extra):
        log = os.path.join(desktop.home, f"app-{time.monotonic_ns()}.log")
        process = desktop.spawn([program], env=dict(env, **extra), stderr=open(log, "wb"))
        wait_for(lambda: desktop.has_name(APP_ID) or process.poll() is not None, "the application to start")
        return process, log

    def stop_app(process):
        started = time.monotonic()
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        return time.monotonic() - started

    def start_server():
        desktop.start_mock("--session", "--template", "notification_daemon", "--parameters",
                           '{"capabilities": "actions body"}', name=SERVER)
        return dbus.Interface(desktop.bus.get_object(SERVER, SERVER_PATH), "org.freedesktop.DBus.Mock")

    def notified(mock):
        return [(float(when), [a for a in args]) for when, method, args in mock.GetCalls() if method == "Notify"]

    try:
        mock = start_server()
        day = WorkDay()
        ahead = day.percent_ahead(4)
        settings(day, [ahead])
        app, _ = start_app()

        # The moment two minutes before the end passed at most a minute ago: sent at once.
        calls = wait_for(lambda: notified(mock), "the notification of the passed moment", timeout=10)
        name, replaces, icon, summary, body, actions, hints, expires = calls[0][1]
        check(str(name) == "Solvane", f"the application's name: {name!r}")
        check(int(replaces) == 0, f"the first replaces nothing: {replaces!r}")
        check(str(icon) == APP_ID, f"our icon: {icon!r}")
        check(str(summary) == "Work day ends in 2 minutes", f"the summary names the span and the moment: {summary!r}")
        check(str(body) in ("2 minutes left", "1 minute left"), f"the body says the time left: {body!r}")
        check([str(a) for a in actions] == ["default", "Open Solvane"], f"the default action: {actions!r}")
        check(str(hints.get("desktop-entry")) == APP_ID, f"the desktop entry: {hints!r}")
        urgency = hints.get("urgency")
        check(isinstance(urgency, dbus.Byte) and int(urgency) == 0, f"low urgency, as a byte: {urgency!r}")
        check(int(expires) == -1, f"the server's own timeout: {expires!r}")

        # The milestone ahead, within a second of its instant, replacing the first.
        # The mock logs whole seconds: the call is seen here at most a poll after it came, which
        # bounds how late it was, and its second says it was not early.
        calls = wait_for(lambda: len(notified(mock)) >= 2 and notified(mock), f"the notification at {ahead}%",
                         timeout=15)
        late = time.time() - day.percent_at(ahead)
        check(late <= 1.0, f"sent within a second of its moment: {late:.3f} s")
        check(calls[1][0] >= math.floor(day.percent_at(ahead)), "not sent before its moment")
        print(f"the milestone {ahead}% was sent {late * 1000:.0f} ms after its moment")
        check(str(calls[1][1][3]) == f"{ahead}% of the work day is gone", f"its summary: {calls[1][1][3]!r}")
        check(int(calls[1][1][1]) == 1, f"it replaces the first: {calls[1][1][1]!r}")
        mode = os.stat(os.path.join(state, "solvane", "told-moments")).st_mode & 0o777
        check(mode == 0o600, f"the memory of moments is the user's alone: {mode:o}")

        # A restart sends neither again: the next call is the next milestone's.
        stop_app(app)
        mock.ClearCalls()
        again = day.percent_ahead(4)
        settings(day, [ahead, again])
        app, _ = start_app()
        calls = wait_for(lambda: notified(mock), f"the notification at {again}% after the restart", timeout=15)
        check([str(c[1][3]) for c in calls] == [f"{again}% of the work day is gone"],
              f"after a restart only the new moment: {[str(c[1][3]) for c in calls]!r}")
        stop_app(app)

        # No server at all: one line on stderr; a server started later is used for the next moment.
        mock_process = [c for c in desktop.children if "dbusmock" in " ".join(getattr(c, "args", []))][-1]
        mock_process.terminate()
        mock_process.wait()
        wait_for(lambda: not desktop.has_name(SERVER), "the mock server to go")
        fresh = os.path.join(desktop.home, "fresh-state")
        third = day.percent_ahead(8)
        settings(day, [third])
        app, log = start_app(XDG_STATE_HOME=fresh)

        def said():
            with open(log, errors="replace") as f:
                return f.read()
        wait_for(lambda: "notifications cannot be shown" in said(), "the one line about no server", said=said)
        mock = start_server()
        calls = wait_for(lambda: notified(mock), f"the notification at {third}% from the server started later",
                         timeout=15, said=said)
        check(str(calls[0][1][3]) == f"{third}% of the work day is gone", f"its summary: {calls[0][1][3]!r}")
        check(said().count("notifications cannot be shown") == 1, f"said once: {said()!r}")
        stop_app(app)

        # A server that never answers: the call stays pending, and SIGTERM still ends us at once.
        mock_process = [c for c in desktop.children if "dbusmock" in " ".join(getattr(c, "args", []))][-1]
        monitor = subprocess.Popen(["dbus-monitor", "--address", desktop.env["DBUS_SESSION_BUS_ADDRESS"],
                                    f"type='method_call',interface='{SERVER}'"], stdout=subprocess.PIPE, text=True)
        try:
            os.kill(mock_process.pid, signal.SIGSTOP)
            app, log = start_app(XDG_STATE_HOME=os.path.join(desktop.home, "third-state"))
            deadline = time.monotonic() + 15
            seen = ""
            while "member=GetCapabilities" not in seen and "member=Notify" not in seen and time.monotonic() < deadline:
                seen = monitor.stdout.readline()
            check("member=" in seen, "the application called the stopped server")
            took = stop_app(app)
            check(took < 1.0, f"SIGTERM ended it within a second with the call pending: {took:.2f} s")
            check(app.returncode == 0, f"a clean exit: {app.returncode}")
            print(f"ended {took * 1000:.0f} ms after SIGTERM with a call pending")
        finally:
            monitor.terminate()
            monitor.wait()
            os.kill(mock_process.pid, signal.SIGCONT)
    finally:
        desktop.close()

    if failures:
        print(f"{len(failures)} failure(s)")
        return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
