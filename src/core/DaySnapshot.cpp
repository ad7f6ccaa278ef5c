// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "core/DaySnapshot.h"

#include "core/Elapsed.h"

#include <cmath>

namespace solvane::core {
namespace {

// Finds the bounds of the day around an instant, from which the constructors derive the fraction,
// percentage and minutes left; a day with a known start but no end gets the nominal length, so a
// start of 1000 ends at 87400.
DaySnapshot::Bounds dayBounds(Instant date, const Calendar& calendar)
{
    if (!std::isfinite(date)) {
        return {0.0, 0.0};
    }
    const auto start = calendar.startOfDay(date);
    if (!start) {
        return {date, date};
    }
    const auto end = calendar.startOfNextDay(date);
    return {*start, end ? *end : *start + DaySnapshot::kNominalDayLength};
}

} // namespace

DaySnapshot::DaySnapshot(Instant date, const Calendar& calendar) : DaySnapshot(date, dayBounds(date, calendar))
{
}

// The percentage is computed from m_fraction, so m_fraction must stay declared before
// m_percentage.
DaySnapshot::DaySnapshot(Instant date, Bounds day)
    : m_start(day.start),
      m_end(day.end),
      m_fraction(elapsed::fraction(date, day.start, day.end)),
      m_percentage(elapsed::wholePercent(m_fraction)),
      m_remainingMinutes(elapsed::minutesUntil(day.end, date))
{
}

} // namespace solvane::core
