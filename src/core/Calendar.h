// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Instant.h"

#include <optional>

namespace solvane::core {

/// The calendar days of one time zone, as the day model needs them.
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
};

} // namespace solvane::core
