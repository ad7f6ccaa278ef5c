// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/StatusText.h"
#include "l10n/Translator.h"

#include <cstdint>
#include <string>

namespace solvane::l10n {

// The day's texts in the language of `translator`: one rendering for the panel, the popover and the
// command line alike.

/// How the language writes a percentage, `%1` for the number: "%1%", "%1 %".
[[nodiscard]] std::string percentagePattern(const Translator& translator);

/// The whole percentage with the language's sign and spacing: "74%", "74 %".
[[nodiscard]] std::string percentageText(const Translator& translator, std::int64_t percentage);

/// "13h 55m remaining", "45m remaining", "16h remaining".
[[nodiscard]] std::string remainingText(const Translator& translator, core::RemainingTime time);

/// The panel item's tooltip: "42% of today · 13h 55m remaining".
[[nodiscard]] std::string tooltipText(
    const Translator& translator, std::int64_t percentage, core::RemainingTime remaining);

/// What a screen reader says for the panel item: "Solvane, 42 percent of today elapsed, 13h 55m
/// remaining".
[[nodiscard]] std::string accessibilityLabel(
    const Translator& translator, std::int64_t percentage, core::RemainingTime remaining);

/// The panel item's title, the spoken label without the time left: "Solvane, 42 percent of today
/// elapsed".
[[nodiscard]] std::string itemTitle(const Translator& translator, std::int64_t percentage);

} // namespace solvane::l10n
