// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/bus/NameRelease.h"

#include <QDBusMessage>

namespace solvane::platform {

void releaseName(const QDBusConnection& bus, const QString& name)
{
    if (!bus.isConnected()) {
        return;
    }
    QDBusMessage release = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ReleaseName"));
    release << name;
    release.setAutoStartService(false);
    // No reply is awaited: send() only queues the message.
    bus.send(release);
}

} // namespace solvane::platform
