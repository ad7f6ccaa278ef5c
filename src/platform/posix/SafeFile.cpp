// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/posix/SafeFile.h"

#include "platform/posix/Descriptor.h"
#include "platform/posix/RegularFileBytes.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace solvane::platform {

std::string resolveLinks(std::string path)
{
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info { };
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            break;
        }
        // The size lstat(2) gives may be 0 (under /proc) or stale: grown until the target fits.
        std::vector<char> target(info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : 256);
        ssize_t length = 0;
        while ((length = ::readlink(path.c_str(), target.data(), target.size())) >= 0
            && static_cast<std::size_t>(length) == target.size()) {
            target.resize(target.size() * 2);
        }
        if (length <= 0) {
            break;
        }
        std::string next(target.data(), static_cast<std::size_t>(length));
        if (const std::size_t slash = path.rfind('/'); next.front() != '/' && slash != std::string::npos) {
            next.insert(0, path, 0, slash + 1);
        }
        path = std::move(next);
    }
    return path;
}

std::string copyName(const std::string& base, int n)
{
    return n == 1 ? base : base + '.' + std::to_string(n);
}

KeptFile keepCopy(const std::string& base, std::string_view bytes)
{
    for (int n = 1; n <= kMaxCopies; ++n) {
        std::string name = copyName(base, n);
        Descriptor copy(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (copy.get() >= 0) {
            int error = writeAll(copy.get(), bytes);
            if (error == 0 && ::fsync(copy.get()) != 0) {
                error = errno;
            }
            if (const int closeError = copy.close(); error == 0) {
                error = closeError;
            }
            if (error != 0) {
                ::unlink(name.c_str());
                return {KeptFile::Outcome::failed, error, std::move(name)};
            }
            return {KeptFile::Outcome::kept, 0, std::move(name)};
        }
        if (errno != EEXIST) {
            return {KeptFile::Outcome::failed, errno, std::move(name)};
        }
        // Read through links and only up to the copy's size: anything longer holds other bytes.
        if (readRegularFileBytes(name.c_str(), bytes.size()) == bytes) {
            return {KeptFile::Outcome::kept, 0, std::move(name)};
        }
    }
    return {KeptFile::Outcome::namesTaken, 0, base};
}

KeptFile setAside(const std::string& path, const std::string& base)
{
    for (int n = 1; n <= kMaxCopies; ++n) {
        std::string name = copyName(base, n);
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
            return {KeptFile::Outcome::kept, 0, std::move(name)};
        }
        if (errno == EINVAL) {
            // The file system cannot rename without replacing; a new hard link cannot replace either.
            if (::link(path.c_str(), name.c_str()) == 0) {
                if (::unlink(path.c_str()) != 0) {
                    return {KeptFile::Outcome::failed, errno, path};
                }
                return {KeptFile::Outcome::kept, 0, std::move(name)};
            }
        }
        if (errno != EEXIST) {
            return {KeptFile::Outcome::failed, errno, std::move(name)};
        }
    }
    return {KeptFile::Outcome::namesTaken, 0, base};
}

mode_t newFileMode()
{
    // Read where the kernel shows it (since Linux 4.7) rather than set and set back, which changes
    // it for a moment under every other thread that creates a file; only without /proc is it so.
    mode_t mask = 022;
    if (const auto status = readRegularFileBytes("/proc/self/status", std::size_t{1} << 16)) {
        if (const std::size_t at = status->find("\nUmask:"); at != std::string::npos) {
            unsigned int value = 0;
            if (std::sscanf(status->c_str() + at + 7, "%o", &value) == 1) {
                mask = static_cast<mode_t>(value);
            }
        }
    } else {
        mask = ::umask(022);
        ::umask(mask);
    }
    return 0666 & ~mask & 0777;
}

} // namespace solvane::platform
