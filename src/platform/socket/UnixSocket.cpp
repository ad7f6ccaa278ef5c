// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/socket/UnixSocket.h"

#include "platform/posix/Descriptor.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>

namespace solvane::platform::unixsocket {

namespace {

using Clock = std::chrono::steady_clock;

/// A path's address, or the errno for a path that names no socket: ENOENT for an empty one or one
/// with a NUL (which would name another file), ENAMETOOLONG for one that sun_path cannot hold with
/// its terminating NUL.
struct Address {
    sockaddr_un address{};
    int error = 0;
};

Address addressOf(const std::string& path)
{
    Address result;
    result.address.sun_family = AF_UNIX;
    if (path.empty() || path.find('\0') != std::string::npos) {
        result.error = ENOENT;
    } else if (path.size() >= sizeof result.address.sun_path) {
        result.error = ENAMETOOLONG;
    } else {
        std::memcpy(result.address.sun_path, path.data(), path.size());
    }
    return result;
}

const sockaddr* generic(const sockaddr_un& address)
{
    // The sockets API's own form of a specific address.
    return reinterpret_cast<const sockaddr*>(&address);
}

Opened failed(int error)
{
    return {.descriptor = -1, .error = error};
}

Opened connectAddress(const std::string& path, bool blocking, std::chrono::milliseconds timeout)
{
    const Address address = addressOf(path);
    if (address.error != 0) {
        return failed(address.error);
    }
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | (blocking ? 0 : SOCK_NONBLOCK), 0));
    if (socket.get() < 0) {
        return failed(errno);
    }
    const Clock::time_point deadline = Clock::now() + timeout;
    for (;;) {
        if (blocking) {
            // A zero timeout would wait for ever: at least a millisecond.
            const auto left = std::max(std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()),
                std::chrono::microseconds(1'000));
            const timeval limit{.tv_sec = static_cast<time_t>(left.count() / 1'000'000),
                .tv_usec = static_cast<suseconds_t>(left.count() % 1'000'000)};
            if (::setsockopt(socket.get(), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) != 0) {
                return failed(errno);
            }
        }
        if (::connect(socket.get(), generic(address.address), sizeof address.address) == 0) {
            break;
        }
        if (errno != EINTR || (blocking && Clock::now() >= deadline)) {
            return failed(errno == EINTR ? EAGAIN : errno);
        }
    }
    if (blocking) {
        const int flags = ::fcntl(socket.get(), F_GETFL);
        const timeval never{};
        if (flags < 0 || ::fcntl(socket.get(), F_SETFL, flags | O_NONBLOCK) != 0
            || ::setsockopt(socket.get(), SOL_SOCKET, SO_SNDTIMEO, &never, sizeof never) != 0) {
            return failed(errno);
        }
    }
    return {.descriptor = socket.release(), .error = 0};
}

/// Waits for `events` on `descriptor` until `deadline`; false when it passed first or poll failed.
bool waitFor(int descriptor, short events, Clock::time_point deadline)
{
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd watched{.fd = descriptor, .events = events, .revents = 0};
        const int ready = ::poll(&watched, 1,
            static_cast<int>(
                std::min<std::chrono::milliseconds::rep>(left.count(), std::chrono::milliseconds::rep{1'000'000})));
        if (ready > 0) {
            // An error or a hang-up is found by the call that follows.
            return true;
        }
        if (ready < 0 && errno != EINTR) {
            return false;
        }
    }
}

} // namespace

Opened connectTo(const std::string& path)
{
    return connectAddress(path, false, {});
}

Opened connectWithin(const std::string& path, std::chrono::milliseconds timeout)
{
    return connectAddress(path, true, timeout);
}

Opened listenAt(const std::string& path)
{
    const Address address = addressOf(path);
    if (address.error != 0) {
        return failed(address.error);
    }
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.get() < 0) {
        return failed(errno);
    }
    // The kernel's largest queue: launches all at once wait in it rather than being refused.
    if (::bind(socket.get(), generic(address.address), sizeof address.address) != 0
        || ::listen(socket.get(), SOMAXCONN) != 0) {
        return failed(errno);
    }
    return {.descriptor = socket.release(), .error = 0};
}

Opened acceptFrom(int listener)
{
    for (;;) {
        const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection >= 0) {
            return {.descriptor = connection, .error = 0};
        }
        // A connection that its peer gave up before we took it is simply gone.
        if (errno != EINTR && errno != ECONNABORTED) {
            return failed(errno);
        }
    }
}

bool sendAll(int descriptor, const char* bytes, std::size_t size, Clock::time_point deadline)
{
    while (size > 0) {
        const ssize_t sent = ::send(descriptor, bytes, size, MSG_NOSIGNAL);
        if (sent > 0) {
            bytes += sent;
            size -= static_cast<std::size_t>(sent);
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(descriptor, POLLOUT, deadline)) {
                return false;
            }
        } else {
            return false;
        }
    }
    return true;
}

bool receiveSome(int descriptor, std::string& received, std::size_t most, Clock::time_point deadline)
{
    const std::size_t before = received.size();
    received.resize(before + most);
    for (;;) {
        const ssize_t got = ::recv(descriptor, received.data() + before, most, 0);
        if (got > 0) {
            received.resize(before + static_cast<std::size_t>(got));
            return true;
        }
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitFor(descriptor, POLLIN, deadline)) {
            continue;
        }
        received.resize(before);
        return false;
    }
}

} // namespace solvane::platform::unixsocket
