// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/SpanSnapshot.h"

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

// The texts below are the untranslated ones: English, with ASCII digits; `status --format json` keeps
// them for scripts, and what people read is translated from the same parts.

/// The panel item's tooltip: "42% of today · 13h 55m remaining".
[[nodiscard]] std::string tooltipText(std::int64_t percentage, const std::string& remaining);

/// What a screen reader says for the panel item, `remaining` as spokenRemainingText says it:
/// "Solvane, 42 percent of today elapsed, 13 hours 55 minutes remaining".
[[nodiscard]] std::string accessibilityLabel(std::int64_t percentage, const std::string& remaining);

/// The accessibility label without the time left: "Solvane, 42 percent of today elapsed". It
/// changes with the percentage only, for a name that panels read again at every change.
[[nodiscard]] std::string itemTitle(std::int64_t percentage);

/// A span's time taken apart into days, hours (0 to 23) and minutes (0 to 59), as the words that
/// say it ("4d 3h 2m") name them: each part is said only when it is not 0, and the minutes alone
/// when all are ("0m").
struct Duration {
    std::int64_t days;
    std::int64_t hours;
    std::int64_t minutes;

    friend bool operator==(const Duration&, const Duration&) = default;
};

/// The parts of `minutes` ≥ 0.
[[nodiscard]] Duration duration(std::int64_t minutes);

/// A span's time, with days once it reaches one: "45m", "3h", "3h 2m", "4d 3h 2m", "2d".
[[nodiscard]] std::string durationText(std::int64_t minutes);

/// A time written out for a screen reader, which would spell the short units letter by letter:
/// "4 days 3 hours", "1 minute", "0 minutes".
[[nodiscard]] std::string spokenDurationText(Duration time);

/// The day's `minutes` ≥ 0 left as a screen reader says them, in hours and minutes as the day's
/// remainingText has them: "13 hours 55 minutes remaining", "1 hour remaining".
[[nodiscard]] std::string spokenRemainingText(std::int64_t minutes);

/// What the span's time left says: "3h 2m left" while it runs, "starts in 1h 20m" before a
/// window, "next in 15h 30m" after it and "next work day in 2d 15h" on a day off. The day's is
/// its own remainingText.
[[nodiscard]] std::string spanRemainingText(const SpanSnapshot& snapshot);

/// The panel item's tooltip for a span: "62% of the work day · 3h 2m left", "40% of the week ·
/// 4d 3h left", "off · next work day in 2d 15h"; for the day, tooltipText.
[[nodiscard]] std::string spanTooltipText(const SpanSnapshot& snapshot);

/// What a screen reader says for the panel item following a span, its times written out: "Solvane,
/// 62 percent of the work day elapsed, 3 hours 2 minutes left"; for the day, accessibilityLabel.
[[nodiscard]] std::string spanAccessibilityLabel(const SpanSnapshot& snapshot);

} // namespace solvane::core
