// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace solvane::platform {

/// The desktop's notification server (org.freedesktop.Notifications on the session bus), as one
/// application uses it: each notification replaces the one before it, and its default action,
/// where the server offers actions, comes back as `activated`.
///
/// Nothing here waits for the server. Every call is asynchronous with kCallTimeout: without a
/// server, with one that fails or one that never answers, the event loop runs on, the failure is
/// reported once (`report`) until a notification gets through again, and the next show() tries
/// again. A server that appears later (a desktop started after us) is asked afresh for what it
/// can do and used from then on.
class NotificationClient final : public QObject {
    Q_OBJECT

public:
    static constexpr auto kService = "org.freedesktop.Notifications";
    static constexpr auto kPath = "/org/freedesktop/Notifications";
    static constexpr auto kInterface = "org.freedesktop.Notifications";
    /// How long a call may go unanswered, in milliseconds, before it counts as failed. Short
    /// against QtDBus's 25 s, so that a hung server is reported while the moment is still news.
    static constexpr int kCallTimeout = 5'000;

    struct Options {
        QString appName;
        /// An icon name of the icon theme.
        QString icon;
        /// The desktop file's name without ".desktop" (the "desktop-entry" hint).
        QString desktopEntry;
        /// What the default action is called, where a server shows actions as buttons.
        QString actionLabel;
        /// Told of a failure, once until a notification gets through again: one line of English.
        std::function<void(const QString&)> report;
    };

    NotificationClient(const QDBusConnection& bus, Options options, QObject* parent = nullptr);

    /// Shows a notification with `summary` and `body` (plain text), replacing ours that the server
    /// still shows. Returns at once.
    void show(const QString& summary, const QString& body);

    /// The id the server gave our last notification; 0 before one, after it closed, and after the
    /// server changed.
    [[nodiscard]] quint32 currentId() const noexcept { return m_id; }

signals:
    /// The user took our notification's default action; `activationToken` is the server's
    /// XDG activation token for the window we open, empty where it gave none.
    void activated(const QString& activationToken);

private slots:
    void onActionInvoked(quint32 id, const QString& action);
    void onActivationToken(quint32 id, const QString& token);
    void onClosed(quint32 id, quint32 reason);

private:
    void notify(const QString& summary, const QString& body);
    void fail(const QString& reason);

    QDBusConnection m_bus;
    Options m_options;
    QDBusServiceWatcher m_watcher;
    quint32 m_id = 0;
    /// Whether the current server lists "actions" among its capabilities; asked once a server.
    bool m_actions = false;
    bool m_capabilitiesKnown = false;
    /// Bumped when the server changes: answers from an earlier one are dropped.
    quint64 m_generation = 0;
    bool m_reported = false;
    QString m_activationToken;
};

} // namespace solvane::platform
