// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDBusConnection>
#include <QString>

namespace solvane::platform {

/// Gives up the bus name `name` without waiting for the daemon's reply, which
/// QDBusConnection::unregisterService() waits for up to 25 s: at the end of the process the daemon
/// may have stopped answering. The name is free once the daemon reads the request, and at the
/// latest when the connection closes.
void releaseName(const QDBusConnection& bus, const QString& name);

} // namespace solvane::platform
