// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// `solvane`, the program the user runs. A one-shot `solvane status`, --help, --version and bad usage
// are answered here, in plain C++ without Qt, so that a panel polling the command every few seconds
// pays for no more than it prints; so is a launch without arguments while the application runs
// already, which is handed to it. Otherwise the panel application (`solvane` alone) and
// `status --watch` run in programs of their own: this process becomes that program (exec), with
// the same arguments and environment and the same process id.

#include "cli/CommandLine.h"
#include "core/Identity.h"
#include "core/Shown.h"
#include "platform/instance/RunningInstance.h"
#include "platform/posix/StandardDescriptors.h"
#include "platform/programs/ProgramLayout.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

using solvane::core::shown;
using solvane::platform::ProgramLayout;

/// The exit statuses of a program that cannot be started, as the shell gives them.
constexpr int kNotFound = 127;
constexpr int kCannotRun = 126;

/// A path is shown whole, up to the longest that the system opens.
constexpr std::size_t kShownPathBytes = PATH_MAX;

/// Replaces this process with the helper program `name` of the front end at `self`, given `argv`
/// as it is; returns only when that cannot be done, with one line on standard error.
int handOver(const std::filesystem::path& self, std::string_view name, char* argv[])
{
    if (self.empty()) {
        std::cerr << "solvane: cannot find " << name << ": the system does not say where this program is\n";
        return kNotFound;
    }
    const ProgramLayout layout = ProgramLayout::ofThisBuild();
    const std::filesystem::path helper = layout.helper(self, name);
    if (helper.empty()) {
        std::cerr << "solvane: " << name << " is missing: it is neither beside this program nor at "
                  << shown(layout.expectedHelper(self, name).string(), kShownPathBytes) << '\n';
        return kNotFound;
    }
    ::execv(helper.c_str(), argv);
    const int error = errno;
    std::cerr << "solvane: cannot run " << shown(helper.string(), kShownPathBytes) << ": " << std::strerror(error)
              << '\n';
    return error == ENOENT ? kNotFound : kCannotRun;
}

} // namespace

int main(int argc, char* argv[])
{
    solvane::platform::openNullOnClosedStandardDescriptors();
    // The file this process runs, whatever name or link started it: where its helpers are, and
    // what commands that print a way to run it again name.
    const std::filesystem::path self = solvane::platform::thisProgram();

    // argv[0] goes on as the user's shell gave it; a process started without one gets our name.
    static char name[] = "solvane";
    static char* unnamed[] = {name, nullptr};
    char** const handed = argc > 0 ? argv : unnamed;

    if (argc <= 1) {
        // Only a launch that finds no instance to hand over to pays for starting Qt.
        if (solvane::platform::activateRunningInstance(
                solvane::core::kApplicationId, solvane::platform::LaunchEnvironment::fromProcess())) {
            return 0;
        }
        return handOver(self, solvane::platform::kPanelProgramName, handed);
    }
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const solvane::cli::CommandContext context{solvane::core::systemNow,
        solvane::platform::ZoneSources::ofThisProcess(), self.string(),
        // The watch program reads the same command line again, and runs the watch itself.
        [&](auto&&...) { return handOver(self, solvane::platform::kWatchProgramName, handed); },
        solvane::l10n::Catalog::forEnvironment([](const char* variable) { return std::getenv(variable); })};
    return solvane::cli::runCommandLine(args, context, std::cout, std::cerr);
}
