// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "core/DaySnapshot.h"

#include "core/Elapsed.h"
#include "core/StatusText.h"

#include <cmath>

namespace solvane::core {
namespace {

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

DaySnapshot::DaySnapshot(Instant date, Bounds day)
    : m_start(day.start),
      m_end(day.end),
      m_fraction(elapsed::fraction(date, day.start, day.end)),
      m_percentage(elapsed::wholePercent(m_fraction)),
      m_remainingMinutes(elapsed::minutesUntil(day.end, date))
{
}

std::string DaySnapshot::remainingText() const
{
    return core::remainingText(m_remainingMinutes);
}

std::string remainingText(std::int64_t minutes)
{
    const RemainingTime time = remainingTime(minutes);
    switch (time.form) {
    case RemainingTime::Form::minutes:
        return std::to_string(time.minutes) + "m remaining";
    case RemainingTime::Form::hours:
        return std::to_string(time.hours) + "h remaining";
    case RemainingTime::Form::hoursAndMinutes:
        return std::to_string(time.hours) + "h " + std::to_string(time.minutes) + "m remaining";
    }
    return {};
}

} // namespace solvane::core
