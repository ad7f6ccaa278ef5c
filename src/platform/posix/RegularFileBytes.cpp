// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/posix/RegularFileBytes.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace solvane::platform {

namespace {
std::optional<std::string> failWith(std::string* error, int number, std::string reason)
{
    if (error != nullptr) {
        *error = std::move(reason);
    }
    errno = number;
    return std::nullopt;
}

std::optional<std::string> failErrno(std::string* error, int number)
{
    return failWith(error, number, std::strerror(number));
}

std::string tooLarge(std::size_t maxBytes)
{
    return "larger than " + std::to_string(maxBytes) + " bytes";
}
} // namespace

std::optional<OpenRegularFile> OpenRegularFile::open(const char* path, std::size_t maxBytes, std::string* error)
{
    // Room for the byte past the cap.
    maxBytes = std::min(maxBytes, std::string().max_size() - 1);
    // O_NONBLOCK makes opening a FIFO with no writer return at once; for a regular file it changes
    // nothing. O_NOCTTY keeps a terminal from becoming ours.
    int fd = -1;
    do {
        fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        failErrno(error, errno);
        return std::nullopt;
    }
    OpenRegularFile file(fd, {}, maxBytes);
    if (::fstat(fd, &file.m_status) != 0) {
        failErrno(error, errno);
        return std::nullopt;
    }
    if (!S_ISREG(file.m_status.st_mode)) {
        failWith(error, EINVAL, "not a regular file");
        return std::nullopt;
    }
    if (file.m_status.st_size > 0 && static_cast<std::uintmax_t>(file.m_status.st_size) > maxBytes) {
        failWith(error, EFBIG, tooLarge(maxBytes));
        return std::nullopt;
    }
    return file;
}

OpenRegularFile::OpenRegularFile(OpenRegularFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_status(other.m_status), m_maxBytes(other.m_maxBytes)
{
}

OpenRegularFile::~OpenRegularFile()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

std::optional<std::string> OpenRegularFile::read(std::string* error)
{
    // One byte past the cap tells a file that grew beyond it since fstat(2) (or never said its
    // size) from one that is exactly that long.
    std::string bytes;
    bytes.resize(std::min<std::size_t>(static_cast<std::size_t>(m_status.st_size), m_maxBytes) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > m_maxBytes) {
                return failWith(error, EFBIG, tooLarge(m_maxBytes));
            }
            bytes.resize(std::min(m_maxBytes + 1, std::max<std::size_t>(2 * bytes.size(), 4096)));
        }
        const ssize_t count = ::read(m_fd, bytes.data() + filled, bytes.size() - filled);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return failErrno(error, errno);
        }
        if (count == 0) {
            break;
        }
        filled += static_cast<std::size_t>(count);
    }
    if (filled > m_maxBytes) {
        return failWith(error, EFBIG, tooLarge(m_maxBytes));
    }
    bytes.resize(filled);
    return bytes;
}

std::optional<std::string> readRegularFileBytes(const char* path, std::size_t maxBytes, std::string* error)
{
    auto file = OpenRegularFile::open(path, maxBytes, error);
    return file ? file->read(error) : std::nullopt;
}

} // namespace solvane::platform
