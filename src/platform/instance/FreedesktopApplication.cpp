// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/instance/FreedesktopApplication.h"

#include "platform/instance/PeerUser.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QLoggingCategory>

namespace solvane::platform {

namespace {

Q_LOGGING_CATEGORY(lcApplication, "solvane.instance", QtInfoMsg)

const QString kActivationToken = QStringLiteral("activation-token");
const QString kStartupId = QStringLiteral("desktop-startup-id");

// Milliseconds. The daemon answers at once; this only bounds a call that a hung daemon keeps open.
constexpr int kDaemonTimeout = 5'000;

/// The value of `key` if it is a string; launchers that send something else send no token.
QString stringOf(const QVariantMap& platformData, const QString& key)
{
    const QVariant value = platformData.value(key);
    return value.metaType() == QMetaType::fromType<QString>() ? value.toString() : QString();
}

} // namespace

FreedesktopApplication::FreedesktopApplication(uid_t owner, QObject* parent) : QObject(parent), m_owner(owner)
{
}

QVariantMap FreedesktopApplication::platformDataOf(const QString& activationToken, const QString& startupId)
{
    QVariantMap platformData;
    if (!activationToken.isEmpty()) {
        platformData.insert(kActivationToken, activationToken);
    }
    if (!startupId.isEmpty()) {
        platformData.insert(kStartupId, startupId);
    }
    return platformData;
}

void FreedesktopApplication::Activate(const QVariantMap& platformData)
{
    activateIfAllowed(platformData);
}

void FreedesktopApplication::Open(const QStringList& uris, const QVariantMap& platformData)
{
    Q_UNUSED(uris)
    activateIfAllowed(platformData);
}

void FreedesktopApplication::ActivateAction(
    const QString& name, const QVariantList& parameter, const QVariantMap& platformData)
{
    Q_UNUSED(parameter)
    Q_UNUSED(platformData)
    sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("There is no action \"%1\".").arg(name));
}

void FreedesktopApplication::activateIfAllowed(const QVariantMap& platformData)
{
    QString token = stringOf(platformData, kActivationToken);
    if (token.isEmpty()) {
        token = stringOf(platformData, kStartupId);
    }
    // The reply waits for the daemon's answer, which comes through the event loop rather than
    // blocking it.
    setDelayedReply(true);
    const QDBusMessage call = message();
    const QDBusConnection bus = connection();
    QDBusMessage question = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("GetConnectionUnixUser"));
    question << call.service();
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(question, kDaemonTimeout), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, bus, call, token](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        answer(bus, call, done->reply(), token);
    });
}

void FreedesktopApplication::answer(
    const QDBusConnection& bus, const QDBusMessage& call, const QDBusMessage& userReply, const QString& token)
{
    const std::optional<uid_t> caller = peeruser::ofBusReply(userReply);
    if (!peeruser::mayActivate(caller, m_owner)) {
        qCWarning(lcApplication).nospace() << "refused an activation from " << call.service() << ", "
                                           << (caller ? QStringLiteral("user %1").arg(*caller)
                                                      : QStringLiteral("an unknown user: ") + userReply.errorMessage());
        bus.send(call.createErrorReply(QDBusError::AccessDenied, QStringLiteral("Only the same user may activate.")));
        return;
    }
    // Before the reply: once a launch hears back, its activation has been delivered.
    emit activated(token);
    bus.send(call.createReply());
}

} // namespace solvane::platform
