// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/SpanSnapshot.h"

#include <cstdint>
#include <string>

namespace solvane::core {

/// The panel item's tooltip: "42% of today · 13h 55m remaining".
[[nodiscard]] std::string tooltipText(std::int64_t percentage, const std::string& remaining);

/// What a screen reader says for the panel item: "Solvane, 42 percent of today elapsed, 13h 55m
/// remaining".
[[nodiscard]] std::string accessibilityLabel(std::int64_t percentage, const std::string& remaining);

/// A span's time, with days once it reaches one: "45m", "3h", "3h 2m", "4d 3h 2m", "2d".
[[nodiscard]] std::string durationText(std::int64_t minutes);

/// What the span's time left says: "3h 2m left" while it runs, "starts in 1h 20m" before a
/// window, "next in 15h 30m" after it and "next work day in 2d 15h" on a day off. The day's is
/// its own remainingText.
[[nodiscard]] std::string spanRemainingText(const SpanSnapshot& snapshot);

/// The panel item's tooltip for a span: "62% of the work day · 3h 2m left", "40% of the week ·
/// 4d 3h left", "off · next work day in 2d 15h"; for the day, tooltipText.
[[nodiscard]] std::string spanTooltipText(const SpanSnapshot& snapshot);

/// What a screen reader says for the panel item following a span: "Solvane, 62 percent of the
/// work day elapsed, 3h 2m left"; for the day, accessibilityLabel.
[[nodiscard]] std::string spanAccessibilityLabel(const SpanSnapshot& snapshot);

} // namespace solvane::core
