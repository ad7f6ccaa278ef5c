#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace solvane::platform {

/// A regular file of at most a given size, opened to be read whole.
///
/// Opened without blocking and checked with fstat(2) on the open descriptor, so that a FIFO, a
/// socket or a device in its place (directly or through a link) is refused at once rather than
/// waited on or read without end; read to its end rather than trusting the size fstat(2) gives.
class SmallFile {
public:
    /// Nothing when `file` cannot be opened, is no regular file, or is larger than `maxBytes`.
    [[nodiscard]] static std::optional<SmallFile> open(const std::filesystem::path& file, std::size_t maxBytes);

    SmallFile(SmallFile&& other) noexcept;
    SmallFile& operator=(SmallFile&&) = delete;
    SmallFile(const SmallFile&) = delete;
    SmallFile& operator=(const SmallFile&) = delete;
    ~SmallFile();

    /// What fstat(2) said of the open file: the same device, inode, size and change time mean the
    /// same contents.
    [[nodiscard]] const struct stat& status() const noexcept { return m_status; }

    /// Its whole contents; nothing when reading fails or the file has grown past the cap.
    [[nodiscard]] std::optional<std::string> read();

private:
    SmallFile(int fd, const struct stat& status, std::size_t maxBytes)
        : m_fd(fd), m_status(status), m_maxBytes(maxBytes)
    {
    }

    int m_fd;
    struct stat m_status;
    std::size_t m_maxBytes;
};

/// The whole of a regular file of at most `maxBytes` bytes, read as SmallFile does; or nothing.
[[nodiscard]] std::optional<std::string> readSmallFile(const std::filesystem::path& file, std::size_t maxBytes);

} // namespace solvane::platform
