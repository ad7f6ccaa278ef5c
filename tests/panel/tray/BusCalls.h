// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "support/Timeouts.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>

namespace solvane::test {

/// Calls a method and waits for the answer while the event loop runs, so that objects of this
/// process can answer calls from its other connections. An error reply when none came in time.
inline QDBusMessage callAndWait(const QDBusConnection& bus, const QString& service, const QString& path,
    const QString& interface, const QString& method, const QVariantList& arguments = {})
{
    auto call = QDBusMessage::createMethodCall(service, path, interface, method);
    call.setArguments(arguments);
    QDBusPendingCallWatcher watcher(bus.asyncCall(call, kPromptly));
    if (!watcher.isFinished()) {
        QSignalSpy finished(&watcher, &QDBusPendingCallWatcher::finished);
        finished.wait(kPromptly);
    }
    return watcher.reply();
}

/// A property as a host reads it: the value inside the variant, a QDBusArgument for structures.
inline QVariant readProperty(const QDBusConnection& bus, const QString& service, const QString& path,
    const QString& interface, const QString& name, QString* error = nullptr)
{
    const auto reply = callAndWait(bus, service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"), {interface, name});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        if (error) {
            *error = reply.errorName() + QStringLiteral(": ") + reply.errorMessage();
        }
        return {};
    }
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

} // namespace solvane::test
