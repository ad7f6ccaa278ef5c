// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <sys/types.h>

class QDBusMessage;

namespace solvane::platform {

/// The running instance's `org.freedesktop.Application` on the session bus: what another launch,
/// or a launcher that starts applications over D-Bus, calls to open it.
///
/// `Activate` and `Open` are answered only for callers of the user `owner`, as the bus daemon names
/// them; others get AccessDenied and nothing happens. The application has no actions:
/// `ActivateAction` fails with InvalidArgs.
class FreedesktopApplication final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    explicit FreedesktopApplication(uid_t owner, QObject* parent = nullptr);

    /// The platform data that a launch sends: its activation token and startup id, where it has them.
    [[nodiscard]] static QVariantMap platformDataOf(const QString& activationToken, const QString& startupId);

signals:
    /// An allowed caller asked to open the application; `token` is the activation token, else the
    /// startup id, else empty.
    void activated(const QString& token);

public slots:
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData);
    /// The application opens no files: the same as Activate.
    Q_SCRIPTABLE void Open(const QStringList& uris, const QVariantMap& platformData);
    Q_SCRIPTABLE void ActivateAction(
        const QString& name, const QVariantList& parameter, const QVariantMap& platformData);

private:
    /// Answers the call being handled once the bus daemon has said who made it.
    void activateIfAllowed(const QVariantMap& platformData);
    void answer(
        const QDBusConnection& bus, const QDBusMessage& call, const QDBusMessage& userReply, const QString& token);

    uid_t m_owner;
};

} // namespace solvane::platform
