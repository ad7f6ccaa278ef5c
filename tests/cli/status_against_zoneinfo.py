#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""Cross-checks `solvane status --format json` with a computation of its own, in every zone of the
system tz database and a sample of its leap-second copies, to the last bit of every double.

What it covers:
- 1970 to 2037, where Debian's compiled files list each transition: every transition of every
  zone, the seconds around it and the edges of its day, and random instants of every year;
- 2038 to 2100, where the files leave the rest to their footer's POSIX rule: every transition of
  2038, 2039 and 2100 and of five other years drawn for each zone (the rules repeat; the draws
  differ from zone to zone), and a random instant of every year;
- 2101 to 9999, the end of the range days are placed in: three random instants a zone;
- in the "right/" copies, whose times count leap seconds, every leap second as well.

The oracle shares nothing with the program: it reads the compiled zone files itself and reads
their footers with a POSIX-rule reader of its own that decides daylight time within each UTC year,
as glibc does. It checks what it read against Python's zoneinfo (against glibc's localtime for the
leap-second copies, which zoneinfo reads without their leap seconds), finds each day by brute force
over the zone's constant-offset segments, and redoes the arithmetic in Python floats, which are
IEEE doubles.

The many cases go through `status_batch`, which runs the command line's own code once per case,
in one process a core. A sample also goes through the real `solvane` program: 100 zones by --tz
and by TZ, 10 by TZ as a copy of the zone file elsewhere (named by its path), and each leap-second
copy by TZ.
"""

import argparse
import bisect
import calendar
import concurrent.futures
import datetime
import json
import math
import multiprocessing
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zoneinfo

ZONEINFO = "/usr/share/zoneinfo"
DAY = 86400
FAR = 1 << 62


def days_from_civil(year, month, day):
    """Days since 1970-01-01 of a proleptic Gregorian date, for any year."""
    year -= month <= 2
    era = year // 400
    yoe = year - era * 400
    doy = (153 * (month + (-3 if month > 2 else 9)) + 2) // 5 + day - 1
    doe = yoe * 365 + yoe // 4 - yoe // 100 + doy
    return era * 146097 + doe - 719468


def year_of(second):
    """The UTC year of a second since 1970."""
    days = int(second) // DAY + 719468
    era = days // 146097
    doe = days - era * 146097
    yoe = (doe - doe // 1460 + doe // 36524 - doe // 146096) // 365
    doy = doe - (365 * yoe + yoe // 4 - yoe // 100)
    month = (5 * doy + 2) // 153
    return yoe + era * 400 + (month >= 10)


def is_leap(year):
    return year % 4 == 0 and (year % 100 != 0 or year % 400 == 0)


FIRST = days_from_civil(1970, 1, 1) * DAY
LISTED_END = days_from_civil(2038, 1, 1) * DAY  # where Debian's files stop listing most transitions
LAST = days_from_civil(2101, 1, 1) * DAY  # the end of the dense checks
RANGE_END = days_from_civil(10000, 1, 1) * DAY  # the end of the days solvane places


class Rule:
    """A POSIX TZ rule, as in a zone file's footer: "CET-1CEST,M3.5.0,M10.5.0/3"."""

    def __init__(self, text):
        self.text = text
        self.at = 0
        self.std_name = self._name()
        self.std = -self._duration()
        self.dst = None
        if self.at == len(text):
            return
        self.dst_name = self._name()
        self.dst = self.std + 3600
        if self.at < len(text) and text[self.at] != ",":
            self.dst = -self._duration()
        self._expect(",")
        self.start = self._date()
        self._expect(",")
        self.end = self._date()
        if self.at != len(text):
            raise ValueError(f"rule {text!r}: trailing text")

    def _expect(self, char):
        if self.text[self.at:self.at + 1] != char:
            raise ValueError(f"rule {self.text!r}: expected {char!r} at {self.at}")
        self.at += 1

    def _name(self):
        if self.text[self.at:self.at + 1] == "<":
            close = self.text.index(">", self.at)
            name, self.at = self.text[self.at + 1:close], close + 1
        else:
            begin = self.at
            while self.at < len(self.text) and self.text[self.at].isalpha():
                self.at += 1
            name = self.text[begin:self.at]
        if len(name) < 3:
            raise ValueError(f"rule {self.text!r}: short name")
        return name

    def _number(self):
        begin = self.at
        while self.at < len(self.text) and self.text[self.at].isdigit():
            self.at += 1
        if begin == self.at:
            raise ValueError(f"rule {self.text!r}: expected a number at {begin}")
        return int(self.text[begin:self.at])

    def _duration(self):
        sign = 1
        if self.text[self.at:self.at + 1] in ("+", "-"):
            sign = -1 if self.text[self.at] == "-" else 1
            self.at += 1
        value = self._number() * 3600
        for unit in (60, 1):
            if self.text[self.at:self.at + 1] != ":":
                break
            self.at += 1
            value += self._number() * unit
        return sign * value

    def _date(self):
        if self.text[self.at] == "M":
            self.at += 1
            month = self._number()
            self._expect(".")
            week = self._number()
            self._expect(".")
            weekday = self._number()
            day = ("M", month, week, weekday)
        elif self.text[self.at] == "J":
            self.at += 1
            day = ("J", self._number())
        else:
            day = ("n", self._number())
        seconds = 7200
        if self.text[self.at:self.at + 1] == "/":
            self.at += 1
            seconds = self._duration()
        return day, seconds

    @staticmethod
    def _local_day(day, year):
        kind = day[0]
        if kind == "J":
            n = day[1]
            return days_from_civil(year, 1, 1) + n - 1 + (1 if is_leap(year) and n >= 60 else 0)
        if kind == "n":
            return days_from_civil(year, 1, 1) + day[1]
        _, month, week, weekday = day
        first = days_from_civil(year, month, 1)
        first_weekday = (first + 4) % 7  # 1970-01-01 was a Thursday; 0 is Sunday
        date = first + (weekday - first_weekday) % 7 + 7 * (week - 1)
        length = days_from_civil(year + (month == 12), month % 12 + 1, 1) - first
        while date - first >= length:
            date -= 7
        return date

    def changes(self, year):
        """The instants daylight time starts and ends in `year`."""
        (start_day, start_time), (end_day, end_time) = self.start, self.end
        start = self._local_day(start_day, year) * DAY + start_time - self.std
        end = self._local_day(end_day, year) * DAY + end_time - self.dst
        return start, end

    def offset_at(self, second):
        """glibc's way: within the instant's UTC year, daylight time from its start to its end (or,
        where the end comes first, outside that stretch)."""
        if self.dst is None:
            return self.std
        start, end = self.changes(year_of(second))
        daylight = (second < end or second >= start) if start > end else (start <= second < end)
        return self.dst if daylight else self.std

    def segments(self, begin, end):
        """(start, offset) of the rule's constant-offset stretches from `begin` to `end`."""
        out = [(begin, self.offset_at(begin))]
        if self.dst is None:
            return out
        candidates = []
        for year in range(year_of(begin) - 1, year_of(end) + 2):
            candidates += self.changes(year)
            # glibc decides by the UTC year: a new year can change the answer on its own.
            candidates.append(days_from_civil(year, 1, 1) * DAY)
        for t in sorted(set(candidates)):
            if begin < t < end and self.offset_at(t) != out[-1][1]:
                out.append((t, self.offset_at(t)))
        return out


