// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// Reads lines "ZONE<TAB>INSTANT", or "ZONE<TAB>INSTANT<TAB>OPTIONS" with more options separated by
// spaces (such as "--window 09:00-17:30 --days Mon-Fri"), and prints, for each, what `solvane status
// --format json --at INSTANT --tz ZONE OPTIONS` prints (an error as "! " and its message): the same
// code path, without a process for each of the cross-check's many cases.

#include "cli/CommandLine.h"

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

int main()
{
    const solvane::cli::CommandContext context{
        solvane::core::systemNow, {std::nullopt, "/etc/localtime", "/etc/timezone"}, {}};
    std::string line;
    std::ostringstream out;
    std::ostringstream err;
    while (std::getline(std::cin, line)) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos) {
            std::cerr << "status_batch: malformed line: " << line << '\n';
            return 2;
        }
        const std::string zone = line.substr(0, tab);
        const auto optionsTab = line.find('\t', tab + 1);
        const std::string instant
            = line.substr(tab + 1, optionsTab == std::string::npos ? optionsTab : optionsTab - tab - 1);
        std::vector<std::string_view> args{"status", "--format", "json", "--at", instant, "--tz", zone};
        std::vector<std::string> options;
        if (optionsTab != std::string::npos) {
            std::istringstream words(line.substr(optionsTab + 1));
            for (std::string word; words >> word;) {
                options.push_back(word);
            }
        }
        args.insert(args.end(), options.begin(), options.end());
        out.str({});
        err.str({});
        if (solvane::cli::runCommandLine(args, context, out, err) == 0) {
            std::cout << out.str();
        } else {
            std::cout << "! " << err.str();
        }
    }
    return std::cout.flush() ? 0 : 1;
}
