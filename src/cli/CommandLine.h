// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "cli/StatusReport.h"
#include "core/Instant.h"
#include "core/Span.h"
#include "l10n/Catalog.h"
#include "platform/zone/TimeZone.h"
#include "platform/zone/UserTimeZone.h"

#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace solvane::cli {

/// Runs `status --watch` once its options are read, and returns the exit status: in this process
/// (watchStatus, which needs Qt), or by handing the whole command line to a program that does.
/// Without a span, the calendar day as the panel shows it; with one, lines in `form`.
using WatchRunner = std::function<int(StatusFormat format, const std::optional<platform::TimeZone>& zone,
    const std::optional<core::Span>& span, LineForm form, const std::string& program,
    const l10n::Translator& translator, std::ostream& out, std::ostream& err)>;

/// What a command reads from the world besides its arguments.
struct CommandContext {
    std::function<core::Instant()> now;
    platform::ZoneSources zoneSources;
    /// The absolute path of the program the user runs, which a click in genmon runs; empty when
    /// unknown.
    std::string program;
    /// Without one, `--watch` fails with a message.
    WatchRunner watch = {};
    /// The language of the texts people read: help, errors, and the text and genmon formats.
    l10n::Catalog messages = {};
    /// The first day of a week that `--span week` starts on by default; without one, the
    /// locale's (LC_TIME).
    std::function<core::Weekday()> firstWeekday = {};
};

/// Exit statuses, as GNU tools use them.
enum ExitStatus : int { kSuccess = 0, kFailure = 1, kUsage = 2 };

/// Runs `solvane ARGS…` (the program's name not included) and returns its exit status. Results go
/// to `out`; a problem gets one line on `err` and nothing on `out`.
[[nodiscard]] int runCommandLine(
    std::span<const std::string_view> args, const CommandContext& context, std::ostream& out, std::ostream& err);

} // namespace solvane::cli
