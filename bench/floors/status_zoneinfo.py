#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""The floor for `solvane status --format json` in Python: the same object, the day's bounds from
zoneinfo (local midnight to the next; days that begin after a skipped midnight are out of its
scope). The zone is TZ, else the name /etc/localtime links to."""

import json
import math
import os
import time
from datetime import datetime, timedelta
from zoneinfo import ZoneInfo


def zone_name():
    tz = os.environ.get("TZ", "").lstrip(":")
    if tz:
        return tz
    target = os.path.realpath("/etc/localtime")
    return target.split("zoneinfo/", 1)[1] if "zoneinfo/" in target else "UTC"


def main():
    name = zone_name()
    zone = ZoneInfo(name)
    now = time.time()
    today = datetime.fromtimestamp(now, zone).date()
    start = datetime(today.year, today.month, today.day, tzinfo=zone).timestamp()
    tomorrow = today + timedelta(days=1)
    end = datetime(tomorrow.year, tomorrow.month, tomorrow.day, tzinfo=zone).timestamp()
    fraction = min(max((now - start) / (end - start), 0.0), 1.0)
    percentage = min(math.floor(fraction * 100.0), 99)
    remaining = math.ceil((end - now) / 60.0)
    hours, minutes = divmod(remaining, 60)
    text = f"{minutes}m remaining" if hours == 0 else f"{hours}h remaining" if minutes == 0 else \
        f"{hours}h {minutes}m remaining"
    until_percent = start + (end - start) * (percentage + 1) / 100.0 - now
    until_minute = 60.0 - math.fmod(now, 60.0)
    shown = {"start": start, "end": end, "fraction": fraction, "percentage": percentage,
             "remainingMinutes": remaining, "remainingText": text,
             "nextUpdateIn": min(until_percent, until_minute) + 0.02, "zone": name}
    # Whole seconds as integers, as the application prints them.
    shown = {k: int(v) if isinstance(v, float) and v.is_integer() else v for k, v in shown.items()}
    print(json.dumps(shown, separators=(",", ":")))


if __name__ == "__main__":
    main()
