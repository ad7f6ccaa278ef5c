// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/notifications/NotificationClient.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include <utility>

namespace solvane::platform {
namespace {

/// The urgency hint's "low" (a byte on the bus): news of the day's progress, never a reason to
/// interrupt.
constexpr uchar kLowUrgency = 0;
/// Let the server decide how long it shows the notification.
constexpr int kServerDefaultTimeout = -1;

} // namespace

// The server's signals are subscribed to here, ahead of the first show(), so that no click or
// closing is missed. Without a connection nothing is subscribed, and each show() ends in fail().
NotificationClient::NotificationClient(const QDBusConnection& bus, Options options, QObject* parent)
    : QObject(parent),
      m_bus(bus),
      m_options(std::move(options)),
      m_watcher(QString::fromLatin1(kService), bus, QDBusServiceWatcher::WatchForOwnerChange)
{
    if (!m_bus.isConnected()) {
        return;
    }
    const QString service = QString::fromLatin1(kService);
    const QString path = QString::fromLatin1(kPath);
    const QString interface = QString::fromLatin1(kInterface);
    m_bus.connect(
        service, path, interface, QStringLiteral("ActionInvoked"), this, SLOT(onActionInvoked(quint32, QString)));
    m_bus.connect(
        service, path, interface, QStringLiteral("ActivationToken"), this, SLOT(onActivationToken(quint32, QString)));
    m_bus.connect(
        service, path, interface, QStringLiteral("NotificationClosed"), this, SLOT(onClosed(quint32, quint32)));
    // A new server knows nothing of our ids, and may offer other capabilities.
    connect(&m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, [this] {
        // Calls still under way carry the number they were sent with. One sent at 0 and answered
        // after this makes it 1 no longer matches, so it can't put back an id or capabilities that
        // belong to the earlier owner.
        ++m_generation;
        // With 0 the next Notify asks for a new notification instead of replacing one.
        m_id = 0;
        m_capabilitiesKnown = false;
    });
}

void NotificationClient::show(const QString& summary, const QString& body)
{
    if (!m_bus.isConnected()) {
        fail(QStringLiteral("there is no session bus"));
        return;
    }
    if (m_capabilitiesKnown) {
        notify(summary, body);
        return;
    }
    const QDBusMessage ask = QDBusMessage::createMethodCall(QString::fromLatin1(kService), QString::fromLatin1(kPath),
        QString::fromLatin1(kInterface), QStringLiteral("GetCapabilities"));
    // The watcher is our child, so it goes with us if the answer never comes. The texts are
    // captured by value because show() has long returned by then.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(ask, kCallTimeout), this);
    const quint64 generation = m_generation;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, generation, summary, body] {
        // Deleted later, not at once, since this runs inside the watcher's own signal.
        watcher->deleteLater();
        const QDBusPendingReply<QStringList> reply = *watcher;
        if (reply.isError()) {
            fail(reply.error().message());
            return;
        }
        if (generation == m_generation) {
            m_actions = reply.value().contains(QStringLiteral("actions"));
            m_capabilitiesKnown = true;
        }
        // Sent even when the server changed meanwhile: only the capabilities are dropped, and
        // m_actions stays as it was.
        notify(summary, body);
    });
}

void NotificationClient::notify(const QString& summary, const QString& body)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kService), QString::fromLatin1(kPath),
        QString::fromLatin1(kInterface), QStringLiteral("Notify"));
    // The list holds pairs of key and label. The key "default" is the one onActionInvoked()
    // compares with.
    const QStringList actions
        = m_actions ? QStringList{QStringLiteral("default"), m_options.actionLabel} : QStringList();
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), m_options.desktopEntry);
    // The uchar must stay one to travel as a byte; a plain int would go out as a 32-bit integer.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(kLowUrgency));
    // Order and types here are the method's signature: m_id, in second place, names the
    // notification to replace.
    call << m_options.appName << m_id << m_options.icon << summary << body << actions << hints << kServerDefaultTimeout;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, kCallTimeout), this);
    const quint64 generation = m_generation;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        const QDBusPendingReply<quint32> reply = *watcher;
        if (reply.isError()) {
            fail(reply.error().message());
            return;
        }
        // Any success ends the silence, whichever server gave it, so the next failure is reported
        // again.
        m_reported = false;
        if (generation == m_generation) {
            m_id = reply.value();
        }
    });
}

void NotificationClient::fail(const QString& reason)
{
    // Sets the flag and tests its old value in one step, so of several failures in a row the first
    // alone goes on to the report.
    if (std::exchange(m_reported, true)) {
        return;
    }
    if (m_options.report) {
        m_options.report(reason);
    }
}

void NotificationClient::onActionInvoked(quint32 id, const QString& action)
{
    // The server's signals also tell of other applications' notifications. The test for 0 keeps a
    // signal with that id from matching while we have none.
    if (id == 0 || id != m_id || action != QLatin1String("default")) {
        return;
    }
    // The token has to arrive before the action to be passed on. Taking it out leaves an empty
    // one, so it is handed over once.
    emit activated(std::exchange(m_activationToken, QString()));
}

void NotificationClient::onActivationToken(quint32 id, const QString& token)
{
    if (id != 0 && id == m_id) {
        m_activationToken = token;
    }
}

void NotificationClient::onClosed(quint32 id, quint32 /*reason*/)
{
    // Its id may be given to someone else's notification from now on: replacing it would take theirs.
    if (id != 0 && id == m_id) {
        m_id = 0;
    }
}

} // namespace solvane::platform