class Segments:
    """A zone as constant-offset segments: segment i starts at starts[i] with offsets[i]."""

    def __init__(self, starts, offsets):
        self.starts, self.offsets = starts, offsets

    def offset_at(self, second):
        return self.offsets[bisect.bisect_right(self.starts, second) - 1]

    def local_date(self, second):
        return (second + self.offset_at(second)) // DAY

    def near(self, second):
        first = max(bisect.bisect_right(self.starts, second - 3 * DAY) - 1, 0)
        last = bisect.bisect_right(self.starts, second + 3 * DAY)
        for i in range(first, min(last + 1, len(self.starts))):
            end = self.starts[i + 1] if i + 1 < len(self.starts) else FAR
            yield self.starts[i], end, self.offsets[i]

    def day_of(self, instant):
        """(start, end): the earliest second with the local date of `instant`, and the earliest
        second after it with a later local date."""
        second = math.floor(instant)
        date = self.local_date(second)
        start = end = None
        for begin, finish, offset in self.near(second):
            lo = max(begin, date * DAY - offset)
            if lo < min(finish, (date + 1) * DAY - offset) and (start is None or lo < start):
                start = lo
            lo = max(begin, (date + 1) * DAY - offset)
            if lo < finish and lo > instant and (end is None or lo < end):
                end = lo
        return start, end


