// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/bus/BusAddress.h"

#include <QFileInfo>
#include <QStringList>

#include <optional>

namespace solvane::platform {
namespace {

/// A value with its `%xx` escapes undone; nothing when an escape is cut short or not hexadecimal.
std::optional<std::string> unescaped(QStringView value)
{
    // Escapes stand for bytes, not characters, so the value is decoded as UTF-8 bytes and the
    // result is a byte string.
    const QByteArray bytes = value.toUtf8();
    std::string result;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '%') {
            result.push_back(bytes[i]);
            continue;
        }
        // Both digits must be there: in "a%4" the sign is at 1 and the size is 3, so 1 + 2 >= 3
        // rejects it, while "%41" passes.
        if (i + 2 >= bytes.size()) {
            return std::nullopt;
        }
        bool ok = false;
        const int code = bytes.mid(i + 1, 2).toInt(&ok, 16);
        if (!ok) {
            return std::nullopt;
        }
        result.push_back(static_cast<char>(code));
        // With the loop's own step this skips the whole escape, so a decoded `%` is not read
        // again: "%2541" gives "%41", not "A".
        i += 2;
    }
    return result;
}

// Turns one entry into an endpoint. Whatever cannot be used comes back as a default BusEndpoint,
// of kind unknown, rather than being dropped: it keeps its place in the order, and BusGreeting
// stops there.
BusEndpoint endpointOf(QStringView entry)
{
    const qsizetype colon = entry.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        return {};
    }
    const QStringView transport = entry.first(colon);
    std::optional<std::string> path;
    std::optional<std::string> abstract;
    for (const QStringView pair : entry.sliced(colon + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        if (equals < 0) {
            return {};
        }
        // Every value is decoded, also those of keys ignored below, so a broken escape in any of
        // them makes the whole entry unknown.
        std::optional<std::string> value = unescaped(pair.sliced(equals + 1));
        if (!value) {
            return {};
        }
        const QStringView key = pair.first(equals);
        if (key == u"path") {
            path = std::move(value);
        } else if (key == u"abstract") {
            abstract = std::move(value);
        }
    }
    if (transport == u"unix") {
        // Exactly one of the two: "runtime", "dir" and "tmpdir" are for listening only.
        if (path && !abstract && !path->empty()) {
            return {BusEndpoint::Kind::path, std::move(*path)};
        }
        if (abstract && !path) {
            return {BusEndpoint::Kind::abstract, std::move(*abstract)};
        }
        return {};
    }
    return {};
}

} // namespace

// Empty entries vanish, others yield one endpoint each: "unix:path=/a;;tcp:host=b" gives the path
// "/a" and an unknown. An empty address gives an empty list.
std::vector<BusEndpoint> busEndpoints(const QString& address)
{
    std::vector<BusEndpoint> endpoints;
    for (const QStringView entry : QStringView(address).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        endpoints.push_back(endpointOf(entry));
    }
    return endpoints;
}

QString busAddress(QDBusConnection::BusType type, const QProcessEnvironment& environment)
{
    if (type == QDBusConnection::SystemBus) {
        QString address = environment.value(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"));
        // A variable that is set but empty counts as unset, here and for the session bus.
        return address.isEmpty() ? QStringLiteral("unix:path=/var/run/dbus/system_bus_socket") : address;
    }
    QString address = environment.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    if (!address.isEmpty()) {
        return address;
    }
    // libdbus's user bus: only a socket counts, and `%` and `,` would need escapes in an address.
    const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    const QString socket = runtime + QStringLiteral("/bus");
    // An unset XDG_RUNTIME_DIR would leave "/bus", hence the test of `runtime` itself. A `;` would
    // split the address into two entries.
    if (!runtime.isEmpty() && !socket.contains(QLatin1Char('%')) && !socket.contains(QLatin1Char(','))
        && !socket.contains(QLatin1Char(';')) && QFileInfo(socket).exists()) {
        return QStringLiteral("unix:path=") + socket;
    }
    // endpointOf() makes this an unknown endpoint, so it is not greeted and busAfter() leaves it
    // to QtDBus.
    return QStringLiteral("autolaunch:");
}

} // namespace solvane::platform
