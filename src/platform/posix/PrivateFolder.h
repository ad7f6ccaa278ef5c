// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/posix/Descriptor.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace solvane::platform {

/// The one rule for every folder of ours under the runtime folder or its fallback in the temporary
/// folder, where what we put is meant for this user's eyes and processes only (the socket of the
/// single instance, the item's icon that the panel loads by name):
/// - a real folder, not a symbolic link;
/// - owned by `self`, with mode 0700: nobody else can enter it, add to it or replace what is in it;
/// - in a folder that only `self` or root can change, or a sticky one (as /tmp) of `self`'s or
///   root's: nobody else can rename it away and put a folder of theirs in its place.
/// The folder is looked at by name (lstat) and then through a descriptor of it (fstat), so that what
/// is judged is the folder that was opened, not a link or folder swapped in between.
///
/// Each returns nothing when the folder keeps the rule; otherwise why not, as words that follow the
/// folder's path in a message ("… is a symbolic link").
namespace privatefolder {

namespace detail {

inline std::string withError(std::string_view what, int error)
{
    return std::string(what) + ": " + std::strerror(error);
}

/// `path` without its trailing slashes; "/" stays.
inline std::string_view trimmed(std::string_view path)
{
    while (path.size() > 1 && path.back() == '/') {
        path.remove_suffix(1);
    }
    return path;
}

inline std::string parentOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : std::string(path.substr(0, slash));
}

inline std::optional<std::string> parentProblem(const std::string& parent, uid_t self)
{
    struct stat status { };
    if (::stat(parent.c_str(), &status) != 0) {
        return errno == ENOENT ? "is in " + parent + ", which does not exist"
                               : withError("is in " + parent + ", which cannot be examined", errno);
    }
    const bool trustedOwner = status.st_uid == self || status.st_uid == 0;
    const bool othersMayRename = (status.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (status.st_mode & S_ISVTX) == 0;
    if (!trustedOwner || othersMayRename) {
        return "is in " + parent + ", where other users can replace it";
    }
    return std::nullopt;
}

inline std::string modeText(mode_t mode)
{
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "%04o", static_cast<unsigned>(mode & 07777U));
    return text.data();
}

/// Judges the folder at `path`; `tighten` first gives it mode 0700 when it is ours, for a folder
/// that we have just created under a umask that took bits away.
inline std::optional<std::string> judge(const std::string& path, uid_t self, bool tighten)
{
    struct stat named { };
    if (::lstat(path.c_str(), &named) != 0) {
        return errno == ENOENT ? std::optional<std::string>("does not exist") : withError("cannot be examined", errno);
    }
    if (S_ISLNK(named.st_mode)) {
        return "is a symbolic link";
    }
    if (!S_ISDIR(named.st_mode)) {
        return "is not a folder";
    }
    // O_NOFOLLOW and O_DIRECTORY: a link or a non-folder put there since is not opened (nor, as a
    // FIFO would, waited on).
    const Descriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (folder.get() < 0) {
        return withError("cannot be opened", errno);
    }
    struct stat opened { };
    if (::fstat(folder.get(), &opened) != 0) {
        return withError("cannot be examined", errno);
    }
    if (opened.st_dev != named.st_dev || opened.st_ino != named.st_ino) {
        return "was replaced while it was examined";
    }
    if (opened.st_uid != self) {
        return "belongs to user " + std::to_string(opened.st_uid);
    }
    if (tighten && (opened.st_mode & 0777) != 0700) {
        if (::fchmod(folder.get(), 0700) != 0) {
            return withError("cannot be given mode 0700", errno);
        }
        opened.st_mode = (opened.st_mode & ~mode_t{0777}) | 0700;
    }
    if ((opened.st_mode & 0777) != 0700) {
        return "has mode " + modeText(opened.st_mode) + ", not 0700";
    }
    return std::nullopt;
}

} // namespace detail

/// Whether the existing folder `path` keeps the rule; nothing is created or changed.
[[nodiscard]] inline std::optional<std::string> problemOf(std::string_view path, uid_t self)
{
    const std::string folder(detail::trimmed(path));
    if (auto problem = detail::parentProblem(detail::parentOf(folder), self)) {
        return problem;
    }
    return detail::judge(folder, self, false);
}

/// Creates `path` with mode 0700 where nothing is there yet (its parent must exist), and judges
/// what is there then. A folder that was there already is used only as it is: one that does not
/// keep the rule is refused, never repaired, since someone else may have had a hand in it.
[[nodiscard]] inline std::optional<std::string> make(std::string_view path, uid_t self)
{
    const std::string folder(detail::trimmed(path));
    // Not even created where someone else could take it away.
    if (auto problem = detail::parentProblem(detail::parentOf(folder), self)) {
        return problem;
    }
    bool created = false;
    if (::mkdir(folder.c_str(), 0700) == 0) {
        created = true;
    } else if (errno != EEXIST) {
        return detail::withError("cannot be created", errno);
    }
    return detail::judge(folder, self, created);
}

/// Where this user's runtime files go.
struct RuntimeFolder {
    /// Empty when there is nowhere.
    std::string path;
    /// Whether `path` is the fallback in the temporary folder, which its users create with make();
    /// otherwise it is the runtime folder, which keeps the rule already.
    bool fallback = false;
};

/// `runtimeDir` (`XDG_RUNTIME_DIR`) when it is an absolute path and keeps the rule; else a folder of
/// this user's own name in the temporary folder `tempDir`, `<tempDir>/solvane-<self>`, so that no
/// other user's folder of the same name is taken for it; nowhere when `tempDir` is no absolute path.
[[nodiscard]] inline RuntimeFolder runtimeFolder(std::string_view runtimeDir, std::string_view tempDir, uid_t self)
{
    if (runtimeDir.starts_with('/') && !problemOf(runtimeDir, self)) {
        return {std::string(detail::trimmed(runtimeDir)), false};
    }
    if (!tempDir.starts_with('/')) {
        return {};
    }
    std::string base(detail::trimmed(tempDir));
    if (base == "/") {
        base.clear();
    }
    return {base + "/solvane-" + std::to_string(self), true};
}

} // namespace privatefolder

} // namespace solvane::platform
