// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/LoginItemService.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace solvane::platform {

/// How to reach the desktop's Background portal, and what to ask of it.
struct BackgroundPortalSetup {
    /// The session bus, where the portal is `org.freedesktop.portal.Desktop`; connected at the
    /// first request, not before: the application starts without waiting on a bus.
    std::function<QDBusConnection()> bus = [] { return QDBusConnection::sessionBus(); };
    /// The command the desktop runs at login, inside the sandbox: the program's name there.
    std::vector<std::string> commandLine{"solvane"};
    /// Remembers the last answer granted: the portal answers requests but tells no state.
    /// `$XDG_STATE_HOME/solvane/launch-at-login` in forThisUser().
    std::filesystem::path stateFile;

    [[nodiscard]] static BackgroundPortalSetup forThisUser();
};

/// Launch at login inside a sandbox (Flatpak), where the user's autostart folder is out of reach:
/// the desktop's Background portal (`org.freedesktop.portal.Background.RequestBackground` with
/// `autostart` and the command line) writes the entry on the host, after asking the user if it
/// wants to. The call returns a request object whose `Response` signal carries the answer:
/// 0 with `autostart` true is granted, anything else a refusal, reported through the settled
/// handler as a sentence for the user.
///
/// While a request waits, status() says what was asked; once answered, what was granted, which is
/// kept in the state file for the next start (the portal has no question for it). A portal that
/// is not there, or answers the call with an error, settles at once as a refusal. No call blocks.
class BackgroundPortalLoginItems final : public QObject, public core::LoginItemService {
    Q_OBJECT

public:
    explicit BackgroundPortalLoginItems(BackgroundPortalSetup setup, QObject* parent = nullptr);
    ~BackgroundPortalLoginItems() override;
    BackgroundPortalLoginItems(const BackgroundPortalLoginItems&) = delete;
    BackgroundPortalLoginItems& operator=(const BackgroundPortalLoginItems&) = delete;
    BackgroundPortalLoginItems(BackgroundPortalLoginItems&&) = delete;
    BackgroundPortalLoginItems& operator=(BackgroundPortalLoginItems&&) = delete;

    [[nodiscard]] core::LoginItemStatus status() const override;
    /// Sends the request; its answer comes through the settled handler. Nothing on sending.
    std::optional<core::LoginItemFailure> registerItem() override;
    std::optional<core::LoginItemFailure> unregisterItem() override;
    /// The entry lives on the host, which nothing inside the sandbox can open: does nothing.
    /// status() is never requiresApproval, so the settings screen offers no button for it.
    void openSystemSettings() override { }
    [[nodiscard]] core::LoginSettingsPlace settingsPlace() const override
    {
        return core::LoginSettingsPlace::startupApplications;
    }
    void setSettledHandler(const SettledHandler& handler) override { m_settled = handler; }

private Q_SLOTS:
    void onResponse(uint response, const QVariantMap& results);

private:
    void request(bool autostart);
    void listen(const QString& path);
    void stopListening();
    void settle(bool enabled, const std::optional<core::LoginItemFailure>& error);
    void remember(bool enabled);

    QDBusConnection& bus();

    BackgroundPortalSetup m_setup;
    std::optional<QDBusConnection> m_bus;
    SettledHandler m_settled;
    bool m_enabled = false;
    /// The state asked for, while a request waits for its answer.
    std::optional<bool> m_pending;
    quint64 m_requests = 0;
    QString m_requestPath;
};

} // namespace solvane::platform
