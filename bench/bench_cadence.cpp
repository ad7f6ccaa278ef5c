// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// How often the clock wakes in the panel's cadence over whole simulated days (fake time, fake
// timers): every timer firing and every refresh counted, against the floor of one wake-up per
// whole minute plus one per whole percent (a moment that is both counts once). Then a whole
// simulated year of `status --watch` with a span (a window, the week, the month, the year): its
// wake-ups, a year's and an hour's, against the changes of the line it prints.

#include "core/DayClock.h"
#include "l10n/Catalog.h"
#include "l10n/SpanTexts.h"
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

struct SpanYear {
    const char* label;
    solvane::core::Span span;
};

void simulateYear(const SpanYear& run, const char* zoneName, double start, double end)
{
    const TimeZone zone = *TimeZone::named(zoneName);
    FakeTime time{start};
    FakeScheduler scheduler;
    FakeNotificationCenter defaultCenter;
    FakeNotificationCenter workspaceCenter;
    FakePreferenceStore preferences;
    FakeLoginItems loginItems;
    DayClock clock({
        .now = [&time] { return time.now; },
        .currentCalendar = [&zone] { return std::make_unique<ZoneCalendar>(zone); },
        .scheduler = scheduler,
        .defaultCenter = defaultCenter,
        .workspaceCenter = workspaceCenter,
        .preferences = preferences,
        .loginItems = loginItems,
        .span = run.span,
    });
    // What the watch prints each time, less the instant-bound JSON members: the texts and state.
    std::string last;
    long long changes = 0;
    const auto lines = clock.spanSnapshot().subscribe([&](const std::optional<solvane::core::SpanSnapshot>& snapshot) {
        const std::string line = solvane::l10n::spanTooltipText(solvane::l10n::Catalog(), *snapshot) + " "
            + std::string(solvane::core::stateName(snapshot->state()));
        if (line != last) {
            ++changes;
            last = line;
        }
    });
    changes = 0;
    long long firings = 0;
    while (time.now < end) {
        const auto pending = scheduler.pending();
        if (pending.empty()) {
            break;
        }
        time.now += pending.front()->interval;
        scheduler.fire();
        scheduler.runPosted();
        ++firings;
        // The fake keeps every timer it armed: a year of them would make each step slower.
        std::erase_if(
            scheduler.timers, [](const FakeScheduler::Timer& timer) { return timer.fired || timer.cancelled; });
    }
    const double hours = (end - start) / 3600;
    std::printf("%-30s firings %7lld  line changes %7lld  (%+lld)  %.2f wake-ups an hour\n", run.label, firings,
        changes, firings - changes, static_cast<double>(firings) / hours);
    clock.stop();
}

} // namespace

int main()
{
    simulate({"Europe/Paris 2026-12-18", "Europe/Paris", 1'797'548'400.0});
    simulate({"Europe/Paris 2026-03-29 (clocks forward)", "Europe/Paris", 1'774'738'800.0});
    simulate({"Europe/Paris 2026-10-25 (clocks back)", "Europe/Paris", 1'792'879'200.0});
    simulate({"Asia/Kathmandu 2026-12-18 (+05:45)", "Asia/Kathmandu", 1'797'531'300.0});

    using solvane::core::Span;
    const auto window = [](int from, int to, solvane::core::WeekdaySet days) {
        Span span;
        span.kind = Span::Kind::window;
        span.window = {from, to, days};
        return span;
    };
    const auto calendarSpan = [](Span::Kind kind) {
        Span span;
        span.kind = kind;
        return span;
    };
    // The year 2026 in Europe/Paris, from its first local midnight to the next year's.
    std::printf("\nEurope/Paris, the year 2026 (8760 h), with --watch and a span:\n");
    const double yearStart = 1'767'222'000.0;
    const double yearEnd = 1'798'758'000.0;
    for (const SpanYear& run : {SpanYear{"window 09:00-17:30 Mon-Fri", window(540, 1050, 0x1f)},
             SpanYear{"window 22:00-06:00", window(1320, 360, 0x7f)}, SpanYear{"week", calendarSpan(Span::Kind::week)},
             SpanYear{"month", calendarSpan(Span::Kind::month)}, SpanYear{"year", calendarSpan(Span::Kind::year)}}) {
        simulateYear(run, "Europe/Paris", yearStart, yearEnd);
    }
    return 0;
}