class Zone:
    """A compiled zone file as glibc reads it: its 64-bit data, the first standard type before the
    first transition, the footer's rule from the last transition on (the last type where there is
    none), and its leap-second corrections subtracted."""

    def __init__(self, name):
        self.name = name
        with open(os.path.join(ZONEINFO, name), "rb") as f:
            data = f.read()
        if data[:4] != b"TZif" or data[4] < ord("2"):
            raise ValueError(f"{name}: not a version 2+ TZif file")
        isut, isstd, leap, times, types, chars = struct.unpack(">6l", data[20:44])
        data = data[44 + times * 5 + types * 6 + chars + leap * 8 + isstd + isut:]
        isut, isstd, leap, times, types, chars = struct.unpack(">6l", data[20:44])
        at = 44
        transitions = list(struct.unpack(f">{times}q", data[at:at + 8 * times]))
        at += 8 * times
        indices = data[at:at + times]
        at += times
        ttinfos = [struct.unpack(">lBB", data[at + 6 * i:at + 6 * i + 6]) for i in range(types)]
        at += 6 * types + chars
        self.leaps = [struct.unpack(">ql", data[at + 12 * i:at + 12 * i + 12]) for i in range(leap)]
        at += 12 * leap + isstd + isut
        footer = data[at + 1:data.index(b"\n", at + 1)].decode()
        self.rule = Rule(footer) if footer else None

        standard = next((t for t in ttinfos if not t[1]), ttinfos[0])
        starts, offsets = [-FAR], [standard[0]]
        if transitions:
            starts += transitions
            offsets += [ttinfos[i][0] for i in indices]
            if self.rule:
                tail = self.rule.segments(transitions[-1], LAST + 3 * DAY)
                starts[-1:], offsets[-1:] = [s for s, _ in tail], [o for _, o in tail]
        self.listed_end = transitions[-1] if transitions else -FAR
        self.segments = self._with_leaps(starts, offsets)
        self._far = {}
        self.check(self.segments, FIRST, LAST)

    def _with_leaps(self, starts, offsets):
        if not self.leaps:
            return Segments(starts, offsets)
        cuts = sorted(set(starts) | {t for t, _ in self.leaps})
        leap_times = [t for t, _ in self.leaps]
        corrections = [c for _, c in self.leaps]
        out = Segments([], [])
        for t in cuts:
            j = bisect.bisect_right(leap_times, t) - 1
            correction = corrections[j] if j >= 0 else 0
            out.starts.append(t)
            out.offsets.append(offsets[bisect.bisect_right(starts, t) - 1] - correction)
        return out

    def far(self, second):
        """Segments of the years around a far instant, from the footer's rule; the last type, or
        the one before all transitions, where there is no rule."""
        year = year_of(second)
        if year not in self._far:
            if self.rule and self.listed_end > -FAR:
                begin = days_from_civil(year - 1, 1, 1) * DAY
                tail = self.rule.segments(begin, days_from_civil(year + 2, 1, 1) * DAY)
                correction = self.leaps[-1][1] if self.leaps else 0
                segments = Segments([-FAR] + [s for s, _ in tail[1:]], [o - correction for _, o in tail])
            else:
                segments = Segments([-FAR], [self.segments.offsets[-1]])
            self.check(segments, days_from_civil(year - 1, 1, 1) * DAY, min(days_from_civil(year + 2, 1, 1) * DAY,
                                                                           RANGE_END))
            self._far[year] = segments
        return self._far[year]

    def segments_for(self, instant):
        return self.segments if instant < LAST else self.far(instant)

    def check(self, segments, begin, end):
        """Each segment's offset within [begin, end) against an independent reading of the file."""
        probes = []
        for i, start in enumerate(segments.starts):
            finish = segments.starts[i + 1] if i + 1 < len(segments.starts) else FAR
            if max(start, begin) < min(finish, end):
                probes.append((max(start, begin), segments.offsets[i]))
        if self.leaps:
            references = glibc_offsets(self.name, [probe for probe, _ in probes])
        else:
            zone = zoneinfo.ZoneInfo(self.name)
            references = [int(datetime.datetime.fromtimestamp(probe, datetime.timezone.utc).astimezone(zone)
                              .utcoffset().total_seconds()) for probe, _ in probes]
        for (probe, offset), reference in zip(probes, references):
            if offset != reference:
                raise AssertionError(f"{self.name}: offset {offset} at {probe}, the reference says {reference}")

    def transitions(self, years):
        """Segment starts in [FIRST, LAST): all before 2038, and those of `years` after."""
        return [t for t in self.segments.starts
                if FIRST <= t < LAST and (t < LISTED_END or year_of(t) in years)]

    def day_of(self, instant):
        return self.segments_for(instant).day_of(instant)


