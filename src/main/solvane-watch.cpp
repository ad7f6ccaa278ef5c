// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// `solvane-watch`: `solvane status --watch`, which the front end `solvane` becomes for it. It reads
// the same command line and follows the clock in a poll(2) loop without Qt, with the system's events
// over sd-bus. A click in genmon runs the front end.

#include "cli/CommandLine.h"
#include "cli/WatchCommand.h"
#include "platform/posix/StandardDescriptors.h"
#include "platform/programs/ProgramLayout.h"

#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char* argv[])
{
    solvane::platform::openNullOnClosedStandardDescriptors();
    const std::filesystem::path self = solvane::platform::thisProgram();
    const std::filesystem::path frontEnd = solvane::platform::ProgramLayout::ofThisBuild().frontEnd(self);
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const solvane::cli::CommandContext context{solvane::core::systemNow,
        solvane::platform::ZoneSources::ofThisProcess(), frontEnd.string(), solvane::cli::watchStatus,
        solvane::l10n::Catalog::forEnvironment([](const char* variable) { return std::getenv(variable); })};
    return solvane::cli::runCommandLine(args, context, std::cout, std::cerr);
}
