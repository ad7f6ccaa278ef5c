// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Instant.h"

#include <cstdint>
#include <optional>

namespace solvane::core {

/// A local date: days since 1970-01-01 in the proleptic Gregorian calendar, whatever the zone.
using LocalDay = std::int64_t;

/// The calendar days of one time zone, and its wall clock, as the day and span models need them.
///
/// Local days need not be 24 hours long, need not start at midnight (where the clocks jump over it)
/// and, where the clocks went back across midnight, a local date can occur twice. Both operations
/// answer nothing for an instant that the calendar cannot place (for example one outside the range of
/// its tables).
class Calendar {
public:
    Calendar() = default;
    Calendar(const Calendar&) = delete;
    Calendar& operator=(const Calendar&) = delete;
    Calendar(Calendar&&) = delete;
    Calendar& operator=(Calendar&&) = delete;
    virtual ~Calendar() = default;

    /// The earliest instant whose local date is the local date of `instant`; never after `instant`.
    [[nodiscard]] virtual std::optional<Instant> startOfDay(Instant instant) const = 0;

    /// The earliest instant after `instant` whose local date is later than the local date of
    /// `instant`. Together with `startOfDay` this tiles the time line into days, so the day that
    /// contains `instant` has the real length that the wall clock gave it (23, 24 or 25 hours, or
    /// any other length a zone's history holds).
    [[nodiscard]] virtual std::optional<Instant> startOfNextDay(Instant instant) const = 0;

    /// The local date that `instant` carries.
    [[nodiscard]] virtual std::optional<LocalDay> localDay(Instant instant) const = 0;

    /// The earliest instant later than `after` at which the wall clock reaches `wallSeconds` past
    /// the midnight of `day` (0 to 86 399), coming from an earlier wall time: the instant itself
    /// where it occurs once; the first of a repeated one still later than `after`; where the clocks
    /// jump over it, the instant they land. So it is the first instant whose wall time is at or
    /// after the one asked for, once `after` is past.
    [[nodiscard]] virtual std::optional<Instant> whenWallClockReaches(
        LocalDay day, std::int64_t wallSeconds, Instant after) const = 0;
};

} // namespace solvane::core
