// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/posix/StandardDescriptors.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace solvane::platform {

void openNullOnClosedStandardDescriptors() noexcept
{
    constexpr std::array<int, 3> kModes{O_RDONLY, O_RDONLY, O_WRONLY};
    for (int fd = 0; fd < static_cast<int>(kModes.size()); ++fd) {
        if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF) {
            continue;
        }
        // Not close-on-exec: a program we start gets the same safe descriptors.
        const int opened = ::open("/dev/null", kModes.at(static_cast<std::size_t>(fd)) | O_NOCTTY);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

} // namespace solvane::platform
