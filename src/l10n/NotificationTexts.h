// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Instant.h"
#include "core/MomentSchedule.h"
#include "l10n/Translator.h"

#include <string>

namespace solvane::l10n {

// The texts of a desktop notification of a moment, in the language of `translator`.

/// What the notification says in its title, naming the span and the moment: "Work day ends in
/// 15 minutes", "Half of today is gone", "75% of the week is gone", "The year is over", "The work
/// day begins".
[[nodiscard]] std::string momentSummary(const Translator& translator, const core::Moment& moment);

/// Its body, the time left of the span at `now`, written out: "15 minutes left", "8 hours left";
/// empty once the span is over.
[[nodiscard]] std::string momentBody(const Translator& translator, const core::Moment& moment, core::Instant now);

} // namespace solvane::l10n
