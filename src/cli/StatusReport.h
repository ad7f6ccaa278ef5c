// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/DaySnapshot.h"
#include "core/SpanSnapshot.h"
#include "l10n/Translator.h"

#include <cstdint>
#include <string>

namespace solvane::cli {

enum class StatusFormat { Text, Json, Waybar, Genmon };

/// The members and texts of a line about a span: the day's (`--day-start` alone, where the day
/// keeps its line), or a span's, which names the span and its state (`--span`, `--window`).
enum class LineForm : std::uint8_t { day, span };

/// One line describing `snapshot`, taken at `instant` in the zone named `zone`; no newline. A click
/// on genmon's text runs `program`, the absolute path of this program (empty: no click).
///
/// What people read is in the language of `translator`: the text and genmon formats, and waybar's
/// text and tooltip, which the bar shows; json, which scripts read, and waybar's other members (its
/// percentage and class, which scripts and style sheets match) keep the untranslated texts and
/// ASCII numbers in every locale.
[[nodiscard]] std::string statusLine(StatusFormat format, const core::DaySnapshot& snapshot, core::Instant instant,
    const std::string& zone, const std::string& program, const l10n::Translator& translator);

/// The day's line for a day measured as a span (one that starts at another wall time than
/// midnight): the same members and texts as for the calendar day.
[[nodiscard]] std::string statusLine(StatusFormat format, const core::SpanSnapshot& snapshot, core::Instant instant,
    const std::string& zone, const std::string& program, const l10n::Translator& translator);

/// The same for a span chosen on the command line: JSON adds the span, its state and the seconds
/// until the state changes; waybar's class carries the state and the quarter of the span (q1 to
/// q4); the texts name the span, and people's (text, genmon, waybar's text and tooltip) are in the
/// language of `translator`.
[[nodiscard]] std::string spanStatusLine(StatusFormat format, const core::SpanSnapshot& snapshot, core::Instant instant,
    const std::string& zone, const std::string& program, const l10n::Translator& translator);

/// statusLine or spanStatusLine, as `form` says.
[[nodiscard]] std::string statusLine(LineForm form, StatusFormat format, const core::SpanSnapshot& snapshot,
    core::Instant instant, const std::string& zone, const std::string& program, const l10n::Translator& translator);

} // namespace solvane::cli
