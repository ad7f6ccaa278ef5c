#include "platform/posix/RegularFileBytes.h"

#include "platform/posix/Descriptor.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace solvane::platform {

std::optional<std::string> readRegularFileBytes(const char* path, std::size_t maxBytes, std::string* error)
{
    // Room for the byte past the cap.
    maxBytes = std::min(maxBytes, std::string().max_size() - 1);
    const auto failWith = [error](int number, std::string reason) -> std::optional<std::string> {
        if (error != nullptr) {
            *error = std::move(reason);
        }
        errno = number;
        return std::nullopt;
    };
    const auto failErrno = [&failWith](int number) { return failWith(number, std::strerror(number)); };

    // O_NONBLOCK makes opening a FIFO with no writer return at once; for a regular file it changes
    // nothing. O_NOCTTY keeps a terminal from becoming ours.
    int fd = -1;
    do {
        fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return failErrno(errno);
    }
    const Descriptor file(fd);
    struct stat info { };
    if (::fstat(file.get(), &info) != 0) {
        return failErrno(errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return failWith(EINVAL, "not a regular file");
    }
    const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
    if (info.st_size > 0 && static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        return failWith(EFBIG, tooLarge);
    }

    // One byte past the cap tells a file that grew beyond it since fstat(2) (or never said its
    // size) from one that is exactly that long.
    std::string bytes;
    bytes.resize(std::min<std::size_t>(static_cast<std::size_t>(info.st_size), maxBytes) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > maxBytes) {
                return failWith(EFBIG, tooLarge);
            }
            bytes.resize(std::min(maxBytes + 1, std::max<std::size_t>(2 * bytes.size(), 4096)));
        }
        const ssize_t count = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return failErrno(errno);
        }
        if (count == 0) {
            break;
        }
        filled += static_cast<std::size_t>(count);
    }
    if (filled > maxBytes) {
        return failWith(EFBIG, tooLarge);
    }
    bytes.resize(filled);
    return bytes;
}

} // namespace solvane::platform
