// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "cli/WatchCommand.h"

#include "core/DayClock.h"
#include "platform/services/QuitOnTerminationSignals.h"
#include "platform/services/SystemServices.h"
#include "platform/zone/UserTimeZone.h"
#include "platform/zone/ZoneCalendar.h"

#include <QCoreApplication>

#include <memory>

namespace solvane::cli {

WatchLines::WatchLines(const core::DayClock& clock, bool followsSpan, Form form, std::function<std::string()> zone,
    std::function<core::Instant()> instant, std::function<void(const std::string&)> print,
    core::NotificationCenter& defaultCenter, core::NotificationCenter& workspaceCenter)
    : m_form(std::move(form)), m_zone(std::move(zone)), m_instant(std::move(instant)), m_print(std::move(print))
{
    // The clock observed them first, and refreshes in a later turn: the flag is set by then.
    using namespace core::notifications;
    for (const auto& [center, name] : {std::pair{&defaultCenter, kSystemClockDidChange},
             std::pair{&defaultCenter, kSystemTimeZoneDidChange}, std::pair{&workspaceCenter, kWorkspaceDidWake},
             std::pair{&workspaceCenter, kWorkspaceSessionDidBecomeActive}}) {
        m_observers.emplace_back(center, center->observe(name, [this] { m_eventPending = true; }));
    }
    // With a span, its snapshot is the one each refresh assigns first, and the one that counts.
    m_subscription = followsSpan
        ? clock.spanSnapshot().subscribe([this](const std::optional<core::SpanSnapshot>& snapshot) {
              if (!snapshot) {
                  return;
              }
              tell({snapshot->start(), snapshot->end(), snapshot->countsTo(), snapshot->percentage(),
                       snapshot->remainingMinutes(), snapshot->state(), m_zone()},
                  [&] {
                      return statusLine(m_form.form, m_form.format, *snapshot, m_instant(), m_zone(), m_form.program,
                          m_form.translator);
                  });
          })
        : clock.snapshot().subscribe([this](const core::DaySnapshot& snapshot) {
              tell({snapshot.start(), snapshot.end(), snapshot.end(), snapshot.percentage(),
                       snapshot.remainingMinutes(), core::SpanSnapshot::State::during, m_zone()},
                  [&] {
                      return statusLine(
                          m_form.format, snapshot, m_instant(), m_zone(), m_form.program, m_form.translator);
                  });
          });
}

WatchLines::~WatchLines()
{
    for (const auto& [center, token] : m_observers) {
        center->remove(token);
    }
}

void WatchLines::tell(Told told, const std::function<std::string()>& line)
{
    if (m_last == told && !m_eventPending) {
        return;
    }
    m_eventPending = false;
    m_last = std::move(told);
    m_print(line());
}

int watchStatus(StatusFormat format, const std::optional<platform::TimeZone>& zone,
    const std::optional<core::Span>& span, LineForm form, const std::string& program,
    const l10n::Translator& translator, std::ostream& out, std::ostream& err)
{
    // The command line runs before any Qt application object exists; the watch needs an event loop.
    static int argc = 1;
    static char name[] = "solvane";
    static char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> application;
    if (QCoreApplication::instance() == nullptr) {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }

    // The line names the zone and the instant each snapshot was made for.
    auto zoneName = std::make_shared<std::string>();
    const platform::SystemServices::CalendarProvider calendar = [zone, zoneName]() {
        platform::TimeZone used = zone ? *zone : platform::currentTimeZone(platform::ZoneSources::ofThisProcess());
        *zoneName = used.name();
        return std::make_unique<platform::ZoneCalendar>(std::move(used));
    };
    // The login item, which the watch never changes, would start the program the user runs.
    platform::SystemServices services(
        calendar, program.empty() ? QCoreApplication::applicationFilePath().toStdString() : program);
    auto clockServices = services.clockServices();
    auto lastNow = std::make_shared<core::Instant>(0.0);
    clockServices.now = [lastNow] { return *lastNow = core::systemNow(); };
    clockServices.span = span;

    const platform::QuitOnTerminationSignals quitOnSignals;
    core::DayClock clock(clockServices);
    int status = 0;
    const auto print = [&](const std::string& line) {
        out << line << '\n';
        out.flush();
        if (!out && status == 0) {
            err << "solvane: write error\n";
            status = 1;
            QCoreApplication::exit(1);
        }
    };
    const WatchLines lines(
        clock, span.has_value(), {format, form, program, translator}, [zoneName] { return *zoneName; },
        [lastNow] { return *lastNow; }, print, clockServices.defaultCenter, clockServices.workspaceCenter);
    // The first line went out before the event loop runs, and an exit asked for then would be
    // lost: the loop starts only while every line so far was written.
    if (status == 0) {
        QCoreApplication::exec();
    }
    clock.stop();
    return status;
}

} // namespace solvane::cli
