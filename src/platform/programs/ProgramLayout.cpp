// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/programs/ProgramLayout.h"

#include <sys/stat.h>
#include <system_error>

#if !defined(SOLVANE_HELPERS_FROM_FRONT_END) || !defined(SOLVANE_FRONT_END_FROM_HELPERS)
#error "the build must define where the front end and its helper programs are installed"
#endif

namespace solvane::platform {
namespace {

/// Whether `file` is a regular file (after links): a folder or a device of that name is no program.
bool isRegularFile(const std::filesystem::path& file)
{
    struct stat status { };
    return ::stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

/// The first of `candidates` that is a regular file, else empty.
std::filesystem::path firstFile(std::initializer_list<std::filesystem::path> candidates)
{
    for (const auto& candidate : candidates) {
        if (isRegularFile(candidate)) {
            return candidate;
        }
    }
    return {};
}

} // namespace

ProgramLayout ProgramLayout::ofThisBuild()
{
    return {SOLVANE_HELPERS_FROM_FRONT_END, SOLVANE_FRONT_END_FROM_HELPERS};
}

std::filesystem::path ProgramLayout::helper(const std::filesystem::path& frontEnd, std::string_view name) const
{
    if (frontEnd.empty()) {
        return {};
    }
    const std::filesystem::path folder = frontEnd.parent_path();
    return firstFile({folder / name, expectedHelper(frontEnd, name)});
}

std::filesystem::path ProgramLayout::expectedHelper(const std::filesystem::path& frontEnd, std::string_view name) const
{
    return (frontEnd.parent_path() / helpersFromFrontEnd / name).lexically_normal();
}

std::filesystem::path ProgramLayout::frontEnd(const std::filesystem::path& helper) const
{
    if (helper.empty()) {
        return {};
    }
    const std::filesystem::path folder = helper.parent_path();
    return firstFile({folder / kFrontEndName, (folder / frontEndFromHelpers / kFrontEndName).lexically_normal()});
}

std::filesystem::path thisProgram()
{
    std::error_code unknown;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", unknown);
    return unknown ? std::filesystem::path() : program;
}

} // namespace solvane::platform
