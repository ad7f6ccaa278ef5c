#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""Solvane's running costs against floor programs that do the same job with nothing else, measured
side by side in one run, the two interleaved (A B A B …, several rounds), as medians; the machines
are noisy, so only the ratio means much.

  bench/run.py [FIGURE]... [--rounds N] [--idle-seconds S] [--cycles N] [--no-build]

FIGURE is any of: status memory register frame cycle fetches idle (all unless told)
  status    `solvane status --format json` as a whole process (wall and CPU time, libraries loaded)
            against a libc-only C program, a QtCore-only one and a Python zoneinfo script that print
            the same object, in pairs run by turns
  memory    resident and private anonymous memory (smaps_rollup `Anonymous`), idle and never
            opened against a minimal tray application (QApplication and a QSystemTrayIcon that
            draws a bar and its percentage, as the item does), and
            after one opening and closing against the same with a 300 x 282 QQuickView
  register  start to the item's registration with the StatusNotifierWatcher, against the tray floor
  frame     activation to the popover's first frame on screen, the first opening and a later one,
            against the quick floor's activation to its view's first frame (the quick floor links
            Qt Quick and makes its view at the first activation); the first opening also against
            the lazy quick floor, which loads Qt Quick at its first activation as we do, labelled so
  cycle     CPU time (schedstat of every thread) of one later open and close
  fetches   Get and GetAll calls the panel makes on the item while idle, and the bytes of the
            replies, and
  idle      CPU time and wake-ups (every thread's times on a CPU) while idle, both against a tray
            floor that changes its image and tooltip at the item's own cadence (every whole minute
            and whole percent of the day)

