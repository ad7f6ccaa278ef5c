// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <sys/types.h>

class QDBusMessage;

namespace solvane::platform {

/// Who is on the other end of an activation: only the user's own processes may open the running
/// instance's window.
namespace peeruser {

/// The user that the bus daemon names in its reply to `GetConnectionUnixUser`; nothing for an error
/// (the daemon cannot tell, as on an anonymous connection) or any other reply.
[[nodiscard]] std::optional<uid_t> ofBusReply(const QDBusMessage& reply);

/// The effective user of the process that connected the Unix socket `descriptor`, as the kernel
/// recorded it at connect time (SO_PEERCRED); nothing when `descriptor` is no connected Unix socket.
[[nodiscard]] std::optional<uid_t> ofSocket(int descriptor);

/// Whether `peer` is `self`; an unknown user is not.
[[nodiscard]] constexpr bool mayActivate(std::optional<uid_t> peer, uid_t self)
{
    return peer.has_value() && *peer == self;
}

} // namespace peeruser

} // namespace solvane::platform
