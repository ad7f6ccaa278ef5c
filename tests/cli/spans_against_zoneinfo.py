#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""Cross-checks `solvane status --format json` with a span (--window with and without --days,
--span week, month and year, the day from --day-start) against a computation of its own, in every zone of the system tz
database, to the last bit of every double.

The oracle is the day's cross-check's (status_against_zoneinfo.py): its own reading of the
compiled zone files and their footers' rules, checked against Python's zoneinfo. Here it finds
where the wall clock reaches a local date and time by brute force over the zone's constant-offset
segments (where a segment shows that wall time, or where a jump between two passes over it), and
redoes the span's rules in Python floats:
- a window starts where the wall clock first reaches its start time on the day it starts on, and
  ends where it first reaches its end time; a day whose window is empty, or a date the zone
  skipped, has none, as a day off; before it, after it and on days off the time left counts
  to the next window's start; after it the state lasts until the next day, off until the first day
  of the next window;
- a week, month or year runs from where the wall clock first reaches the midnight of its first date
  to where, after the instant, it first reaches the midnight after its last;
- a day from another start time begins where the wall clock first reaches that time on a date the
  zone has: the starts of the dates around the instant, sorted, bracket it; with 00:00, the
  calendar day of the day's own cross-check.

Cases, in every zone: each window and span at instants around three transitions of the zone before
2038 and two after (drawn per zone), at the edges of the windows around them, and at random
instants from 1970 to 2100 and beyond; windows whose start or end lies in a zone's skipped or
repeated wall time, drawn from its own transitions, and days that start there, each at its
edges. A sample also goes through the real `solvane`
program.
"""

import argparse
import math
import multiprocessing
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import status_against_zoneinfo as day  # noqa: E402  (the day's oracle, beside this file)

DAY = day.DAY
NEVER = -math.inf


def crossings(zone, local):
    """Every instant where the wall clock reaches the local second `local` coming from before it."""
    found = []
    segments = zone.segments_for(local)
    items = list(segments.near(local))
    for i, (begin, finish, offset) in enumerate(items):
        u = local - offset
        if begin <= u < finish:
            found.append(u)
        if i + 1 < len(items) and items[i + 1][0] == finish:
            after = items[i + 1][2]
            # A jump forward over it: the clocks land past it at the segment's end.
            if finish + offset <= local < finish + after:
                found.append(finish)
    return sorted(set(found))


def reaches(zone, local_day, wall, after=NEVER):
    for u in crossings(zone, local_day * DAY + wall):
        if u > after:
            return float(u)
    return None


def local_day(zone, instant):
    return zone.segments_for(instant).local_date(math.floor(instant))


def skipped(zone, d):
    """Whether no second of the zone carries the local date `d`."""
    midnight = reaches(zone, d, 0)
    return midnight is not None and local_day(zone, midnight) != d


def wall_text(minute):
    return f"{minute // 60:02}:{minute % 60:02}"


def weekday(d):
    """0 is Monday; 1970-01-01 was a Thursday."""
    return (d + 3) % 7


def civil(d):
    """(year, month, day) of a day number."""
    z = d + 719468
    era = z // 146097
    doe = z - era * 146097
    yoe = (doe - doe // 1460 + doe // 36524 - doe // 146096) // 365
    doy = doe - (365 * yoe + yoe // 4 - yoe // 100)
    mp = (5 * doy + 2) // 153
    dd = doy - (153 * mp + 2) // 5 + 1
    mm = mp + 3 if mp < 10 else mp - 9
    return yoe + era * 400 + (mm <= 2), mm, dd


def duration_text(minutes):
    parts = [(minutes // 1440, "d"), (minutes % 1440 // 60, "h"), (minutes % 60, "m")]
    text = " ".join(f"{value}{unit}" for value, unit in parts if value)
    return text or "0m"


class Span:
    """A span as the command line takes it: ("window", start, end, days), (kind, week start), or
    ("day", day start) with --span day or without (the day's members alone)."""

    def __init__(self, kind, start=None, end=None, days=None, week_start=0, day_start=0, named=True):
        self.kind, self.start, self.end, self.days, self.week_start = kind, start, end, days, week_start
        self.day_start, self.named = day_start, named

    def options(self):
        if self.kind == "day":
            return ("--span day " if self.named else "") + "--day-start " + wall_text(self.day_start)
        if self.kind == "window":
            text = f"--window {wall_text(self.start)}-{wall_text(self.end)}"
            if self.days is not None:
                text += " --days " + ",".join(["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"][d] for d in self.days)
            return text
        text = f"--span {self.kind}"
        if self.kind == "week":
            text += " --week-start " + ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"][self.week_start]
        return text

    def runs(self, d):
        return self.days is None or weekday(d) in self.days

    def window(self, zone, d):
        wraps = self.end <= self.start
        start = reaches(zone, d, self.start * 60)
        end_day = d + wraps + self.end // 1440
        end = reaches(zone, end_day, self.end % 1440 * 60)
        if start is None or end is None:
            return None
        return start, max(start, end), end > start and not skipped(zone, d)


def state_of(zone, span, instant):
    """(state, start, end, counts_to, state_ends) of the span at `instant`."""
    today = local_day(zone, instant)
    if span.kind == "day" and span.day_start == 0:
        start, end = zone.day_of(instant)
        return "during", float(start), float(end), float(end), float(end)
    if span.kind == "day":
        starts = sorted(s for d in range(today - 3, today + 4) if not skipped(zone, d)
                        for s in [reaches(zone, d, span.day_start * 60)] if s is not None)
        start = max(s for s in starts if s <= instant)
        end = min(s for s in starts if s > instant)
        return "during", start, end, end, end
    if span.kind != "window":
        if span.kind == "week":
            first = today - (weekday(today) - span.week_start) % 7
            following = first + 7
        else:
            year, month, _ = civil(today)
            if span.kind == "month":
                first = day.days_from_civil(year, month, 1)
                following = day.days_from_civil(year + (month == 12), month % 12 + 1, 1)
            else:
                first = day.days_from_civil(year, 1, 1)
                following = day.days_from_civil(year + 1, 1, 1)
        start = reaches(zone, first, 0)
        end = reaches(zone, following, 0, instant)
        if end is None:
            end = start + (following - first) * DAY
        return "during", start, end, end, end
    for d in (today - 1, today, today + 1):
        if span.runs(d):
            w = span.window(zone, d)
            if w and w[2] and w[0] <= instant < w[1]:
                return "during", w[0], w[1], w[1], w[1]
    todays = span.window(zone, today) if span.runs(today) else None
    todays = todays if todays and todays[2] else None
    if todays and instant < todays[0]:
        return "before", todays[0], todays[1], todays[0], todays[0]
    for d in range(today + 1, today + 17):
        if not span.runs(d):
            continue
        following = span.window(zone, d)
        if following[2] and following[0] > instant:
            if todays:
                change = zone.day_of(instant)[1]
            else:
                change = reaches(zone, d, 0, instant)
            ends = change if change is not None and change < following[0] else following[0]
            if todays:
                return "after", todays[0], todays[1], following[0], ends
            return "off", following[0], following[1], following[0], ends
    raise AssertionError(f"{zone.name}: no window within sixteen days of {instant!r}")


def expected(zone, span, instant):
    state, start, end, counts_to, state_ends = state_of(zone, span, instant)
    if state == "during":
        fraction = (instant - start) / (end - start)
        fraction = 0.0 if not fraction > 0.0 else min(fraction, 1.0)
        percentage = min(max(math.floor(fraction * 100.0), 0), 99)
    else:
        fraction = 1.0 if state == "after" else 0.0
        percentage = 100 if state == "after" else 0
    minutes = max(math.ceil((counts_to - instant) / 60.0), 0)
    wait = duration_text(minutes)
    text = {"before": f"starts in {wait}", "after": f"next in {wait}", "off": f"next work day in {wait}",
            "during": f"{wait} left"}[state]
    if span.kind == "day":
        text = day.remaining_text(minutes)
    # The next change of the whole minutes left, counted back from what they count to.
    candidate = counts_to - (minutes - 1) * 60.0 - instant if minutes > 0 else 60.0
    candidate = min(candidate, state_ends - instant)
    if state == "during":
        candidate = min(candidate, start + (end - start) * float(percentage + 1) / 100.0 - instant)
    interval = candidate + 0.02
    if not interval >= 0.05:
        interval = 0.05
    members = {
        "start": start, "end": end, "fraction": fraction, "percentage": percentage, "remainingMinutes": minutes,
        "remainingText": text, "nextUpdateIn": interval, "zone": zone.name,
    }
    if span.kind == "day" and not span.named:
        return members
    return members | {"span": span.kind, "state": state, "stateEndsIn": state_ends - instant}


def spans_of(zone, rng, transitions):
    """The fixed spans, and windows with a start or end at the wall times around the zone's own
    transitions (skipped or repeated there)."""
    spans = [Span("window", 9 * 60, 17 * 60 + 30), Span("window", 22 * 60, 6 * 60, {0, 1, 2, 3, 4}),
             Span("window", 0, 24 * 60), Span("window", 23 * 60 + 30, 30, {5, 6}),
             Span("week", week_start=0), Span("week", week_start=6), Span("month"), Span("year"),
             Span("day", day_start=4 * 60, named=False), Span("day", day_start=0, named=rng.random() < 0.5)]
    for t in transitions[:2]:
        before = (t - 1 + zone.segments_for(t - 1).offset_at(t - 1)) % DAY // 60
        after = (t + zone.segments_for(t).offset_at(t)) % DAY // 60
        low, high = sorted((before, after))
        inside = (low + high) // 2 if high - low > 1 else low
        other = (inside + rng.randrange(60, 600)) % 1440
        if other != inside:
            spans.append(Span("window", inside, other))
            spans.append(Span("window", other, inside, set(rng.sample(range(7), 5))))
        # A day that starts in the wall time skipped or repeated there, or at either end of it.
        spans.append(Span("day", day_start=rng.choice([low, inside, high]) % 1440 or 1, named=rng.random() < 0.5))
    return spans


def cases_of(zone, rng):
    listed = [t for t in zone.segments.starts if day.FIRST <= t < day.LISTED_END]
    later = [t for t in zone.segments.starts if day.LISTED_END <= t < day.LAST]
    chosen = rng.sample(listed, min(3, len(listed))) + rng.sample(later, min(2, len(later)))
    cases = []
    for span in spans_of(zone, rng, chosen):
        instants = []
        for t in chosen:
            instants += [t - 1.0, float(t), t + 0.5, t + rng.random() * 2 * DAY - DAY]
            if span.kind == "day":
                d = local_day(zone, t)
                for e in (d - 1, d, d + 1):
                    start = reaches(zone, e, span.day_start * 60)
                    if start is not None:
                        instants += [start, start - 0.5, start - 1e-6]
            elif span.kind == "window":
                d = local_day(zone, t)
                for e in (d - 1, d, d + 1):
                    w = span.window(zone, e)
                    if w:
                        instants += [w[0], w[0] - 0.5, w[1], w[1] - 1e-6]
            else:
                _, start, end, _, _ = state_of(zone, span, float(t))
                instants += [start, end, end - 1e-6]
        for year in rng.sample(range(1970, 2101), 4) + [rng.randrange(2101, 9990)]:
            instants.append(day.year_start(year) + rng.random() * 365 * DAY)
        cases += [(zone, span, i) for i in instants if day.FIRST <= i < day.days_from_civil(9990, 1, 1) * DAY]
    return cases


CASES = []
BATCH = None


def check_share(bounds):
    first, last = bounds
    share = CASES[first:last]
    feed = "".join(f"{zone.name}\t@{instant!r}\t{span.options()}\n" for zone, span, instant in share)
    done = subprocess.run([BATCH], input=feed, capture_output=True, text=True, check=False)
    lines = done.stdout.splitlines()
    if done.returncode != 0 or len(lines) != len(share):
        return [f"status_batch failed ({done.returncode}): {done.stderr.strip()}"]
    failures = []
    for (zone, span, instant), line in zip(share, lines):
        why = day.mismatch(expected(zone, span, instant), line)
        if why:
            failures.append(f"{zone.name} @{instant!r} {span.options()}: {why}")
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--solvane", required=True)
    parser.add_argument("--batch", required=True)
    parser.add_argument("--seed", type=int, default=20270101)
    parser.add_argument("--runs", type=int, default=40, help="cases run through the real program")
    options = parser.parse_args()
    rng = random.Random(options.seed)

    names = sorted(day.zoneinfo.available_timezones())
    zones = [day.Zone(name) for name in names]
    cases = [case for zone in zones for case in cases_of(zone, rng)]

    global CASES, BATCH
    CASES, BATCH = cases, options.batch
    workers = min(len(os.sched_getaffinity(0)), 8)
    bounds = [(len(cases) * i // workers, len(cases) * (i + 1) // workers) for i in range(workers)]
    with multiprocessing.get_context("fork").Pool(workers) as pool:
        failures = [failure for share in pool.map(check_share, bounds) for failure in share]

    runs = rng.sample(cases, min(options.runs, len(cases)))
    for zone, span, instant in runs:
        args = [options.solvane, "status", "--format", "json", "--at", f"@{instant!r}", "--tz", zone.name]
        args += span.options().split()
        done = subprocess.run(args, capture_output=True, text=True, check=False)
        why = f"exit {done.returncode}: {done.stderr.strip()}" if done.returncode else day.mismatch(
            expected(zone, span, instant), done.stdout)
        if why:
            failures.append(f"solvane {' '.join(args[2:])}: {why}")

    for failure in failures[:40]:
        print(failure)
    print(f"{len(names)} zones, {len(cases)} instants through status_batch and {len(runs)} runs of solvane")
    print(f"{len(cases) + len(runs) - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
