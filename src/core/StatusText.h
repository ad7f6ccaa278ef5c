// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

namespace solvane::core {

/// The time left in the day, as the words that say it take it apart; what a translation renders.
struct RemainingTime {
    /// "45m", "3h" or "3h 25m": hours are said only when there is at least one, minutes only when
    /// they are not a whole number of hours (or no hour is left).
    enum class Form { minutes, hours, hoursAndMinutes };

    Form form;
    std::int64_t hours;
    /// 0 to 59 unless the form is `minutes` and no hour is left.
    std::int64_t minutes;

    friend bool operator==(const RemainingTime&, const RemainingTime&) = default;
};

/// The form of `minutes` ≥ 0 left.
[[nodiscard]] RemainingTime remainingTime(std::int64_t minutes);

// The texts below are the untranslated ones: English, with ASCII digits, stable for scripts that read
// them (`status --format json` and `waybar`); what people read is translated from the same parts.

/// The panel item's tooltip: "42% of today · 13h 55m remaining".
[[nodiscard]] std::string tooltipText(std::int64_t percentage, const std::string& remaining);

/// What a screen reader says for the panel item: "Solvane, 42 percent of today elapsed, 13h 55m
/// remaining".
[[nodiscard]] std::string accessibilityLabel(std::int64_t percentage, const std::string& remaining);

/// The accessibility label without the time left: "Solvane, 42 percent of today elapsed". It
/// changes with the percentage only, for a name that panels read again at every change.
[[nodiscard]] std::string itemTitle(std::int64_t percentage);

} // namespace solvane::core
