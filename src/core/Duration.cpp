// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "core/Duration.h"

namespace solvane::core {

// Splits a count of whole minutes by integer division and remainder, either into the form that
// says the time left or into days, hours and minutes.
RemainingTime remainingTime(std::int64_t minutes)
{
    const std::int64_t hours = minutes / 60;
    const std::int64_t rest = minutes % 60;
    if (hours == 0) {
        return {RemainingTime::Form::minutes, 0, rest};
    }
    if (rest == 0) {
        return {RemainingTime::Form::hours, hours, 0};
    }
    return {RemainingTime::Form::hoursAndMinutes, hours, rest};
}

Duration duration(std::int64_t minutes)
{
    // 1500 gives 1 day, 60 / 60 = 1 hour and 0 minutes.
    return {minutes / 1440, minutes % 1440 / 60, minutes % 60};
}

} // namespace solvane::core
