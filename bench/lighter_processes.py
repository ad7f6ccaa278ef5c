#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""The two processes users start many times, side by side with their floors, in one table
(figure, ours, floor, ratio, goal):

- `solvane status --watch` against bench/floors/watch_libc.c, both on a private system bus with
  mock login and time-date services: resident, proportional and anonymous memory once settled,
  and CPU per hour of the clock, run together under faketime at 720 times the speed of the clock;
- a second `solvane` while an instance runs (the single-instance probe of the tests, which answers
  as the application does), on the session bus and over the socket, against
  bench/floors/launch_socket.c, which sends one line to the socket and reads the answer: paired
  runs A B A B, the median of the pairs' ratios; and 50 launches at once, their CPU in all.

Usage: /usr/bin/python3 bench/lighter_processes.py BUILD (a build folder with tests and benchmarks, such as
build/bench configured with -DBUILD_TESTING=ON), after building it.
"""

import os
import resource
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

# Debian's own, which has python3-dbusmock.
PYTHON = "/usr/bin/python3"
FAKETIME_LIBRARY = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
SPEED = 720
WINDOW = 30.0
RUNS = 200


def smaps(pid):
    figures = {}
    with open(f"/proc/{pid}/smaps_rollup") as rollup:
        for line in rollup:
            parts = line.split()
            if len(parts) >= 3 and parts[0] in ("Rss:", "Pss:", "Anonymous:"):
                figures[parts[0][:-1]] = int(parts[1]) / 1024.0
    return figures


def cpu_seconds(pid):
    """The time the process has run on a processor, in nanoseconds as the scheduler counts it
    rather than in the clock ticks of /proc/PID/stat."""
    with open(f"/proc/{pid}/schedstat") as schedstat:
        return int(schedstat.read().split()[0]) / 1e9


def daemon(kind, path):
    address = "unix:path=" + path
    process = subprocess.Popen(["dbus-daemon", kind, "--nofork", "--address", address, "--print-address=1"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    process.stdout.readline()
    return process, address


def wait_for_name(address, name):
    for _ in range(300):
        if subprocess.run(["dbus-send", f"--bus={address}", "--print-reply", "--dest=org.freedesktop.DBus",
                           "/org/freedesktop/DBus", "org.freedesktop.DBus.GetNameOwner", f"string:{name}"],
                          capture_output=True).returncode == 0:
            return
        time.sleep(0.02)
    raise SystemExit(f"no {name}")


def watch_figures(build, folder):
    solvane = os.path.join(build, "src", "solvane")
    floor = os.path.join(build, "bench", "floors", "watch_libc")
    # A daemon of the session's kind in the system bus's place: the system's own configuration
    # would take the system's pid file.
    system, address = daemon("--session", os.path.join(folder, "system-bus"))
    env = dict(os.environ, DBUS_SYSTEM_BUS_ADDRESS=address, TZ="UTC", HOME=folder)
    mocks = [subprocess.Popen([PYTHON, "-m", "dbusmock", "--system", "--template", template], env=env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
             for template in ("logind", "timedated")]
    for name in ("org.freedesktop.login1", "org.freedesktop.timedate1"):
        wait_for_name(address, name)
    rows = []
    try:
        commands = {"ours": [solvane, "status", "--watch"], "floor": [floor]}
        # Memory: each started alone, then read once its subscriptions are made.
        memory = {}
        for name, command in commands.items():
            process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            process.stdout.readline()
            time.sleep(1.0)
            memory[name] = smaps(process.pid)
            process.send_signal(signal.SIGTERM)
            process.communicate(timeout=10)
        for key, goal in (("Rss", 1.5), ("Pss", 2.0), ("Anonymous", None)):
            rows.append((f"watch {key} MiB", memory["ours"][key], memory["floor"][key], goal, 2))
        # CPU: both at once, under the same accelerated clock, for the same stretch.
        # libfaketime (package faketime) loaded into the programs themselves, so that their process
        # ids are theirs and not a wrapper's.
        fast = dict(env, LD_PRELOAD=FAKETIME_LIBRARY, FAKETIME=f"+0 x{SPEED}")
        processes = {name: subprocess.Popen(command, env=fast, stdout=subprocess.PIPE,
                                            stderr=subprocess.DEVNULL, text=True)
                     for name, command in commands.items()}
        for process in processes.values():
            process.stdout.readline()
        before = {name: cpu_seconds(p.pid) for name, p in processes.items()}
        time.sleep(WINDOW)
        after = {name: cpu_seconds(p.pid) for name, p in processes.items()}
        lines = {}
        for name, process in processes.items():
            process.send_signal(signal.SIGTERM)
            lines[name] = len(process.communicate(timeout=10)[0].splitlines())
        hours = WINDOW * SPEED / 3600.0
        per_hour = {name: (after[name] - before[name]) * 1000.0 / hours for name in processes}
        rows.append((f"watch CPU ms/h ({lines['ours']} / {lines['floor']} lines)", per_hour["ours"],
                     per_hour["floor"], 1.5, 2))
    finally:
        for mock in mocks:
            mock.terminate()
            mock.wait()
        system.terminate()
        system.wait()
        system.stdout.close()
    return rows


def spawn(command, env):
    started = time.perf_counter()
    result = subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if result.returncode != 0:
        raise SystemExit(f"{command[0]} exited with {result.returncode}")
    return time.perf_counter() - started


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def launch_figures(build, folder):
    solvane = os.path.join(build, "src", "solvane")
    floor = os.path.join(build, "bench", "floors", "launch_socket")
    probe = os.path.join(build, "tests", "platform", "instance", "instance_probe")
    runtime = os.path.join(folder, "run")
    os.makedirs(runtime, mode=0o700)
    session, address = daemon("--session", os.path.join(folder, "session-bus"))
    base = {k: v for k, v in os.environ.items() if k not in ("XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID")}
    on_bus = dict(base, DBUS_SESSION_BUS_ADDRESS=address, XDG_RUNTIME_DIR=runtime)
    no_bus = dict(base, DBUS_SESSION_BUS_ADDRESS="unix:path=" + os.path.join(folder, "none"), XDG_RUNTIME_DIR=runtime)
    probes = []
    rows = []
    try:
        for env in (on_bus, no_bus):
            process = subprocess.Popen([probe], env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                       stderr=subprocess.DEVNULL, text=True)
            if process.stdout.readline() != "primary\n":
                raise SystemExit("the probe is not the primary")
            probes.append(process)
        socket_path = os.path.join(runtime, "org.solvane.Solvane.socket")
        floor_command = [floor, socket_path]
        for transport, env in (("bus", on_bus), ("socket", no_bus)):
            ours, floors, ratios = [], [], []
            for _ in range(5):
                spawn([solvane], env)
                spawn(floor_command, no_bus)
            for _ in range(RUNS):
                a = spawn([solvane], env)
                b = spawn(floor_command, no_bus)
                ours.append(a)
                floors.append(b)
                ratios.append(a / b)
            # The floor is the socket's exchange for both: over the bus, it is not the same work
            # (no bus is reached), and the row says so.
            floor_label = "" if transport == "socket" else " [vs launch_socket: the socket's exchange, not a bus floor]"
            rows.append((f"second launch ({transport}) wall ms{floor_label}", statistics.median(ours) * 1000,
                         statistics.median(floors) * 1000, 2.0, 3, statistics.median(ratios)))
            # 50 at once, each kind on its own: their CPU in all.
            totals = {}
            for name, command, command_env in (("ours", [solvane], env), ("floor", floor_command, no_bus)):
                before = children_cpu()
                batch = [subprocess.Popen(command, env=command_env, stdout=subprocess.DEVNULL,
                                          stderr=subprocess.DEVNULL) for _ in range(50)]
                for process in batch:
                    process.wait()
                totals[name] = children_cpu() - before
            rows.append((f"50 second launches ({transport}) CPU s", totals["ours"], totals["floor"], None, 3))
    finally:
        for process in probes:
            process.stdin.close()
            process.wait()
            process.stdout.close()
        session.terminate()
        session.wait()
        session.stdout.close()
    return rows


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    build = os.path.abspath(sys.argv[1])
    folder = tempfile.mkdtemp(prefix="solvane-bench-")
    try:
        rows = watch_figures(build, folder) + launch_figures(build, folder)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    width = max(len(row[0]) for row in rows)
    print(time.strftime("%Y-%m-%d"))
    print(f"{'figure':<{width}} | {'ours':>9} | {'floor':>9} | {'ratio':>6} | goal")
    for row in rows:
        figure, ours, floor, goal, digits = row[:5]
        ratio = row[5] if len(row) > 5 else (ours / floor if floor else float("nan"))
        goal_text = f"<= {goal}x" if goal else ""
        print(f"{figure:<{width}} | {ours:>9.{digits}f} | {floor:>9.{digits}f} | {ratio:>5.2f}x | {goal_text}")


if __name__ == "__main__":
    main()
