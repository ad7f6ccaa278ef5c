// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace solvane::platform::unixsocket {

/// A descriptor, or the errno that refused it (the descriptor is then -1). The caller owns the
/// descriptor.
struct Opened {
    int descriptor = -1;
    int error = 0;
};

/// Every socket here is a Unix stream socket, close-on-exec (a program we start must not keep our
/// connections or listener open), and non-blocking once it is handed out.
///
/// Connects to the socket at `path` without waiting. The errors that matter: ENOENT or
/// ECONNREFUSED, nobody listens there; EAGAIN, the listener's queue of connections it has not
/// accepted yet is full (a Unix socket does not finish such a connect later: it is tried again);
/// ENAMETOOLONG, the path does not fit a socket address; ENOENT as well for an empty path or one
/// holding a NUL.
[[nodiscard]] Opened connectTo(const std::string& path);

/// The same, waiting up to `timeout` for room in a full queue (EAGAIN once it has passed).
[[nodiscard]] Opened connectWithin(const std::string& path, std::chrono::milliseconds timeout);

/// A socket listening at `path`, which must not exist (EADDRINUSE otherwise).
[[nodiscard]] Opened listenAt(const std::string& path);

/// The next connection waiting on `listener`; EAGAIN when there is none.
[[nodiscard]] Opened acceptFrom(int listener);

/// For the blocking conversations of a process that has no event loop running yet. Both wait on
/// `descriptor` (non-blocking) until `deadline`, and say false when it passed first, the peer
/// closed, or an error ended the connection.
/// Sends all `size` bytes; a peer gone raises no SIGPIPE.
[[nodiscard]] bool sendAll(
    int descriptor, const char* bytes, std::size_t size, std::chrono::steady_clock::time_point deadline);
/// Appends what has arrived, at least one byte and at most `most`, to `received`.
[[nodiscard]] bool receiveSome(
    int descriptor, std::string& received, std::size_t most, std::chrono::steady_clock::time_point deadline);

} // namespace solvane::platform::unixsocket
