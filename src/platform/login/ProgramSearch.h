// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace solvane::platform {

/// 0 when `path` is a regular file that this user may execute, otherwise the errno of why not
/// (EISDIR for a folder, EACCES for anything else that is not a regular file).
[[nodiscard]] int executableError(const std::filesystem::path& path);

[[nodiscard]] bool isExecutableFile(const std::filesystem::path& path);

/// The program that `name` starts, found as launchers find it: a name with a slash must be an
/// absolute path; one without is looked up in `searchPath` (folders separated by ':', as in PATH),
/// skipping empty and relative folders, whose meaning depends on the working directory.
[[nodiscard]] std::optional<std::filesystem::path> findProgram(std::string_view name, std::string_view searchPath);

/// This process's PATH, or the system's default when it is unset, as the shell takes it.
[[nodiscard]] std::string defaultSearchPath();

} // namespace solvane::platform
