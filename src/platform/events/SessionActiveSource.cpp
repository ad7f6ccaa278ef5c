// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/events/SessionActiveSource.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <unistd.h>

namespace solvane::platform {
namespace {
// Follows one login session over D-Bus and emits a signal when its `Active` property turns true.
// The constructor starts a chain of asynchronous calls: the session of this process id, then the
// fallback id, each handing over to the next step through `onFailure`. The first usable path goes
// to watch(), which subscribes to property changes and then reads the current value. The first
// read and the change signals both write `m_active`, and `m_heardChange` decides which one counts.
const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kActive = QStringLiteral("Active");
// A login manager that does not answer in this time is taken to be absent. Nothing waits for it.
constexpr int kCallTimeoutMs = 10'000;
} // namespace

SessionActiveSource::SessionActiveSource(QDBusConnection bus, QString fallbackId, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_fallbackId(std::move(fallbackId))
{
    // Without a connection no lookup begins, so settled() is not emitted either.
    if (!m_bus.isConnected()) {
        return;
    }
    ask(QStringLiteral("GetSessionByPID"), QVariant::fromValue(static_cast<quint32>(::getpid())),
        &SessionActiveSource::lookUpFallback);
}

void SessionActiveSource::ask(const QString& method, const QVariant& argument, void (SessionActiveSource::*onFailure)())
{
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kManagerPath, kManager, method);
    message << argument;
    auto* call = new QDBusPendingCallWatcher(m_bus.asyncCall(message, kCallTimeoutMs), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, onFailure](QDBusPendingCallWatcher* finished) {
        // The watcher is still emitting here, so its deletion is left to the event loop.
        finished->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *finished;
        if (reply.isValid() && !reply.value().path().isEmpty()) {
            watch(reply.value().path());
        } else {
            (this->*onFailure)();
        }
    });
}

void SessionActiveSource::lookUpFallback()
{
    if (m_fallbackId.isEmpty()) {
        finishLookup();
        return;
    }
    ask(QStringLiteral("GetSession"), m_fallbackId, &SessionActiveSource::finishLookup);
}

void SessionActiveSource::finishLookup()
{
    emit settled();
}

void SessionActiveSource::watch(const QString& path)
{
    // Subscribing comes before the Get below, so that no change can slip in between the two. The
    // slot is matched by its signature as text, which must follow the declaration in the header.
    if (!m_bus.connect(kService, path, kProperties, QStringLiteral("PropertiesChanged"), this,
            SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)))) {
        finishLookup();
        return;
    }
    m_path = path;
    // Whether the session is active now, so that a report of `Active` being true while it already
    // was is no event. A change heard before the answer is newer than it.
    QDBusMessage get = QDBusMessage::createMethodCall(kService, path, kProperties, QStringLiteral("Get"));
    get << kSession << kActive;
    auto* call = new QDBusPendingCallWatcher(m_bus.asyncCall(get, kCallTimeoutMs), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &SessionActiveSource::onActiveRead);
    // The lookup ends once the watch stands; settled() does not wait for the answer to the Get.
    finishLookup();
}

void SessionActiveSource::onActiveRead(QDBusPendingCallWatcher* call)
{
    call->deleteLater();
    const QDBusPendingReply<QDBusVariant> reply = *call;
    if (!m_heardChange && reply.isValid() && reply.value().variant().metaType() == QMetaType::fromType<bool>()) {
        m_active = reply.value().variant().toBool();
    }
}

void SessionActiveSource::onPropertiesChanged(
    const QString& interface, const QVariantMap& changed, const QStringList& invalidated)
{
    if (interface != kSession) {
        return;
    }
    const auto value = changed.constFind(kActive);
    if (value != changed.constEnd() && value->metaType() == QMetaType::fromType<bool>()) {
        m_heardChange = true;
        const bool active = value->toBool();
        // An unknown state counts as inactive: unknown to true and false to true emit, true to
        // true does not.
        const bool wasActive = m_active.value_or(false);
        m_active = active;
        if (active && !wasActive) {
            emit sessionBecameActive();
        }
    } else if (invalidated.contains(kActive)) {
        // Invalidated means changed without the new value being sent. The state becomes unknown, a
        // pending first read is ignored, and the next true emits.
        m_heardChange = true;
        m_active.reset();
    }
}

} // namespace solvane::platform
