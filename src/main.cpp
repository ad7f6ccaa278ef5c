#include "cli/CommandLine.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char* argv[])
{
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const solvane::cli::CommandContext context{
        solvane::core::systemNow, solvane::platform::ZoneSources::ofThisProcess()};
    return solvane::cli::runCommandLine(args, context, std::cout, std::cerr);
}
