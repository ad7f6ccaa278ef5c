// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace solvane::core {

/// The moments of the followed span at which the user wants a desktop notification; all off by
/// default. Three keys of the preference store, read and written with the progress settings.
struct NotificationSettings {
    static constexpr std::string_view kBeforeEndKey = "notifyBeforeEnd";
    static constexpr std::string_view kAtKey = "notifyAt";
    static constexpr std::string_view kAtStartKey = "notifyAtStart";
    /// Twelve hours: the longest lead that still falls inside a work day of any usual length.
    static constexpr int kMaxBeforeEndMinutes = 720;

    /// Minutes before the span's end ("notifyBeforeEnd", 1 to kMaxBeforeEndMinutes); 0: off.
    int beforeEndMinutes = 0;
    /// Whole percentages of the span, 1 to 100, ascending and each once ("notifyAt").
    std::vector<int> milestones;
    /// At the start of the work day ("notifyAtStart"); only a followed work day has one.
    bool atStart = false;

    /// Whether any moment is chosen at all: without one the clock's wake-ups are as without this.
    [[nodiscard]] bool any() const { return beforeEndMinutes > 0 || !milestones.empty() || atStart; }

    friend bool operator==(const NotificationSettings&, const NotificationSettings&) = default;
};

/// Why a text is not a value of one of the keys: the English words, for the warning and the
/// screen's message alike.
struct NotificationValueError {
    std::string reason;
};

/// "15": whole minutes 1 to kMaxBeforeEndMinutes, or "0" for off.
[[nodiscard]] std::variant<int, NotificationValueError> parseBeforeEndMinutes(std::string_view text);

/// "50,75, 90": whole percentages 1 to 100 separated by commas (white space and empty items
/// allowed), given back ascending and each once; an empty text is no milestone.
[[nodiscard]] std::variant<std::vector<int>, NotificationValueError> parseMilestones(std::string_view text);

/// "50,75,90": what parseMilestones reads back as `milestones`.
[[nodiscard]] std::string formatMilestones(const std::vector<int>& milestones);

} // namespace solvane::core
