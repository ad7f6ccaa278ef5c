// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace solvane::core {

// Times taken apart into the parts their texts name; the words themselves, English or translated,
// are the texts' (l10n/DayTexts.h, l10n/SpanTexts.h).

/// The time left in the day, as the words that say it take it apart.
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

/// The form of `minutes` ≥ 0 left. The day counts in hours past 24 (a 25-hour day).
[[nodiscard]] RemainingTime remainingTime(std::int64_t minutes);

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

} // namespace solvane::core
