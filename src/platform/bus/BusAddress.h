// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDBusConnection>
#include <QProcessEnvironment>
#include <QString>

#include <string>
#include <vector>

namespace solvane::platform {

/// One entry of a D-Bus address, as far as it can be reached without libdbus.
struct BusEndpoint {
    enum class Kind {
        path, // a Unix socket in the file system
        abstract, // a Unix socket in Linux's abstract namespace
        /// A transport not greeted here (tcp:, which wants the resolver; autolaunch:, launchd:,
        /// unixexec:, which run something), or an entry that does not parse.
        unknown,
    };
    Kind kind = Kind::unknown;
    /// The socket's path or abstract name, unescaped.
    std::string target;

    friend bool operator==(const BusEndpoint&, const BusEndpoint&) = default;
};

/// The entries of a D-Bus address ("unix:path=/run/user/1000/bus;unix:abstract=/tmp/dbus-x")
/// in the order libdbus tries them, with the `%xx` escapes undone.
[[nodiscard]] std::vector<BusEndpoint> busEndpoints(const QString& address);

/// The address libdbus connects to for `type`: for the system bus DBUS_SYSTEM_BUS_ADDRESS, else the
/// well-known socket; for the session bus DBUS_SESSION_BUS_ADDRESS, else `$XDG_RUNTIME_DIR/bus` where
/// that exists, else "autolaunch:".
[[nodiscard]] QString busAddress(QDBusConnection::BusType type, const QProcessEnvironment& environment);

} // namespace solvane::platform
