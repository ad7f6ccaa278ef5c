#include "app/Application.h"
#include "cli/CommandLine.h"
#include "platform/posix/StandardDescriptors.h"

#include <filesystem>
#include <iostream>
#include <string_view>
#include <system_error>
#include <vector>

// `solvane` alone runs the panel application; with a command (`solvane status ...`, `--help`) it is
// the command line, which needs no display.
int main(int argc, char* argv[])
{
    solvane::platform::openNullOnClosedStandardDescriptors();
    if (argc <= 1) {
        return solvane::app::runApplication(argc, argv);
    }
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    // The file this process runs, whatever name or link started it, for commands that print a way
    // to run it again.
    std::error_code unknown;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", unknown);
    const solvane::cli::CommandContext context{solvane::core::systemNow,
        solvane::platform::ZoneSources::ofThisProcess(), unknown ? std::string() : program.string()};
    return solvane::cli::runCommandLine(args, context, std::cout, std::cerr);
}
