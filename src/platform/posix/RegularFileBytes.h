// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace solvane::platform {

/// The whole of a regular file of at most `maxBytes` bytes, for code that has no Qt.
///
/// Opened without blocking and checked with fstat(2) on the open descriptor, so that a FIFO, a
/// socket or a device in the file's place (directly or through a symbolic link) is refused at
/// once instead of waiting for a writer or yielding bytes without end. Read to its end rather
/// than trusting the size fstat(2) gives: files under /proc say 0. On failure `error`, if given,
/// gets a one-line reason in English ("not a regular file", "larger than 4096 bytes", or the
/// system's description of errno), and errno says why: the system's error (ENOENT for no file),
/// EINVAL for a file that is not regular, EFBIG for one past the cap.
std::optional<std::string> readRegularFileBytes(const char* path, std::size_t maxBytes, std::string* error = nullptr);

/// The same in two steps, for a caller that looks at what fstat(2) said before reading (a cache
/// that knows the file by its inode, size and times).
class OpenRegularFile {
public:
    /// Opened and checked as readRegularFileBytes does; nothing, with `error` and errno, otherwise.
    [[nodiscard]] static std::optional<OpenRegularFile> open(
        const char* path, std::size_t maxBytes, std::string* error = nullptr);

    OpenRegularFile(OpenRegularFile&& other) noexcept;
    OpenRegularFile& operator=(OpenRegularFile&&) = delete;
    OpenRegularFile(const OpenRegularFile&) = delete;
    OpenRegularFile& operator=(const OpenRegularFile&) = delete;
    ~OpenRegularFile();

    /// What fstat(2) said of the open file.
    [[nodiscard]] const struct stat& status() const noexcept { return m_status; }

    /// Its whole contents, read to the end; nothing, with `error` and errno, when reading fails or
    /// the file has grown past the cap.
    [[nodiscard]] std::optional<std::string> read(std::string* error = nullptr);

private:
    OpenRegularFile(int fd, const struct stat& status, std::size_t maxBytes)
        : m_fd(fd), m_status(status), m_maxBytes(maxBytes)
    {
    }

    int m_fd;
    struct stat m_status;
    std::size_t m_maxBytes;
};

} // namespace solvane::platform
