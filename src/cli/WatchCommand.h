// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "cli/StatusReport.h"
#include "core/Span.h"
#include "platform/zone/TimeZone.h"

#include <optional>
#include <ostream>
#include <string>

namespace solvane::cli {

/// `solvane status --watch`: a line for every refresh of a real day clock in the panel's cadence
/// (just after each whole percent and whole minute, and at once after the clock is set, the zone
/// changes, the machine wakes, the session becomes active again or a new day begins), until a
/// termination signal. In `zone` when given, else the user's zone as it is at each refresh; `program`
/// and `translator` as for statusLine. With a span, lines of that span in `form` (the day's, for a
/// day from another start time, or the span's) in its cadence: also just after each change of its
/// state.
/// Returns the exit status: 0 after a signal, 1 when a line could not be written. A WatchRunner.
[[nodiscard]] int watchStatus(StatusFormat format, const std::optional<platform::TimeZone>& zone,
    const std::optional<core::Span>& span, LineForm form, const std::string& program,
    const l10n::Translator& translator, std::ostream& out, std::ostream& err);

} // namespace solvane::cli
