// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "app/MomentAnnouncements.h"

#include "core/Identity.h"
#include "l10n/NotificationTexts.h"
#include "l10n/qt/QtTranslator.h"

#include <QCoreApplication>

#include <cstdio>

namespace solvane::app {
namespace {

// Turns a clock moment into a desktop notification and keeps a record of the moments already
// announced. The caller asks told() first, since announce() itself does not look the moment up.
// announce() records the moment's id, then builds the texts and hands them to the notification
// client. Failures from the record and the client both end in one report function.
void toStandardError(const QString& line)
{
    std::fprintf(stderr, "solvane: %s\n", qUtf8Printable(line));
}

} // namespace

// The client's callback uses m_report through `this`, so m_report must stay declared before
// m_client: built earlier, destroyed later.
MomentAnnouncements::MomentAnnouncements(const QDBusConnection& bus, Options options, QObject* parent)
    : QObject(parent),
      m_report(options.report ? std::move(options.report) : toStandardError),
      m_told(std::move(options.stateFolder)),
      m_client(bus,
          platform::NotificationClient::Options{
              .appName = QStringLiteral("Solvane"),
              .icon = QString::fromLatin1(core::kApplicationId),
              .desktopEntry = QString::fromLatin1(core::kApplicationId),
              //: The default action of a notification, where the desktop shows it as a button.
              .actionLabel = QCoreApplication::translate("solvane::app::MomentAnnouncements", "Open Solvane"),
              .report =
                  [this](const QString& reason) {
                      m_report(QStringLiteral("the desktop's notifications cannot be shown (%1); trying again at "
                                              "the next moment")
                                   .arg(reason));
                  },
          },
          this)
{
    connect(&m_client, &platform::NotificationClient::activated, this, &MomentAnnouncements::openRequested);
}

bool MomentAnnouncements::told(const core::Moment& moment) const
{
    return m_told.contains(moment.id());
}

void MomentAnnouncements::announce(const core::Moment& moment, core::Instant now)
{
    // The exchange runs only when there is something to report, so the flag stays false until the
    // first message.
    if (const auto& distrusted = m_told.distrusted(); distrusted && !std::exchange(m_reportedDistrust, true)) {
        m_report(QStringLiteral("%1; it is replaced").arg(QString::fromStdString(*distrusted)));
    }
    // add() runs at every announcement; the flag limits only the message. A failed write does not
    // stop the notification.
    if (const auto error = m_told.add(moment.id(), moment.at, now); error && !std::exchange(m_reportedWrite, true)) {
        m_report(QStringLiteral("the notified moments cannot be kept: %1").arg(QString::fromStdString(*error)));
    }
    const l10n::QtTranslator translator;
    m_client.show(QString::fromStdString(l10n::momentSummary(translator, moment)),
        QString::fromStdString(l10n::momentBody(translator, moment, now)));
}

} // namespace solvane::app
