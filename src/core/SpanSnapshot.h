// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Calendar.h"
#include "core/Instant.h"
#include "core/Span.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace solvane::core {

/// Where one instant stands within a span: the calendar day (or the day from another start time),
/// a daily window, or the local week, month or year that holds it.
///
/// A day that starts at another wall time than midnight runs from that wall time on one local date
/// to the same wall time on the next date, found as a window's start is (so 23 or 25 hours long
/// where the clocks change inside it); the instant belongs to the day that holds it, yesterday's
/// before the start time. A date the zone skipped, or whose wall clock never shows the start time,
/// starts no day: the day before runs on.
///
/// A window starts at the first instant whose wall time is at or after its start time on the day it
/// starts on, and ends the same way at its end time, so it is as long as the wall clock makes it
/// that day (shorter where the clocks jump into it, longer where they go back). Where the clocks
/// jump over all of it, or over the whole date, that day has no window, as a day off. A week,
/// month or year runs from the first instant of its first local date to the first instant after
/// the given one that reaches the date after its last: the rule of the day's bounds.
///
/// Invariants, whatever the instant and the calendar: 0 ≤ fraction ≤ 1; percentage is the fraction
/// floored, at most 99 while the span runs (0 before and off, 100 after); remainingMinutes ≥ 0.
class SpanSnapshot {
public:
    /// Only a window is ever anything but `during`: `before` its start on a day it runs, `after`
    /// its end, `off` on a day it does not run.
    enum class State : std::uint8_t { before, during, after, off };

    /// Never fails. An instant that is not finite, or that the calendar cannot place, gives a span
    /// collapsed onto one instant (start = end), as for the day.
    SpanSnapshot(Instant date, const Calendar& calendar, const Span& span);

    [[nodiscard]] Span::Kind kind() const noexcept { return m_kind; }
    [[nodiscard]] State state() const noexcept { return m_state; }
    /// The bounds of the span that holds the instant; for a window, of the one running, else of
    /// that day's (before, after), else of the next one (off).
    [[nodiscard]] Instant start() const noexcept { return m_start; }
    [[nodiscard]] Instant end() const noexcept { return m_end; }
    /// What the time left counts to: the end while it runs, else the next window's start.
    [[nodiscard]] Instant countsTo() const noexcept { return m_countsTo; }
    /// When the state next changes: the end while it runs, the start before it, the next day
    /// after it (which is before the next window, or off), and the first day of the next window
    /// while off.
    [[nodiscard]] Instant stateEnds() const noexcept { return m_stateEnds; }
    [[nodiscard]] double fraction() const noexcept { return m_fraction; }
    [[nodiscard]] std::int64_t percentage() const noexcept { return m_percentage; }
    /// Minutes until countsTo, rounded up: the time left while it runs, else the wait.
    [[nodiscard]] std::int64_t remainingMinutes() const noexcept { return m_remainingMinutes; }

    friend bool operator==(const SpanSnapshot&, const SpanSnapshot&) = default;

private:
    SpanSnapshot(
        Span::Kind kind, State state, Instant date, Instant start, Instant end, Instant countsTo, Instant stateEnds);

    Span::Kind m_kind;
    State m_state;
    Instant m_start;
    Instant m_end;
    Instant m_countsTo;
    Instant m_stateEnds;
    double m_fraction;
    std::int64_t m_percentage;
    std::int64_t m_remainingMinutes;
};

/// The whole percentage shown when counting `count`: the span's own for the part gone; for the
/// part left, 100 less it, so that the two always add up to 100 and the part left is rounded up
/// as the minutes left are (100 at the first instant, 1 in the last percent, 0 past a window).
[[nodiscard]] std::int64_t countedPercentage(const SpanSnapshot& snapshot, Count count);

/// The share of the strip that is drawn full when counting `count`: the fraction gone, or the
/// fraction left (1 − fraction), so that the strip empties as the span passes.
[[nodiscard]] double countedFraction(const SpanSnapshot& snapshot, Count count);

/// "before", "during", "after" or "off".
[[nodiscard]] std::string_view stateName(SpanSnapshot::State state);

/// The weekday of a local date.
[[nodiscard]] Weekday weekdayOf(LocalDay day);

} // namespace solvane::core
