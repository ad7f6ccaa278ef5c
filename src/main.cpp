#include "app/Application.h"
#include "cli/CommandLine.h"

#include <iostream>
#include <string_view>
#include <vector>

// `solvane` alone runs the panel application; with a command (`solvane status ...`, `--help`) it is
// the command line, which needs no display.
int main(int argc, char* argv[])
{
    if (argc <= 1) {
        return solvane::app::runApplication(argc, argv);
    }
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const solvane::cli::CommandContext context{
        solvane::core::systemNow, solvane::platform::ZoneSources::ofThisProcess()};
    return solvane::cli::runCommandLine(args, context, std::cout, std::cerr);
}
