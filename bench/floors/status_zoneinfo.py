#!/usr/bin/python3
"""A reference point for `solvane status --format json`: the same line from Python's zoneinfo, in
the zone from TZ (else the system's), as a script someone might write for a panel would compute it.
Run with /usr/bin/python3; prints one JSON line."""

import datetime
import json
import math
import os
import time
import zoneinfo


def zone():
    name = os.environ.get("TZ")
    if name is not None:
        name = name[1:] if name.startswith(":") else name
        return zoneinfo.ZoneInfo(name), name
    link = os.path.realpath("/etc/localtime")
    name = link.split("zoneinfo/", 1)[-1]
    return zoneinfo.ZoneInfo(name), name


def main():
    now = time.time()
    tz, name = zone()
    local = datetime.datetime.fromtimestamp(now, tz)
    midnight = datetime.datetime(local.year, local.month, local.day, tzinfo=tz)
    start = midnight.timestamp()
    end = (midnight + datetime.timedelta(days=1)).replace(tzinfo=tz).timestamp()
    fraction = (now - start) / (end - start)
    percentage = min(max(math.floor(fraction * 100), 0), 99)
    minutes = math.ceil((end - now) / 60)
    hours, rest = divmod(minutes, 60)
    remaining = f"{rest}m remaining" if hours == 0 else f"{hours}h remaining" if rest == 0 \
        else f"{hours}h {rest}m remaining"
    until_percent = start + (end - start) * (percentage + 1) / 100 - now
    next_update = max(min(until_percent, 60 - math.fmod(now, 60)) + 0.02, 0.05)
    print(json.dumps({"start": int(start), "end": int(end), "fraction": fraction, "percentage": percentage,
                      "remainingMinutes": minutes, "remainingText": remaining, "nextUpdateIn": next_update,
                      "zone": name}, separators=(",", ":")))


main()