def glibc_offsets(name, seconds):
    """The offsets glibc's localtime gives under TZ=`name`, leap seconds subtracted (a leap second
    shows as :60, which is the second before it repeated). TZ is put back after: under a leap-second
    zone, glibc's gmtime counts leap seconds too, and Python's UTC datetimes with it."""
    previous = os.environ.get("TZ")
    os.environ["TZ"] = name
    time.tzset()
    try:
        offsets = []
        for second in seconds:
            fields = time.localtime(second)
            local = calendar.timegm((fields.tm_year, fields.tm_mon, fields.tm_mday, fields.tm_hour, fields.tm_min,
                                     min(fields.tm_sec, 59)))
            offsets.append(local - second)
        return offsets
    finally:
        if previous is None:
            del os.environ["TZ"]
        else:
            os.environ["TZ"] = previous
        time.tzset()


def remaining_text(minutes):
    hours, rest = int(minutes / 60), int(math.fmod(minutes, 60))
    if hours == 0:
        return f"{rest}m remaining"
    if rest == 0:
        return f"{hours}h remaining"
    return f"{hours}h {rest}m remaining"


def expected(zone, instant, name=None):
    start, end = zone.day_of(instant)
    start, end = float(start), float(end)
    fraction = (instant - start) / (end - start)
    fraction = 0.0 if not fraction > 0.0 else min(fraction, 1.0)
    percentage = min(max(math.floor(fraction * 100.0), 0), 99)
    minutes = max(math.ceil((end - instant) / 60.0), 0)
    # The next change of the whole minutes left, counted back from the day's end.
    until_minute = end - (minutes - 1) * 60.0 - instant if minutes > 0 else 60.0
    until_percent = start + (end - start) * float(percentage + 1) / 100.0 - instant
    interval = (until_percent if until_percent < until_minute else until_minute) + 0.02
    if not interval >= 0.05:
        interval = 0.05
    return {
        "start": start, "end": end, "fraction": fraction, "percentage": percentage,
        "remainingMinutes": minutes, "remainingText": remaining_text(minutes),
        "nextUpdateIn": interval, "zone": name or zone.name,
    }


def bits(value):
    return struct.pack("<d", value)


def mismatch(want, line):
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


def year_start(year):
    return float(days_from_civil(year, 1, 1) * DAY)


def cases_of(zone, rng, per_year):
    """Instants where days go wrong: each transition and the seconds around it, the edges of the
    days that hold one, and random instants of every year; see the module's note for which."""
    years = {2038, 2039, 2100} | set(rng.sample(range(2040, 2100), 5))
    instants = []
    for t in zone.transitions(years):
        start, end = zone.day_of(t)
        instants += [t - 1.0, float(t), t + 0.5, float(start), start - 0.25, end - 1e-6, float(end),
                     start + rng.random() * (end - start)]
    for year in range(1970, 2101):
        for _ in range(per_year if year < 2038 else 1):
            instants.append(year_start(year) + rng.random() * 365 * DAY)
    for year in rng.sample(range(2101, 10000), 3):
        instants.append(year_start(year) + rng.random() * 365 * DAY)
    return [i for i in instants if FIRST <= i < RANGE_END]


CASES = []
BATCH = None


def check_share(bounds):
    """Runs the cases CASES[first:last] through status_batch and returns what went wrong."""
    first, last = bounds
    share = CASES[first:last]
    feed = "".join(f"{zone.name}\t@{instant!r}\n" for zone, instant in share)
    done = subprocess.run([BATCH], input=feed, capture_output=True, text=True, check=False)
    lines = done.stdout.splitlines()
    if done.returncode != 0 or len(lines) != len(share):
        return [f"status_batch failed ({done.returncode}): {done.stderr.strip()}"]
    failures = []
    for (zone, instant), line in zip(share, lines):
        why = mismatch(expected(zone, instant), line)
        if why:
            failures.append(f"{zone.name} @{instant!r}: {why}")
    return failures


