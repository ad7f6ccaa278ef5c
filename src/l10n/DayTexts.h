// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Duration.h"
#include "core/Span.h"
#include "l10n/Translator.h"

#include <cstdint>
#include <string>

namespace solvane::l10n {

// The day's texts in the language of `translator`: one rendering for the panel, the popover and the
// command line alike. A percentage given with a count is the one shown for it
// (core::countedPercentage): the share gone, or the share left. Through the untranslated Catalog
// they are the English texts with ASCII digits that `status --format json` keeps for scripts.

/// How a language writes a percentage, `%1` for the number: "%1%", "%1 %".
[[nodiscard]] std::string percentagePattern(const Translator& translator);

/// The whole percentage with the language's sign and spacing: "74%", "74 %".
[[nodiscard]] std::string percentageText(const Translator& translator, std::int64_t percentage);

/// "13h 55m remaining", "45m remaining", "16h remaining".
[[nodiscard]] std::string remainingText(const Translator& translator, core::RemainingTime time);

/// Where a time stands in its sentence, for the languages whose words for it change there: the
/// time left ("noch 2 Tage") or a wait after "in" ("in 2 Tagen").
enum class TimeUse : std::uint8_t { left, wait };

/// A time written out for a screen reader, which spells the short units out letter by letter:
/// "4 days 3 hours", "1 minute", "0 minutes".
[[nodiscard]] std::string spokenDurationText(
    const Translator& translator, core::Duration time, TimeUse use = TimeUse::left);

/// The count a text about `time` agrees with (a verb such as Spanish "queda"/"quedan"): its one
/// part's, else 2, which is plural in every language (more than one part is more than one unit).
[[nodiscard]] std::int64_t agreementCount(core::Duration time);

/// The day's time left as a screen reader says it: "13 hours 55 minutes remaining", "1 hour
/// remaining".
[[nodiscard]] std::string spokenRemainingText(const Translator& translator, core::RemainingTime time);

/// The panel item's tooltip: "42% of today · 13h 55m remaining"; counting what is left, "58% of
/// today left · 13h 55m remaining".
[[nodiscard]] std::string tooltipText(const Translator& translator, std::int64_t percentage,
    core::RemainingTime remaining, core::Count count = core::Count::elapsed);

/// What a screen reader says for the panel item: "Solvane, 42 percent of today elapsed, 13 hours 55
/// minutes remaining"; counting what is left, "Solvane, 58 percent of today left, …".
[[nodiscard]] std::string accessibilityLabel(const Translator& translator, std::int64_t percentage,
    core::RemainingTime remaining, core::Count count = core::Count::elapsed);

/// The panel item's title, the spoken label without the time left: "Solvane, 42 percent of today
/// elapsed", "Solvane, 58 percent of today left".
[[nodiscard]] std::string itemTitle(
    const Translator& translator, std::int64_t percentage, core::Count count = core::Count::elapsed);

} // namespace solvane::l10n
