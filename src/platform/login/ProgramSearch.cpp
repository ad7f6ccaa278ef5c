// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/login/ProgramSearch.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace solvane::platform {

namespace fs = std::filesystem;

// Finds programs by asking the file system anew each time. findProgram() offers each candidate to
// executableError(), where stat() follows symbolic links and access() then checks the right to
// execute. defaultSearchPath() gives a list of folders in the form that findProgram() splits.
int executableError(const fs::path& path)
{
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0) {
        return errno;
    }
    if (!S_ISREG(info.st_mode)) {
        return S_ISDIR(info.st_mode) ? EISDIR : EACCES;
    }
    return ::access(path.c_str(), X_OK) == 0 ? 0 : errno;
}

bool isExecutableFile(const fs::path& path)
{
    return executableError(path) == 0;
}

std::optional<fs::path> findProgram(std::string_view name, std::string_view searchPath)
{
    if (name.empty()) {
        return std::nullopt;
    }
    if (name.find('/') != std::string_view::npos) {
        fs::path path(name);
        return path.is_absolute() && isExecutableFile(path) ? std::optional(std::move(path)) : std::nullopt;
    }
    for (;;) {
        const auto colon = searchPath.find(':');
        // The last folder has no colon after it, and substr() then takes the rest. `/a::/b` gives
        // `/a`, an empty folder that is skipped, and `/b`.
        const std::string_view folder = searchPath.substr(0, colon);
        if (folder.starts_with('/')) {
            fs::path candidate = fs::path(folder) / name;
            if (isExecutableFile(candidate)) {
                return candidate;
            }
        }
        if (colon == std::string_view::npos) {
            return std::nullopt;
        }
        searchPath.remove_prefix(colon + 1);
    }
}

std::string defaultSearchPath()
{
    if (const char* path = std::getenv("PATH")) {
        return path;
    }
    // The system's default, as the shell uses it when PATH is unset.
    std::string path(::confstr(_CS_PATH, nullptr, 0), '\0');
    if (path.empty()) {
        return "/usr/bin:/bin";
    }
    ::confstr(_CS_PATH, path.data(), path.size());
    // confstr() counts the terminating null in the size it returns, so the string holds one that
    // must go.
    path.pop_back();
    return path;
}

} // namespace solvane::platform
