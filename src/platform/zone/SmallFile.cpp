#include "platform/zone/SmallFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace solvane::platform {

std::optional<SmallFile> SmallFile::open(const std::filesystem::path& file, std::size_t maxBytes)
{
    // O_NONBLOCK makes opening a FIFO without a writer return at once; a regular file ignores it.
    int fd = -1;
    do {
        fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat status { };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0
        || static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        ::close(fd);
        return std::nullopt;
    }
    return SmallFile(fd, status, maxBytes);
}

SmallFile::SmallFile(SmallFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_status(other.m_status), m_maxBytes(other.m_maxBytes)
{
}

SmallFile::~SmallFile()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

std::optional<std::string> SmallFile::read()
{
    // Room for one byte past the cap tells a file that has grown beyond it since fstat(2) (or,
    // like those under /proc, says 0) from one that is exactly that long.
    std::string bytes(static_cast<std::size_t>(m_status.st_size) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > m_maxBytes) {
                return std::nullopt;
            }
            bytes.resize(std::min(m_maxBytes + 1, std::max<std::size_t>(2 * bytes.size(), 4096)));
        }
        const ssize_t count = ::read(m_fd, bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return std::nullopt;
        }
        if (count == 0) {
            break;
        }
        filled += static_cast<std::size_t>(count);
    }
    if (filled > m_maxBytes) {
        return std::nullopt;
    }
    bytes.resize(filled);
    return bytes;
}

std::optional<std::string> readSmallFile(const std::filesystem::path& file, std::size_t maxBytes)
{
    auto opened = SmallFile::open(file, maxBytes);
    return opened ? opened->read() : std::nullopt;
}

} // namespace solvane::platform
