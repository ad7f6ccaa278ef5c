// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <string_view>

namespace solvane::platform {

/// The front end's file name: the program the user runs, and the one a login item or a click starts.
inline constexpr std::string_view kFrontEndName = "solvane";
/// The programs the front end hands over to (exec), so that a one-shot command never loads Qt: the
/// panel application, and the watch with its event sources.
inline constexpr std::string_view kPanelProgramName = "solvane-panel";
inline constexpr std::string_view kWatchProgramName = "solvane-watch";

/// Where the front end and its helper programs are, relative to each other. In a build tree they
/// are side by side; in an installation the helpers have a folder of their own (the front end in
/// bin/, they in libexec/solvane/).
struct ProgramLayout {
    /// The helpers' folder from the front end's folder in an installation: `../libexec/solvane`.
    std::filesystem::path helpersFromFrontEnd;
    /// The front end's folder from the helpers' folder in an installation: `../../bin`.
    std::filesystem::path frontEndFromHelpers;

    /// The layout of this build's installation, as configured.
    [[nodiscard]] static ProgramLayout ofThisBuild();

    /// The helper program `name` of the front end at `frontEnd`: beside it, else in the
    /// installation's helper folder; empty when neither is a regular file.
    [[nodiscard]] std::filesystem::path helper(const std::filesystem::path& frontEnd, std::string_view name) const;
    /// Where `helper` should be: the installation's helper folder, the place named in messages
    /// when no helper is found.
    [[nodiscard]] std::filesystem::path expectedHelper(
        const std::filesystem::path& frontEnd, std::string_view name) const;
    /// The front end of the helper program at `helper`: beside it, else in the installation's
    /// folder of programs; empty when neither is a regular file.
    [[nodiscard]] std::filesystem::path frontEnd(const std::filesystem::path& helper) const;
};

/// The file this process runs (/proc/self/exe), whatever name, link or folder started it; empty
/// when the system cannot say. Never argv[0] or PATH, which whoever starts the process chooses.
[[nodiscard]] std::filesystem::path thisProgram();

} // namespace solvane::platform