def run_process(solvane, tz, instant, by_env):
    args = [solvane, "status", "--format", "json", "--at", f"@{instant!r}"]
    env = dict(os.environ)
    env.pop("TZ", None)
    if by_env:
        env["TZ"] = tz
    else:
        args += ["--tz", tz]
    done = subprocess.run(args, capture_output=True, text=True, env=env, check=False)
    return done.returncode, done.stdout, done.stderr


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--solvane", required=True)
    parser.add_argument("--batch", required=True)
    parser.add_argument("--seed", type=int, default=20261218)
    parser.add_argument("--per-year", type=int, default=3)
    parser.add_argument("--leap-zones", type=int, default=20, help="leap-second copies checked")
    parser.add_argument("--runs", type=int, default=100, help="zones run through the real program")
    options = parser.parse_args()
    rng = random.Random(options.seed)

    names = sorted(zoneinfo.available_timezones())
    right = sorted(n for n in (f"right/{name}" for name in names) if os.path.isfile(os.path.join(ZONEINFO, n)))
    leap_names = sorted({"right/UTC", "right/Europe/Paris"} & set(right)
                        | set(rng.sample(right, min(options.leap_zones, len(right)))))
    zones = [Zone(name) for name in names + leap_names]
    cases = [(zone, instant) for zone in zones for instant in cases_of(zone, rng, options.per_year)]

    # Contiguous shares, one a core: a share's cases go zone by zone, as the program's cache likes.
    global CASES, BATCH
    CASES, BATCH = cases, options.batch
    workers = min(len(os.sched_getaffinity(0)), 8)
    bounds = [(len(cases) * i // workers, len(cases) * (i + 1) // workers) for i in range(workers)]
    with multiprocessing.get_context("fork").Pool(workers) as pool:
        failures = [failure for share in pool.map(check_share, bounds) for failure in share]

    # The real program: by --tz and by TZ, by TZ as a copy of the zone's file outside the database
    # (which goes by its path), and by TZ as a leap-second copy.
    with tempfile.TemporaryDirectory() as folder:
        runs = []
        ordinary = [z for z in zones if not z.leaps]
        for zone in rng.sample(ordinary, min(options.runs, len(ordinary))):
            instant = rng.choice(cases_of(zone, rng, 1))
            runs += [(zone, zone.name, instant, False, zone.name), (zone, zone.name, instant, True, zone.name)]
        for zone in rng.sample(ordinary, min(10, len(ordinary))):
            copy = os.path.join(folder, zone.name.replace("/", "-"))
            shutil.copyfile(os.path.join(ZONEINFO, zone.name), copy)
            runs.append((zone, copy, rng.choice(cases_of(zone, rng, 1)), True, copy))
        for zone in (z for z in zones if z.leaps):
            runs.append((zone, zone.name, rng.choice(cases_of(zone, rng, 1)), True, zone.name))
        with concurrent.futures.ThreadPoolExecutor(max_workers=len(os.sched_getaffinity(0))) as pool:
            futures = {pool.submit(run_process, options.solvane, tz, instant, by_env): (zone, tz, instant, by_env, name)
                       for zone, tz, instant, by_env, name in runs}
            for future in concurrent.futures.as_completed(futures):
                zone, tz, instant, by_env, name = futures[future]
                status, out, err = future.result()
                how = f"TZ={tz}" if by_env else f"--tz {tz}"
                why = f"exit {status}: {err.strip()}" if status != 0 else mismatch(expected(zone, instant, name), out)
                if not why and (not out.endswith("\n") or out.count("\n") != 1):
                    why = f"expected exactly one line, got {out!r}"
                if why:
                    failures.append(f"solvane ({how}) @{instant!r}: {why}")

    for failure in failures[:40]:
        print(failure)
    checked = len(cases) + len(runs)
    print(f"{len(names)} zones and {len(leap_names)} leap-second copies, {len(cases)} instants through "
          f"status_batch and {len(runs)} runs of solvane")
    print(f"{checked - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
