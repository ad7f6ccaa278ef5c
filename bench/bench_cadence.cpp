// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// How often the clock wakes in the panel's cadence over whole simulated days (fake time, fake
// timers): every timer firing and every refresh counted, against the floor of one wake-up per
// whole minute plus one per whole percent (a moment that is both counts once).

#include "core/DayClock.h"
#include "platform/zone/ZoneCalendar.h"
#include "support/FakeServices.h"

#include <cmath>
#include <cstdio>
#include <set>

using solvane::core::DayClock;
using solvane::core::DaySnapshot;
using solvane::platform::TimeZone;
using solvane::platform::ZoneCalendar;
using namespace solvane::test;

namespace {

struct Day {
    const char* label;
    const char* zone;
    double start; // a local midnight, seconds since 1970
};

void simulate(const Day& day)
{
    const ZoneCalendar calendar(*TimeZone::named(day.zone));
    const double end = *calendar.startOfNextDay(day.start);

    FakeTime time{day.start};
    FakeScheduler scheduler;
    FakeNotificationCenter defaultCenter;
    FakeNotificationCenter workspaceCenter;
    FakePreferenceStore preferences;
    FakeLoginItems loginItems;
    DayClock clock({
        .now = [&time] { return time.now; },
        .currentCalendar = [&day] { return std::make_unique<ZoneCalendar>(*TimeZone::named(day.zone)); },
        .scheduler = scheduler,
        .defaultCenter = defaultCenter,
        .workspaceCenter = workspaceCenter,
        .preferences = preferences,
        .loginItems = loginItems,
    });
    int refreshes = 0;
    const auto counter = clock.snapshot().subscribe([&refreshes](const DaySnapshot&) { ++refreshes; });
    refreshes = 0;

    int firings = 0;
    std::set<long long> late; // boundaries the refreshes landed after, in ms
    while (time.now < end) {
        const auto pending = scheduler.pending();
        time.now += pending.front()->interval;
        scheduler.fire();
        scheduler.runPosted();
        ++firings;
    }

    // The floor: distinct instants that are a whole minute or a whole percent of this day.
    std::set<long long> boundaries;
    for (double minute = std::ceil(day.start / 60) * 60; minute < end; minute += 60) {
        boundaries.insert(std::llround(minute * 1000));
    }
    for (int percent = 1; percent <= 100; ++percent) {
        boundaries.insert(std::llround((day.start + (end - day.start) * percent / 100.0) * 1000));
    }
    boundaries.erase(std::llround(day.start * 1000));
    std::printf("%-34s %5.0f h  firings %5d  refreshes %5d  floor %5zu  (%+d)\n", day.label, (end - day.start) / 3600,
                firings, refreshes, boundaries.size(), firings - static_cast<int>(boundaries.size()));
    clock.stop();
}

} // namespace

int main()
{
    simulate({"Europe/Paris 2026-12-18", "Europe/Paris", 1'797'548'400.0});
    simulate({"Europe/Paris 2026-03-29 (clocks forward)", "Europe/Paris", 1'774'738'800.0});
    simulate({"Europe/Paris 2026-10-25 (clocks back)", "Europe/Paris", 1'792'879'200.0});
    simulate({"Asia/Kathmandu 2026-12-18 (+05:45)", "Asia/Kathmandu", 1'797'531'300.0});
    return 0;
}
