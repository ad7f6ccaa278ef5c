#!/usr/bin/python3
"""Cross-checks `solvane status --format json` with a computation of its own, in every zone of the
system tz database from 1970 to 2037, to the last bit of every double.

The oracle shares nothing with the program: it reads the compiled zone files itself (and checks
what it read against Python's zoneinfo), finds each day by brute force over the zone's constant-
offset segments, and redoes the arithmetic in Python floats, which are IEEE doubles.

The many cases go through `status_batch`, which runs the command line's own code once per case in
one process; a sample of zones also goes through the real `solvane` program, by --tz and by TZ.
"""

import argparse
import bisect
import concurrent.futures
import datetime
import json
import math
import os
import random
import struct
import subprocess
import sys
import zoneinfo

ZONEINFO = "/usr/share/zoneinfo"
FIRST = int(datetime.datetime(1970, 1, 1, tzinfo=datetime.timezone.utc).timestamp())
# Where Debian's compiled files stop listing transitions one by one.
LAST = int(datetime.datetime(2037, 12, 31, tzinfo=datetime.timezone.utc).timestamp())
DAY = 86400


class Zone:
    """A zone as constant-offset segments: segment i starts at starts[i] with offsets[i]."""

    def __init__(self, name):
        self.name = name
        with open(os.path.join(ZONEINFO, name), "rb") as f:
            data = f.read()
        if data[:4] != b"TZif" or data[4] < ord("2"):
            raise ValueError(f"{name}: not a version 2+ TZif file")
        counts = struct.unpack(">6l", data[20:44])
        isut, isstd, leap, times, types, chars = counts
        skip = 44 + times * 5 + types * 6 + chars + leap * 8 + isstd + isut
        data = data[skip:]
        isut, isstd, leap, times, types, chars = struct.unpack(">6l", data[20:44])
        at = 44
        transitions = struct.unpack(f">{times}q", data[at:at + 8 * times])
        at += 8 * times
        indices = data[at:at + times]
        at += times
        ttinfos = [struct.unpack(">lBB", data[at + 6 * i:at + 6 * i + 6]) for i in range(types)]
        self.starts = [-(1 << 62)] + list(transitions)
        self.offsets = [ttinfos[0][0]] + [ttinfos[i][0] for i in indices]
        self.check_against_zoneinfo()

    def check_against_zoneinfo(self):
        reference = zoneinfo.ZoneInfo(self.name)
        for i, start in enumerate(self.starts):
            end = self.starts[i + 1] if i + 1 < len(self.starts) else LAST
            probe = max(start, FIRST) if start < end else None
            if probe is None or probe >= LAST or probe >= end:
                continue
            moment = datetime.datetime.fromtimestamp(probe, datetime.timezone.utc)
            expected = int(moment.astimezone(reference).utcoffset().total_seconds())
            if expected != self.offsets[i]:
                raise AssertionError(f"{self.name}: offset {self.offsets[i]} at {probe}, zoneinfo says {expected}")

    def transitions(self):
        return [t for t in self.starts[1:] if FIRST <= t < LAST]

    def offset_at(self, second):
        return self.offsets[bisect.bisect_right(self.starts, second) - 1]

    def local_date(self, second):
        return (second + self.offset_at(second)) // DAY

    def segments_near(self, second):
        first = max(bisect.bisect_right(self.starts, second - 3 * DAY) - 1, 0)
        last = bisect.bisect_right(self.starts, second + 3 * DAY)
        for i in range(first, min(last + 1, len(self.starts))):
            end = self.starts[i + 1] if i + 1 < len(self.starts) else 1 << 62
            yield self.starts[i], end, self.offsets[i]

    def day_of(self, instant):
        """(start, end): the earliest second with the local date of `instant`, and the earliest
        second after it with a later local date."""
        second = math.floor(instant)
        date = self.local_date(second)
        start = end = None
        for begin, finish, offset in self.segments_near(second):
            lo = max(begin, date * DAY - offset)
            if lo < min(finish, (date + 1) * DAY - offset) and (start is None or lo < start):
                start = lo
            lo = max(begin, (date + 1) * DAY - offset)
            if lo < finish and lo > instant and (end is None or lo < end):
                end = lo
        return start, end


def remaining_text(minutes):
    hours, rest = int(minutes / 60), int(math.fmod(minutes, 60))
    if hours == 0:
        return f"{rest}m remaining"
    if rest == 0:
        return f"{hours}h remaining"
    return f"{hours}h {rest}m remaining"


