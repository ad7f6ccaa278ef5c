// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "core/NotificationSettings.h"

#include <algorithm>
#include <charconv>

namespace solvane::core {
namespace {

// Converts the notification preferences between their stored text and numbers. Both parsers trim
// white space and pass the digits through wholeNumber, then apply their own range; a failure comes
// back as a reason in words instead of an exception. formatMilestones writes the list in the form
// parseMilestones reads.
std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

/// A whole number of decimal digits only (no sign, no point), or nothing.
std::optional<int> wholeNumber(std::string_view text)
{
    // Four digits are more than any of the keys takes: a longer text cannot overflow below.
    if (text.empty() || text.size() > 4
        || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    // The result of from_chars needs no check: one to four digits always convert, to at most 9999.
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

std::variant<int, NotificationValueError> parseBeforeEndMinutes(std::string_view text)
{
    const auto value = wholeNumber(trimmed(text));
    // No lower bound is tested because wholeNumber accepts no sign; 0 passes and means off.
    if (!value || *value > NotificationSettings::kMaxBeforeEndMinutes) {
        return NotificationValueError{"expected whole minutes from 1 to 720, or 0 for none"};
    }
    return *value;
}

std::variant<std::vector<int>, NotificationValueError> parseMilestones(std::string_view text)
{
    std::vector<int> milestones;
    std::string_view rest = text;
    while (true) {
        const auto comma = rest.find(',');
        // Without a further comma the count is npos, and substr then takes the whole rest as the
        // last item.
        const std::string_view item = trimmed(rest.substr(0, comma));
        if (!item.empty()) {
            const auto value = wholeNumber(item);
            if (!value || *value < 1 || *value > 100) {
                // One bad item rejects the whole text, including the items read before it.
                return NotificationValueError{"expected whole percentages from 1 to 100, separated by commas"};
            }
            milestones.push_back(*value);
        }
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    std::sort(milestones.begin(), milestones.end());
    // unique drops equal neighbours only, hence the sort first: "90,50,50" becomes 50, 90.
    milestones.erase(std::unique(milestones.begin(), milestones.end()), milestones.end());
    return milestones;
}

std::string formatMilestones(const std::vector<int>& milestones)
{
    std::string text;
    for (const int milestone : milestones) {
        text += (text.empty() ? "" : ",") + std::to_string(milestone);
    }
    return text;
}

} // namespace solvane::core
