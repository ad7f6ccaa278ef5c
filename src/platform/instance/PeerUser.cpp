// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/instance/PeerUser.h"

#include <QDBusMessage>
#include <QVariant>

#include <sys/socket.h>

namespace solvane::platform::peeruser {

std::optional<uid_t> ofBusReply(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) {
        return std::nullopt;
    }
    // The daemon answers with a D-Bus uint32; anything else is not its answer.
    const QVariant& user = reply.arguments().constFirst();
    if (user.metaType() != QMetaType::fromType<uint>()) {
        return std::nullopt;
    }
    return static_cast<uid_t>(user.toUInt());
}

std::optional<uid_t> ofSocket(int descriptor)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials) {
        return std::nullopt;
    }
    // The kernel's -1 stands for no peer: the socket is not connected, or not a Unix socket.
    if (credentials.uid == static_cast<uid_t>(-1)) {
        return std::nullopt;
    }
    return credentials.uid;
}

} // namespace solvane::platform::peeruser
