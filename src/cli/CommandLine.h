#pragma once

#include "core/Instant.h"
#include "platform/zone/UserTimeZone.h"

#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace solvane::cli {

/// What a command reads from the world besides its arguments.
struct CommandContext {
    std::function<core::Instant()> now;
    platform::ZoneSources zoneSources;
    /// The absolute path of this program's file, which a click in genmon runs; empty when unknown.
    std::string program;
};

/// Exit statuses, as GNU tools use them.
enum ExitStatus : int { kSuccess = 0, kFailure = 1, kUsage = 2 };

/// Runs `solvane ARGS…` (the program's name not included) and returns its exit status. Results go
/// to `out`; a problem gets one line on `err` and nothing on `out`.
[[nodiscard]] int runCommandLine(
    std::span<const std::string_view> args, const CommandContext& context, std::ostream& out, std::ostream& err);

} // namespace solvane::cli
