// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Calendar.h"
#include "core/Instant.h"

#include <cstdint>

namespace solvane::core {

/// Where one instant stands within the local day that contains it.
///
/// Invariants, whatever the instant and the calendar: 0 ≤ fraction ≤ 1, 0 ≤ percentage ≤ 99,
/// remainingMinutes ≥ 0.
class DaySnapshot {
public:
    /// Length given to a day whose end the calendar cannot tell: a nominal civil day.
    static constexpr Seconds kNominalDayLength = 86'400.0;

    /// Never fails. An instant that is not finite, or that the calendar cannot place, gives a day
    /// collapsed onto one instant (start = end): the instant itself when finite, else 0; its
    /// fraction is 0 (1 for +∞), and no time remains.
    DaySnapshot(Instant date, const Calendar& calendar);

    [[nodiscard]] Instant start() const noexcept { return m_start; }
    [[nodiscard]] Instant end() const noexcept { return m_end; }
    [[nodiscard]] double fraction() const noexcept { return m_fraction; }
    [[nodiscard]] std::int64_t percentage() const noexcept { return m_percentage; }
    [[nodiscard]] std::int64_t remainingMinutes() const noexcept { return m_remainingMinutes; }

    friend bool operator==(const DaySnapshot&, const DaySnapshot&) = default;

    /// The first instant of a day and of the day after it.
    struct Bounds {
        Instant start;
        Instant end;
    };

private:
    DaySnapshot(Instant date, Bounds day);

    Instant m_start;
    Instant m_end;
    double m_fraction;
    std::int64_t m_percentage;
    std::int64_t m_remainingMinutes;
};

} // namespace solvane::core