The desktop is the end-to-end tests' one (Xvfb, openbox, xfce4-panel, a private session bus); the
programs come from the `bench` preset's build (a release build), which this builds first. fetches
and idle watch both programs at once over one stretch of real time (900 s unless told: one percent
of a day is 864 s), and scale their counts to an hour. One table: each figure, ours, its floor,
the ratio and the goal for the ratio. The whole run takes about twenty minutes.
"""

import argparse
import json
import os
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(ROOT, "build", "bench")
sys.path.insert(0, os.path.join(ROOT, "tests", "app"))

FIGURES = ("status", "memory", "register", "frame", "cycle", "fetches", "idle")
DESKTOP_FIGURES = {"memory", "register", "frame", "cycle"}
ITEM_PATH = "/StatusNotifierItem"
WATCHER = "org.kde.StatusNotifierWatcher"
ANCHOR = (400, 14)
# Where both popovers are drawn: the application's, centred below ANCHOR, and the quick floor's,
# put where the application's goes; a band inside both, whatever the panel's height.
FLOOR_CORNER = (250, 40)
REGION = (250, 60, 300, 220)
SETTLE = 2.0  # s after a start or a closing before memory is read


def program(*parts):
    return os.path.join(BUILD, *parts)


def build():
    print("building the bench preset …", file=sys.stderr, flush=True)
    subprocess.run(["cmake", "--preset", "bench"], cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
    # Other work shares the machine: four jobs, at a lower priority.
    subprocess.run(["nice", "-n", "10", "cmake", "--build", "--preset", "bench", "-j4"], cwd=ROOT, check=True,
                   stdout=subprocess.DEVNULL)


def median(values):
    return statistics.median(values) if values else float("nan")


# What each figure must reach, as a ratio to its floor: the figure's name up to its "[vs …]".
GOALS = {
    "1 status json, wall [vs status_libc]": 3.0,
    "1 status json, wall [vs status_zoneinfo.py]": 0.1,
    "2 idle, never opened: RSS": 1.2,
    "2 idle, never opened: Anonymous": 1.3,
    "3 opened once, closed: RSS": 1.15,
    "4 start to item registered": 1.2,
    "5 activate to first frame, cold [vs tray_quick_floor]": 1.15,
    "5 activate to first frame, warm": 1.5,
    "6 open+close warm, CPU": 2.0,
    "7 panel Get/GetAll on the item an hour": 1.1,
    "7 bytes of their replies an hour": 1.1,
    "8 idle CPU an hour": 1.2,
    "8 idle wake-ups an hour": 1.05,
}


def goal_of(figure):
    """The goal for `figure`: its own entry, else the entry for its name without the floor."""
    if figure in GOALS:
        return GOALS[figure]
    return GOALS.get(figure.split(" [vs ", 1)[0])


class Table:
    def __init__(self):
        self.rows = []

    def add(self, figure, ours, floor, unit, digits=1, ratio=None):
        """A row; `ratio` when it is not ours / floor (the median of paired runs' ratios)."""
        if ratio is None:
            ratio = ours / floor if floor else float("nan")
        self.rows.append((figure, ours, floor, unit, digits, ratio))

    def print(self):
        width = max(len(row[0]) for row in self.rows) if self.rows else 10
        print(f"{'figure':<{width}} | {'Solvane':>12} | {'floor':>12} | {'ratio':>7} | {'goal':>7}")
        print(f"{'-' * width}-+-{'-' * 12}-+-{'-' * 12}-+-{'-' * 7}-+-{'-' * 7}")
        for figure, ours, floor, unit, digits, ratio in self.rows:
            goal = goal_of(figure)
            mark = "" if goal is None else (f"<={goal:.2f}" + (" " if ratio <= goal else "!"))
            print(f"{figure:<{width}} | {ours:>{12 - len(unit) - 1}.{digits}f} {unit} | "
                  f"{floor:>{12 - len(unit) - 1}.{digits}f} {unit} | {ratio:>6.2f}x | {mark:>7}")


# --- 1: status as a whole process -------------------------------------------------------------

def status_floors():
    """(name, command) of each status floor that is there: a missing one is left out, not fatal."""
    floors = []
    for name in ("status_libc", "status_qtcore"):
        path = program("bench", "floors", name)
        if os.access(path, os.X_OK):
            floors.append((name, [path]))
        else:
            print(f"note: {name} was not built; left out", file=sys.stderr)
    script = os.path.join(ROOT, "bench", "floors", "status_zoneinfo.py")
    if os.path.exists(script):
        floors.append(("status_zoneinfo.py", ["/usr/bin/python3", script]))
    return floors


def libraries_loaded(command, env):
    """Distinct shared objects the dynamic loader mapped for one run, dlopen()ed ones included."""
    result = subprocess.run(command, env=dict(env, LD_DEBUG="files"), capture_output=True, text=True)
    names = set()
    for line in result.stderr.splitlines():
        if "generating link map" in line and "file=" in line:
            names.add(line.split("file=", 1)[1].split()[0])
    return len(names)


def same_object(ours, theirs):
    """Whether a floor prints the application's object: the same keys, day and zone."""
    try:
        a, b = json.loads(ours), json.loads(theirs)
    except ValueError:
        return False
    return a.keys() == b.keys() and all(a[k] == b[k] for k in ("start", "end", "zone"))


def figure_status(table, rounds, env):
    solvane = [program("src", "solvane"), "status", "--format", "json"]
    contenders = [("solvane", solvane)] + status_floors()
    ours = subprocess.run(solvane, env=env, capture_output=True, text=True, check=True).stdout
    for name, command in contenders[1:]:
        theirs = subprocess.run(command, env=env, capture_output=True, text=True, check=True).stdout
        if not same_object(ours, theirs):
            print(f"note: {name} prints another object: {theirs.strip()}", file=sys.stderr)

    # Paired runs: each floor's process right after or right before one of ours, by turns, and
    # the median of the pairs' ratios. A batch of one program and then a batch of the other meets
    # the machine's load at different moments (a floor read at 3.9 ms once, 0.22x).
    pairs = 20 * rounds
    wall = {name: [] for name, _ in contenders}
    cpu = {name: [] for name, _ in contenders}
    wall_ratios = {name: [] for name, _ in contenders[1:]}
    cpu_ratios = {name: [] for name, _ in contenders[1:]}
    timer = program("bench", "spawn_time")

    def one_run(command):
        line = subprocess.run([timer, "1", *command], env=env, capture_output=True, text=True,
                              check=True).stdout.split()
        w, u, s = (int(v) for v in line[:3])
        return w / 1000, (u + s) / 1000

    for pair in range(pairs):
        for name, command in contenders[1:]:
            first, second = ("solvane", name) if pair % 2 == 0 else (name, "solvane")
            measured = {}
            for who in (first, second):
                measured[who] = one_run(solvane if who == "solvane" else command)
            for who, (w, c) in measured.items():
                wall[who].append(w)
                cpu[who].append(c)
            wall_ratios[name].append(measured["solvane"][0] / measured[name][0])
            if measured[name][1] > 0:
                cpu_ratios[name].append(measured["solvane"][1] / measured[name][1])

    libraries = {name: libraries_loaded(command, env) for name, command in contenders}
    for name, _ in contenders[1:]:
        table.add(f"1 status json, wall [vs {name}]", median(wall["solvane"]), median(wall[name]), "ms", 2,
                  ratio=median(wall_ratios[name]))
    for name, _ in contenders[1:]:
        table.add(f"1 status json, CPU user+sys [vs {name}]", median(cpu["solvane"]), median(cpu[name]), "ms", 2,
                  ratio=median(cpu_ratios[name]))
    for name, _ in contenders[1:]:
        table.add(f"1 status json, libraries loaded [vs {name}]", libraries["solvane"], libraries[name], "", 0)


# --- the desktop: 2 to 8 ----------------------------------------------------------------------

def proc_fields(path, *names):
    values = dict.fromkeys(names, -1)
    with open(path) as f:
        for line in f:
            key, _, rest = line.partition(":")
            if key in values:
                values[key] = int(rest.split()[0])
    return values


def memory(pid):
    """kB: resident (VmRSS), private anonymous (smaps_rollup Anonymous) and private dirty."""
    status = proc_fields(f"/proc/{pid}/status", "VmRSS")
    rollup = proc_fields(f"/proc/{pid}/smaps_rollup", "Anonymous", "Private_Dirty")
    return status["VmRSS"], rollup["Anonymous"], rollup["Private_Dirty"]


def cpu_ns(pid):
    """Time all live threads of the process have run, in ns (schedstat: finer than ticks)."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        except FileNotFoundError:
            pass  # a thread that ended meanwhile
    return total


def timeslices(pid):
    """Times all live threads of the process have been put on a CPU (schedstat's third field): each
    is a wake-up of that thread, however close together, where sampling merges bursts."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[2])
        except FileNotFoundError:
            pass  # a thread that ended meanwhile
    return total


def switches(pid):
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            counts = proc_fields(f"/proc/{pid}/task/{task}/status", "voluntary_ctxt_switches",
                                 "nonvoluntary_ctxt_switches")
        except FileNotFoundError:
            continue
        total += sum(counts.values())
    return total


class FrameWatch:
    """frame_watch over REGION: times a window's first frame and its going away."""

    def __init__(self, desktop):
        self.process = desktop.spawn([program("bench", "frame_watch"), *map(str, REGION)], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE)
        if self.process.stdout.readline().strip() != b"ready":
            raise RuntimeError("frame_watch did not start")

    def ask(self, what):
        self.process.stdin.write(what.encode() + b"\n")
        self.process.stdin.flush()

    def answer(self, what):
        line = self.process.stdout.readline().strip()
        if not line.isdigit():
            raise RuntimeError(f"no {what} on screen within 10 s")
        return int(line) / 1e9


class Contender:
    """One program in the desktop with its item registered."""

    def __init__(self, desktop, command):
        import dbus
        self.desktop = desktop
        watcher = desktop.bus.get_object(WATCHER, "/StatusNotifierWatcher")
        self.items = lambda: [str(i) for i in watcher.Get(WATCHER, "RegisteredStatusNotifierItems",
                                                           dbus_interface=dbus.PROPERTIES_IFACE)]
        self.daemon = desktop.bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus")
        known = set(self.items())
        started = time.monotonic()
        self.process = desktop.spawn(command)
        self.service = None
        deadline = started + 15
        while self.service is None:
            if time.monotonic() > deadline or self.process.poll() is not None:
                raise RuntimeError(f"{command[0]} did not register its item")
            for item in set(self.items()) - known:
                service = item.split("/", 1)[0]
                try:
                    pid = self.daemon.GetConnectionUnixProcessID(service, dbus_interface="org.freedesktop.DBus")
                except dbus.DBusException:
                    continue
                if pid == self.process.pid:
                    self.service = service
            if self.service is None:
                time.sleep(0.002)
        self.registered = time.monotonic() - started
        self.unique = str(self.daemon.GetNameOwner(self.service, dbus_interface="org.freedesktop.DBus"))
        self.proxy = desktop.bus.get_object(self.service, ITEM_PATH)

    def activate(self):
        import dbus
        self.proxy.Activate(dbus.Int32(ANCHOR[0]), dbus.Int32(ANCHOR[1]), dbus_interface="org.kde.StatusNotifierItem")

    def open_and_close(self, frames):
        """Seconds from the activation to the first frame on screen; returns once it is gone again."""
        frames.ask("appear")
        start = time.monotonic()
        self.activate()
        shown = frames.answer("first frame") - start
        frames.ask("vanish")
        self.activate()
        frames.answer("closing")
        return shown

    def end(self):
        self.process.send_signal(signal.SIGTERM)
        self.process.wait(15)
        deadline = time.monotonic() + 15
        while any(item.startswith(self.service + "/") or item == self.service for item in self.items()):
            if time.monotonic() > deadline:
                break
            time.sleep(0.01)


def session(desktop, frames, command, opens, cycles, results):
    """One program's turn: registration, idle memory, and with `opens` the openings and a cycle."""
    one = Contender(desktop, command)
    try:
        results.setdefault("registered", []).append(one.registered * 1000)
        time.sleep(SETTLE)
        results.setdefault("idle", []).append(memory(one.process.pid))
        if not opens:
            return
        results.setdefault("cold", []).append(one.open_and_close(frames) * 1000)
        time.sleep(SETTLE)
        results.setdefault("opened", []).append(memory(one.process.pid))
        results.setdefault("warm", []).append(one.open_and_close(frames) * 1000)
        before = cpu_ns(one.process.pid)
        for _ in range(cycles):
            one.open_and_close(frames)
        results.setdefault("cycle", []).append((cpu_ns(one.process.pid) - before) / 1e6 / cycles)
    finally:
        one.end()


def bench_desktop():
    """The tests' desktop, with a panel that has the tray and nothing else (see the file's note)."""
    from app_in_real_panel import Desktop

    class BenchDesktop(Desktop):
        def start(self):
            channels = os.path.join(self.home, ".config", "xfce4", "xfconf", "xfce-perchannel-xml")
            os.makedirs(channels, exist_ok=True)
            shutil.copyfile(os.path.join(ROOT, "bench", "xfce4-panel.xml"), os.path.join(channels, "xfce4-panel.xml"))
            super().start()

    return BenchDesktop()


def figures_in_desktop(table, wanted, rounds, cycles):
    solvane = [program("src", "solvane")]
    tray = [program("bench", "floors", "tray_floor")]
    quick = [program("bench", "floors", "tray_quick_floor"), *map(str, FLOOR_CORNER)]
    lazy = [program("bench", "floors", "tray_lazy_quick_floor"), *map(str, FLOOR_CORNER)]
    opens = bool(wanted & {"memory", "frame", "cycle"})
    desktop = bench_desktop()
    try:
        frames = FrameWatch(desktop)
        ours, tray_floor, quick_floor, lazy_floor = {}, {}, {}, {}
        turns = [(solvane, opens, ours), (tray, False, tray_floor)]
        if opens:
            turns.append((quick, True, quick_floor))
        if "frame" in wanted:
            turns.append((lazy, True, lazy_floor))
        for round_ in range(rounds):
            print(f"desktop round {round_ + 1} of {rounds} …", file=sys.stderr, flush=True)
            for command, opening, results in (turns if round_ % 2 == 0 else turns[::-1]):
                session(desktop, frames, command, opening, cycles, results)
    finally:
        desktop.close()

    def kb(results, key, column):
        return median([m[column] for m in results[key]]) / 1024

    if "memory" in wanted:
        table.add("2 idle, never opened: RSS [vs tray_floor]", kb(ours, "idle", 0), kb(tray_floor, "idle", 0), "MB")
        table.add("2 idle, never opened: Anonymous [vs tray_floor]", kb(ours, "idle", 1), kb(tray_floor, "idle", 1),
                  "MB")
        table.add("3 opened once, closed: RSS [vs tray_quick_floor]", kb(ours, "opened", 0),
                  kb(quick_floor, "opened", 0), "MB")
        table.add("3 opened once, closed: Anonymous [vs tray_quick_floor]", kb(ours, "opened", 1),
                  kb(quick_floor, "opened", 1), "MB")
    if "register" in wanted:
        table.add("4 start to item registered [vs tray_floor]", median(ours["registered"]),
                  median(tray_floor["registered"]), "ms", 0)
    if "frame" in wanted:
        table.add("5 activate to first frame, cold [vs tray_quick_floor]", median(ours["cold"]),
                  median(quick_floor["cold"]), "ms", 0)
        table.add("5 activate to first frame, warm [vs tray_quick_floor]", median(ours["warm"]),
                  median(quick_floor["warm"]), "ms", 0)
        # Beside the goal's floor: one that, like the application, maps Qt Quick at the first opening.
        table.add("5 activate to first frame, cold [vs tray_lazy_quick_floor]", median(ours["cold"]),
                  median(lazy_floor["cold"]), "ms", 0)
    if "cycle" in wanted:
        table.add("6 open+close warm, CPU [vs tray_quick_floor]", median(ours["cycle"]), median(quick_floor["cycle"]),
                  "ms", 1)


# --- 7 and 8: idle, all three at once ---------------------------------------------------------

def dbus_messages(pcap):
    """(type, serial, reply_serial, sender, destination, member, size) of each message of a
    dbus-monitor --pcap capture."""
    with open(pcap, "rb") as f:
        data = f.read()
    order = "<" if data[:4] == b"\xd4\xc3\xb2\xa1" else ">"
    pos = 24
    while pos + 16 <= len(data):
        length = struct.unpack_from(order + "I", data, pos + 8)[0]
        message = data[pos + 16:pos + 16 + length]
        pos += 16 + length
        if len(message) < 16:
            break
        m = "<" if message[0:1] == b"l" else ">"
        kind = message[1]
        _, serial, fields_length = struct.unpack_from(m + "III", message, 4)
        fields = {}
        at, end = 16, 16 + fields_length
        while at < end:
            at = (at + 7) & ~7
            code, signature_length = message[at], message[at + 1]
            signature = message[at + 2:at + 2 + signature_length]
            at += 3 + signature_length
            if signature in (b"s", b"o"):
                at = (at + 3) & ~3
                n = struct.unpack_from(m + "I", message, at)[0]
                fields[code] = message[at + 4:at + 4 + n].decode()
                at += 5 + n
            elif signature == b"g":
                n = message[at]
                fields[code] = message[at + 1:at + 1 + n].decode()
                at += 2 + n
            elif signature == b"u":
                at = (at + 3) & ~3
                fields[code] = struct.unpack_from(m + "I", message, at)[0]
                at += 4
            else:
                break
        # The body's leading strings: a Get's interface and property, a GetAll's interface.
        words = []
        at = (end + 7) & ~7
        for letter in (fields.get(8) or "")[:2]:
            if letter != "s" or at + 4 > len(message):
                break
            at = (at + 3) & ~3
            n = struct.unpack_from(m + "I", message, at)[0]
            words.append(message[at + 4:at + 4 + n].decode(errors="replace"))
            at += 5 + n
        yield (kind, serial, fields.get(5), fields.get(7), fields.get(6), fields.get(3), len(message),
               ".".join(words))


def panel_fetches(pcap, item, runner, verbose):
    """Get and GetAll calls on the item from anyone but the runner, and the bytes of their replies."""
    names = {item.service, item.unique}
    calls = {}
    replied = 0
    for kind, serial, reply_serial, sender, destination, member, size, what in dbus_messages(pcap):
        if kind == 1 and destination in names and member in ("Get", "GetAll") and sender != runner:
            calls[(sender, serial)] = f"{member} {what}"
        elif kind in (2, 3) and sender == item.unique and (destination, reply_serial) in calls:
            replied += size
            if verbose:
                print(f"  {item.service}: {calls[(destination, reply_serial)]}, reply {size} B", file=sys.stderr)
    return len(calls), replied


def figures_idle(table, wanted, seconds, verbose):
    desktop = bench_desktop()
    capture = os.path.join(desktop.home, "bus.pcap")
    try:
        ours = Contender(desktop, [program("src", "solvane")])
        # The floor changes its image and tooltip at the item's own cadence: every whole minute and
        # every whole percent of the day.
        cadence = Contender(desktop, [program("bench", "floors", "tray_floor"), "--minute-and-percent"])
        contenders = {"ours": ours, "cadence": cadence}
        time.sleep(3 * SETTLE)
        with open(capture, "wb") as out:
            monitor = desktop.spawn(["dbus-monitor", "--address", desktop.env["DBUS_SESSION_BUS_ADDRESS"], "--pcap"],
                                    stdout=out)
            deadline = time.monotonic() + 10
            while os.path.getsize(capture) == 0 and time.monotonic() < deadline:
                time.sleep(0.05)
            time.sleep(0.5)  # the monitor is in place once it has written its header and said hello
            print(f"idle: watching for {seconds:.0f} s …", file=sys.stderr, flush=True)
            cpu_before = {k: cpu_ns(c.process.pid) for k, c in contenders.items()}
            slices_before = {k: timeslices(c.process.pid) for k, c in contenders.items()}
            first = {k: switches(c.process.pid) for k, c in contenders.items()}
            start = time.monotonic()
            time.sleep(seconds)
            elapsed = time.monotonic() - start
            cpu = {k: (cpu_ns(c.process.pid) - cpu_before[k]) / 1e6 for k, c in contenders.items()}
            wakeups = {k: timeslices(c.process.pid) - slices_before[k] for k, c in contenders.items()}
            last = {k: switches(c.process.pid) for k, c in contenders.items()}
            monitor.send_signal(signal.SIGINT)
            try:
                monitor.wait(5)
            except subprocess.TimeoutExpired:
                # Some dbus-monitor builds ignore SIGINT here; it writes each message as it comes.
                monitor.terminate()
                monitor.wait(5)
        hour = 3600 / elapsed
        runner = desktop.bus.get_unique_name()
        if "fetches" in wanted:
            ours_calls, ours_bytes = panel_fetches(capture, ours, runner, verbose)
            floor_calls, floor_bytes = panel_fetches(capture, cadence, runner, verbose)
            table.add("7 panel Get/GetAll on the item an hour [vs tray_floor --minute-and-percent]",
                      ours_calls * hour, floor_calls * hour, "", 0)
            table.add("7 bytes of their replies an hour [vs tray_floor --minute-and-percent]",
                      ours_bytes * hour / 1024, floor_bytes * hour / 1024, "kB", 0)
        if "idle" in wanted:
            table.add("8 idle CPU an hour [vs tray_floor --minute-and-percent]", cpu["ours"] * hour,
                      cpu["cadence"] * hour, "ms", 0)
            table.add("8 idle wake-ups an hour [vs tray_floor --minute-and-percent]", wakeups["ours"] * hour,
                      wakeups["cadence"] * hour, "", 0)
            table.add("8 idle context switches an hour [vs tray_floor --minute-and-percent]",
                      (last["ours"] - first["ours"]) * hour, (last["cadence"] - first["cadence"]) * hour, "", 0)
        for c in contenders.values():
            c.end()
        return elapsed
    finally:
        desktop.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("figures", nargs="*", metavar="FIGURE", help=" ".join(FIGURES) + " (all unless told)")
    parser.add_argument("--rounds", type=int, default=5, help="interleaved rounds (5)")
    # One percent of a day is 864 s: a shorter stretch may or may not hold a percent's update.
    parser.add_argument("--idle-seconds", type=float, default=900.0, help="idle stretch for fetches, idle (900)")
    parser.add_argument("--cycles", type=int, default=20, help="open and close cycles a CPU sample (20)")
    parser.add_argument("--verbose", action="store_true", help="list each panel fetch counted in 7")
    parser.add_argument("--no-build", action="store_true", help="use the bench build as it is")
    options = parser.parse_args()
    wanted = set(options.figures or FIGURES)
    if wanted - set(FIGURES):
        parser.error(f"unknown figure {', '.join(sorted(wanted - set(FIGURES)))}: choose from {' '.join(FIGURES)}")

    for tool in ("Xvfb", "dbus-daemon", "dbus-monitor", "openbox", "xfce4-panel", "xedit", "xdotool", "xprop"):
        if wanted - {"status"} and shutil.which(tool) is None:
            sys.exit(f"bench: {tool} is not installed (the desktop figures need it)")
    if not options.no_build:
        build()

    env = dict(os.environ)
    # Every contender reads the same compiled zone file.
    if os.path.exists("/usr/share/zoneinfo/Europe/Paris"):
        env["TZ"] = "Europe/Paris"
    began = time.monotonic()
    table = Table()
    notes = []

    def attempt(what, measure):
        # One group that fails leaves the others' figures standing.
        try:
            measure()
            return True
        except (OSError, RuntimeError, AssertionError, subprocess.SubprocessError) as error:
            notes.append(f"{what}: not measured: {error}")
            return False

    if "status" in wanted:
        print("status …", file=sys.stderr, flush=True)
        if attempt("1", lambda: figure_status(table, options.rounds, env)):
            notes.append(f"1: {20 * options.rounds} pairs a floor, spawned directly, by turns first; the ratio is "
                         f"the median of the pairs' ratios; TZ={env.get('TZ', '(unset)')}")
    if wanted & DESKTOP_FIGURES and attempt("2-6", lambda: figures_in_desktop(table, wanted, options.rounds,
                                                                               options.cycles)):
        notes.append(f"2-6: {options.rounds} rounds, a fresh process each; memory read {SETTLE:.0f} s after the "
                     f"start or the closing; frames seen on screen within about 1 ms; {options.cycles} cycles a "
                     f"CPU sample (schedstat)")
    elapsed = []
    if wanted & {"fetches", "idle"} and attempt(
            "7-8", lambda: elapsed.append(figures_idle(table, wanted, options.idle_seconds, options.verbose))):
        notes.append(f"7-8: both at once over {elapsed[0]:.0f} s of real time, scaled to an hour; CPU and "
                     f"wake-ups (times a thread was put on a CPU) from every thread's schedstat")

    commit = subprocess.run(["git", "-C", ROOT, "rev-parse", "--short", "HEAD"], capture_output=True,
                            text=True).stdout.strip()
    print(f"Solvane {commit}, {time.strftime('%Y-%m-%d')}, {os.cpu_count()} CPUs, load "
          f"{os.getloadavg()[0]:.1f}, {time.monotonic() - began:.0f} s; medians; goal: the ratio to reach "
          f"(! where it is not reached)")
    table.print()
    for note in notes:
        print(note)


if __name__ == "__main__":
    main()
