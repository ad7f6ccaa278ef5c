// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "core/StatusText.h"

namespace solvane::core {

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

std::string tooltipText(std::int64_t percentage, const std::string& remaining)
{
    return std::to_string(percentage) + "% of today \u00b7 " + remaining;
}

std::string itemTitle(std::int64_t percentage)
{
    return "Solvane, " + std::to_string(percentage) + " percent of today elapsed";
}

std::string accessibilityLabel(std::int64_t percentage, const std::string& remaining)
{
    return itemTitle(percentage) + ", " + remaining;
}

} // namespace solvane::core
