// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Duration.h"
#include "core/SpanSnapshot.h"
#include "l10n/DayTexts.h"
#include "l10n/Translator.h"

#include <string>

namespace solvane::l10n {

// A span's texts in the language of `translator`, for the panel, the popover and the command line
// alike; through the untranslated Catalog, the English ones that scripts read. The day's are its
// own (DayTexts.h), which these give for a span of the day.

/// A span's time: "45m", "3h 2m", "4d 3h 2m", "0m"; `use` says where it stands (DayTexts.h).
[[nodiscard]] std::string durationText(
    const Translator& translator, core::Duration duration, TimeUse use = TimeUse::left);

/// What the time left says: "3h 2m left" while the span runs, "starts in 1h 20m" before a window,
/// "next in 15h 30m" after it, "next work day in 2d 15h" on a day off.
[[nodiscard]] std::string spanRemainingText(const Translator& translator, const core::SpanSnapshot& snapshot);

/// The time left as a screen reader says it, its times written out: "3 hours 2 minutes left",
/// "next work day in 2 days 15 hours"; of the day, "13 hours 55 minutes remaining".
[[nodiscard]] std::string spokenSpanRemainingText(const Translator& translator, const core::SpanSnapshot& snapshot);

/// A span's time left written out: "3 hours 2 minutes left", "1 minute left".
[[nodiscard]] std::string spokenLeftText(const Translator& translator, core::Duration duration);

/// The short text in place of the percentage on a day off: "off".
[[nodiscard]] std::string offText(const Translator& translator);

/// The panel item's tooltip: "62% of the work day · 3h 2m left", "off · next work day in 2d 15h";
/// counting what is left, the percentage left ("38% of the work day left · 3h 2m left").
[[nodiscard]] std::string spanTooltipText(
    const Translator& translator, const core::SpanSnapshot& snapshot, core::Count count = core::Count::elapsed);

/// What a screen reader says for the panel item, its times written out: "Solvane, 62 percent of the
/// work day elapsed, 3 hours 2 minutes left", "Solvane, off, next work day in 2 days 15 hours";
/// counting what is left, "Solvane, 38 percent of the work day left, ...".
[[nodiscard]] std::string spanAccessibilityLabel(
    const Translator& translator, const core::SpanSnapshot& snapshot, core::Count count = core::Count::elapsed);

/// The panel item's title, the spoken label without the time left, so that it changes with the
/// percentage only: "Solvane, 42 percent of today elapsed", "Solvane, 58 percent of today left";
/// empty for the other spans, whose spoken label is their title (a work day's state says more
/// than its percentage).
[[nodiscard]] std::string spanItemTitle(
    const Translator& translator, const core::SpanSnapshot& snapshot, core::Count count = core::Count::elapsed);

} // namespace solvane::l10n
