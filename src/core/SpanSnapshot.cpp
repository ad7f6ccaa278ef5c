// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "core/SpanSnapshot.h"

#include "core/DaySnapshot.h"
#include "core/Elapsed.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>

namespace solvane::core {
namespace {

using State = SpanSnapshot::State;
constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr int kMinutesPerDay = 1440;
constexpr Instant kNever = -std::numeric_limits<Instant>::infinity();
/// How far ahead the next window's start is looked for: two weeks (a window that runs one day a
/// week may be empty on one of them), and a day a zone skipped.
constexpr int kDaysToNextWindow = 16;

/// The first and the next first local date of the week, month or year that holds `day`.
struct Dates {
    LocalDay first;
    LocalDay next;
};

Dates datesOf(const Span& span, LocalDay day)
{
    using namespace std::chrono;
    const year_month_day date{sys_days{days{day}}};
    const auto dayNumber
        = [](const year_month_day& ymd) -> LocalDay { return sys_days{ymd}.time_since_epoch().count(); };
    switch (span.kind) {
    case Span::Kind::week: {
        const auto back = (static_cast<int>(weekdayOf(day)) - static_cast<int>(span.weekStart) + 7) % 7;
        return {day - back, day - back + 7};
    }
    case Span::Kind::month: {
        const year_month first = date.year() / date.month();
        return {dayNumber(first / 1), dayNumber((first + months{1}) / 1)};
    }
    case Span::Kind::year:
    default:
        return {dayNumber(date.year() / January / 1), dayNumber((date.year() + years{1}) / January / 1)};
    }
}

/// Whether the zone skipped the whole of local date `day` (Pacific/Apia, 2011-12-30): then even
/// its midnight is reached only on the next date.
bool skipped(const Calendar& calendar, LocalDay day)
{
    const auto midnight = calendar.whenWallClockReaches(day, 0, kNever);
    return midnight && calendar.localDay(*midnight) != day;
}

/// One day's window: where the wall clock reaches its start, and its end. A day holds it only
/// where it has some length, and where the date is one the zone has: where the clocks jump over
/// all of it, or over the whole date, that day has none, as a day off.
struct Window {
    Instant start;
    Instant end;
    bool held;
};

/// Nothing where the calendar cannot place the window.
std::optional<Window> windowOf(const Calendar& calendar, const DailyWindow& window, LocalDay day)
{
    const auto start = calendar.whenWallClockReaches(day, std::int64_t{window.startMinute} * 60, kNever);
    const LocalDay endDay = day + (window.wraps() ? 1 : 0) + window.endMinute / kMinutesPerDay;
    const auto end
        = calendar.whenWallClockReaches(endDay, std::int64_t{window.endMinute % kMinutesPerDay} * 60, kNever);
    if (!start || !end) {
        return std::nullopt;
    }
    return Window{*start, *end < *start ? *start : *end, *end > *start && !skipped(calendar, day)};
}

/// The day that starts at `minute` past midnight and holds `date`: from the first occurrence of
/// that wall time on one local date (or where the clocks land when they jump over it) to the same
/// on the next date. A date the zone skipped starts no day.
std::optional<Window> dayFrom(const Calendar& calendar, Instant date, LocalDay today, int minute)
{
    const std::int64_t wallSeconds = std::int64_t{minute} * 60;
    // Before the start time the instant belongs to yesterday's day, or to the day before where
    // the zone skipped yesterday's date; where the clocks went back across midnight, the instant's
    // date is behind and tomorrow's day may have begun.
    for (const LocalDay day : {today - 2, today - 1, today, today + 1}) {
        const auto start = calendar.whenWallClockReaches(day, wallSeconds, kNever);
        if (!start || *start > date || skipped(calendar, day)) {
            continue;
        }
        std::optional<Instant> end;
        LocalDay next = day + 1;
        for (; next <= day + 3; ++next) {
            const auto reached = calendar.whenWallClockReaches(next, wallSeconds, kNever);
            if (!reached || !skipped(calendar, next)) {
                end = reached;
                break;
            }
        }
        // Past the calendar's last placed instant, nominal days.
        const Instant last = end ? *end : *start + static_cast<double>((next - day) * kSecondsPerDay);
        if (date < last) {
            return Window{*start, last, true};
        }
    }
    return std::nullopt;
}

} // namespace

Weekday weekdayOf(LocalDay day)
{
    // 1970-01-01 was a Thursday.
    return static_cast<Weekday>(((day + 3) % 7 + 7) % 7);
}

std::int64_t countedPercentage(const SpanSnapshot& snapshot, Count count)
{
    return count == Count::left ? 100 - snapshot.percentage() : snapshot.percentage();
}

double countedFraction(const SpanSnapshot& snapshot, Count count)
{
    return count == Count::left ? 1.0 - snapshot.fraction() : snapshot.fraction();
}

std::string_view stateName(State state)
{
    switch (state) {
    case State::before:
        return "before";
    case State::during:
        return "during";
    case State::after:
        return "after";
    case State::off:
        return "off";
    }
    return "during";
}

SpanSnapshot::SpanSnapshot(
    Span::Kind kind, State state, Instant date, Instant start, Instant end, Instant countsTo, Instant stateEnds)
    : m_kind(kind),
      m_state(state),
      m_start(start),
      m_end(end),
      m_countsTo(countsTo),
      m_stateEnds(stateEnds),
      m_fraction(state == State::during ? elapsed::fraction(date, start, end)
              : state == State::after   ? 1.0
                                        : 0.0),
      m_percentage(state == State::during ? elapsed::wholePercent(m_fraction)
              : state == State::after     ? 100
                                          : 0),
      m_remainingMinutes(elapsed::minutesUntil(countsTo, date))
{
}

SpanSnapshot::SpanSnapshot(Instant date, const Calendar& calendar, const Span& span)
    : SpanSnapshot(span.kind, State::during, 0.0, 0.0, 0.0, 0.0, 0.0)
{
    const auto collapsed = [&] {
        const Instant at = std::isfinite(date) ? date : 0.0;
        *this = SpanSnapshot(span.kind, State::during, date, at, at, at, at);
    };
    if (span.kind == Span::Kind::day && span.dayStartMinute == 0) {
        const DaySnapshot day(date, calendar);
        *this = SpanSnapshot(span.kind, State::during, date, day.start(), day.end(), day.end(), day.end());
        return;
    }
    const auto today = std::isfinite(date) ? calendar.localDay(date) : std::nullopt;
    if (!today) {
        collapsed();
        return;
    }

    if (span.kind == Span::Kind::day) {
        const auto day = dayFrom(calendar, date, *today, span.dayStartMinute);
        if (!day) {
            collapsed();
            return;
        }
        *this = SpanSnapshot(span.kind, State::during, date, day->start, day->end, day->end, day->end);
        return;
    }
    if (span.kind != Span::Kind::window) {
        const Dates dates = datesOf(span, *today);
        const auto start = calendar.whenWallClockReaches(dates.first, 0, kNever);
        if (!start) {
            collapsed();
            return;
        }
        const auto end = calendar.whenWallClockReaches(dates.next, 0, date);
        const Instant last = end ? *end : *start + static_cast<double>((dates.next - dates.first) * kSecondsPerDay);
        *this = SpanSnapshot(span.kind, State::during, date, *start, last, last, last);
        return;
    }

    const DailyWindow& daily = span.window;
    const auto runsOn = [&](LocalDay day) { return contains(daily.days, weekdayOf(day)); };
    // Yesterday's window may wrap into today; where the clocks went back across midnight, the
    // instant's date is behind and tomorrow's window may have begun.
    for (const LocalDay day : {*today - 1, *today, *today + 1}) {
        if (!runsOn(day)) {
            continue;
        }
        const auto window = windowOf(calendar, daily, day);
        if (window && window->held && window->start <= date && date < window->end) {
            *this = SpanSnapshot(span.kind, State::during, date, window->start, window->end, window->end, window->end);
            return;
        }
    }
    auto todays = runsOn(*today) ? windowOf(calendar, daily, *today) : std::nullopt;
    if (todays && !todays->held) {
        todays.reset();
    }
    if (todays && date < todays->start) {
        *this = SpanSnapshot(span.kind, State::before, date, todays->start, todays->end, todays->start, todays->start);
        return;
    }
    for (LocalDay day = *today + 1; day <= *today + kDaysToNextWindow; ++day) {
        if (!runsOn(day)) {
            continue;
        }
        const auto next = windowOf(calendar, daily, day);
        if (!next) {
            break;
        }
        if (next->held && next->start > date) {
            // After today's window the next day is before its own or off; while off, the day
            // of the next window is before it. The earlier of that and the start itself.
            const auto change = todays ? calendar.startOfNextDay(date) : calendar.whenWallClockReaches(day, 0, date);
            const Instant stateEnds = change && *change < next->start ? *change : next->start;
            if (todays) {
                *this = SpanSnapshot(span.kind, State::after, date, todays->start, todays->end, next->start, stateEnds);
            } else {
                *this = SpanSnapshot(span.kind, State::off, date, next->start, next->end, next->start, stateEnds);
            }
            return;
        }
    }
    collapsed();
}

} // namespace solvane::core
