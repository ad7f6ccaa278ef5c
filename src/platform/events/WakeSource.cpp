// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/events/WakeSource.h"

namespace solvane::platform {

// Subscribes to the login manager's sleep signal, which carries true before the machine sleeps and
// false after it resumes, and passes on just the latter. On a disconnected bus it subscribes to
// nothing.
WakeSource::WakeSource(QDBusConnection bus, QObject* parent) : QObject(parent)
{
    if (!bus.isConnected()) {
        return;
    }
    bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
        SLOT(onPrepareForSleep(bool)));
}

void WakeSource::onPrepareForSleep(bool goingToSleep)
{
    if (!goingToSleep) {
        emit didWake();
    }
}

} // namespace solvane::platform