def expected(zone, instant):
    start, end = zone.day_of(instant)
    start, end = float(start), float(end)
    fraction = (instant - start) / (end - start)
    fraction = 0.0 if not fraction > 0.0 else min(fraction, 1.0)
    percentage = min(max(math.floor(fraction * 100.0), 0), 99)
    minutes = max(math.ceil((end - instant) / 60.0), 0)
    until_minute = 60.0 - math.fmod(instant, 60.0)
    until_percent = start + (end - start) * float(percentage + 1) / 100.0 - instant
    interval = (until_percent if until_percent < until_minute else until_minute) + 0.02
    if not interval >= 0.05:
        interval = 0.05
    return {
        "start": start, "end": end, "fraction": fraction, "percentage": percentage,
        "remainingMinutes": minutes, "remainingText": remaining_text(minutes),
        "nextUpdateIn": interval, "zone": zone.name,
    }


def bits(value):
    return struct.pack("<d", value)


def mismatch(case, want, line):
    """None when the program's JSON line says exactly what the oracle does, else why not."""
    try:
        got = json.loads(line)
    except json.JSONDecodeError:
        return f"not JSON: {line!r}"
    if list(got) != list(want):
        return f"members {list(got)}, expected {list(want)}"
    for key, value in want.items():
        answer = got[key]
        if isinstance(value, float):
            if not isinstance(answer, (int, float)) or bits(float(answer)) != bits(value):
                return f"{key} = {answer!r}, expected {value!r}"
        elif type(answer) is not type(value) or answer != value:
            return f"{key} = {answer!r}, expected {value!r}"
    return None


def cases_of(zone, rng, per_year):
    """Instants where days go wrong: each transition and the seconds around it, the edges of the
    days that hold one, and random instants of every year."""
    instants = []
    for t in zone.transitions():
        start, end = zone.day_of(t)
        instants += [t - 1.0, float(t), t + 0.5, float(start), start - 0.25, end - 1e-6, float(end),
                     start + rng.random() * (end - start)]
    for year in range(1970, 2038):
        begin = datetime.datetime(year, 1, 1, tzinfo=datetime.timezone.utc).timestamp()
        for _ in range(per_year):
            instants.append(begin + rng.random() * 365 * DAY)
    return [i for i in instants if FIRST <= i < LAST]


def run_process(solvane, zone, instant, by_env):
    args = [solvane, "status", "--format", "json", "--at", f"@{instant!r}"]
    env = dict(os.environ)
    if by_env:
        env["TZ"] = zone
    else:
        args += ["--tz", zone]
    done = subprocess.run(args, capture_output=True, text=True, env=env, check=False)
    return done.returncode, done.stdout, done.stderr


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--solvane", required=True)
    parser.add_argument("--batch", required=True)
    parser.add_argument("--seed", type=int, default=20261218)
    parser.add_argument("--per-year", type=int, default=3)
    options = parser.parse_args()
    rng = random.Random(options.seed)

    zones = [Zone(name) for name in sorted(zoneinfo.available_timezones())]
    cases = [(zone, instant) for zone in zones for instant in cases_of(zone, rng, options.per_year)]

    feed = "".join(f"{zone.name}\t@{instant!r}\n" for zone, instant in cases)
    done = subprocess.run([options.batch], input=feed, capture_output=True, text=True, check=False)
    lines = done.stdout.splitlines()
    if done.returncode != 0 or len(lines) != len(cases):
        print(f"status_batch failed ({done.returncode}): {done.stderr.strip()}", file=sys.stderr)
        return 1

    failures = []
    for (zone, instant), line in zip(cases, lines):
        why = mismatch((zone.name, instant), expected(zone, instant), line)
        if why:
            failures.append(f"{zone.name} @{instant!r}: {why}")

    # The real program, once per zone by --tz and once by TZ.
    sample = [(zone, rng.choice(cases_of(zone, rng, 1))) for zone in zones]
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        runs = {pool.submit(run_process, options.solvane, zone.name, instant, by_env): (zone, instant, by_env)
                for zone, instant in sample for by_env in (False, True)}
        for future in concurrent.futures.as_completed(runs):
            zone, instant, by_env = runs[future]
            status, out, err = future.result()
            how = "TZ" if by_env else "--tz"
            why = f"exit {status}: {err.strip()}" if status != 0 else mismatch(None, expected(zone, instant), out)
            if not why and (not out.endswith("\n") or out.count("\n") != 1):
                why = f"expected exactly one line, got {out!r}"
            if why:
                failures.append(f"solvane ({how}) {zone.name} @{instant!r}: {why}")

    for failure in failures[:40]:
        print(failure)
    checked = len(cases) + 2 * len(sample)
    print(f"{len(zones)} zones, {len(cases)} instants in one process and {2 * len(sample)} runs of solvane")
    print(f"{checked - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
