// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/MomentAnnouncer.h"
#include "platform/notifications/NotificationClient.h"
#include "platform/notifications/ToldMoments.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>
#include <string>

namespace solvane::app {

/// The clock's moments as desktop notifications: each told once, in the user's language, through
/// the notification server on the session bus, and remembered in the state folder at once, before
/// the server answers. Whatever fails is said once on standard error (`report`) and nothing waits.
class MomentAnnouncements final : public QObject, public core::MomentAnnouncer {
    Q_OBJECT

public:
    struct Options {
        /// The state folder (platform::ToldMoments::stateFolder); empty: remembered for this run only.
        std::string stateFolder;
        /// Told of each failure, once: one line, without the "solvane: " that standard error
        /// gets; standard error by default.
        std::function<void(const QString&)> report;
    };

    MomentAnnouncements(const QDBusConnection& bus, Options options, QObject* parent = nullptr);

    [[nodiscard]] bool told(const core::Moment& moment) const override;
    void announce(const core::Moment& moment, core::Instant now) override;

    [[nodiscard]] platform::NotificationClient& client() noexcept { return m_client; }

signals:
    /// The user took the default action of our notification: open the popover.
    void openRequested(const QString& activationToken);

private:
    std::function<void(const QString&)> m_report;
    platform::ToldMoments m_told;
    platform::NotificationClient m_client;
    bool m_reportedDistrust = false;
    bool m_reportedWrite = false;
};

} // namespace solvane::app
