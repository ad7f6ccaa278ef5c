// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class QDBusPendingCallWatcher;

namespace solvane::platform {

/// Notices when this process's login session becomes the active one again (after a switch of user,
/// or on unlock where the desktop switches sessions): its `Active` property turning true.
///
/// The session is looked up without blocking: the login manager's session of this process id, else
/// the session named by `fallbackId` (XDG_SESSION_ID), else none, and the source stays silent. It
/// is silent without the bus or the service as well.
class SessionActiveSource final : public QObject {
    Q_OBJECT

public:
    SessionActiveSource(QDBusConnection bus, QString fallbackId, QObject* parent = nullptr);

signals:
    void sessionBecameActive();
    /// The lookup has ended, with a session watched or none.
    void settled();

private slots:
    void onPropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

private:
    void ask(const QString& method, const QVariant& argument, void (SessionActiveSource::*onFailure)());
    void lookUpFallback();
    void finishLookup();
    void watch(const QString& path);
    void onActiveRead(QDBusPendingCallWatcher* call);

    QDBusConnection m_bus;
    QString m_fallbackId;
    QString m_path;
    /// Nothing while unknown.
    std::optional<bool> m_active;
    /// Whether a change has been heard since watching began: then a late first read is stale.
    bool m_heardChange = false;
};

} // namespace solvane::platform
