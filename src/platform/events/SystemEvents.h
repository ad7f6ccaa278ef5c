// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/bus/BusProbe.h"
#include "platform/events/ClockSetSource.h"
#include "platform/events/DayChangeSource.h"
#include "platform/events/EventCenter.h"
#include "platform/events/SessionActiveSource.h"
#include "platform/events/WakeSource.h"
#include "platform/events/ZoneFileSource.h"
#include "platform/events/ZoneServiceSource.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

namespace solvane::platform {

/// Where the events come from. Every part left empty is the system's own.
struct SystemEventsEnvironment {
    std::unique_ptr<ClockSetSource::Calls> timerFd;
    /// Holds the system zone's `localtime` and `timezone`.
    std::filesystem::path zoneDirectory = "/etc";
    DayChangeSource::Now now;
    DayChangeSource::CalendarProvider calendar;
    std::unique_ptr<DayChangeSource::Timer> dayTimer;
    /// The login session watched when the login manager does not know this process; nothing
    /// means XDG_SESSION_ID.
    std::optional<QString> fallbackSessionId;
    /// Ends the system bus's time to answer (kSystemBusLimit) when it fires; nothing means Qt's timer.
    std::unique_ptr<DayChangeSource::Timer> systemBusDeadline;
};

/// The six system events the clock observes, posted by name into the two centres: the clock set,
/// the time zone changed, a new calendar day, the machine woke, the session became active again and
/// the application became active. The day timer is armed again after each of the others, since each
/// may move the next day start. A source that the system cannot serve (no system bus, no login
/// manager) stays silent. The application's own activation comes from outside (see
/// applicationBecameActive), so that a process without a GUI links none.
///
/// Nothing here waits on the system bus: its daemon is greeted first without blocking (BusProbe),
/// and only once it answers do the sources that need it connect through QtDBus. One that does not
/// answer within kSystemBusLimit is left alone for good, and those sources stay silent.
class SystemEvents final : public QObject {
    Q_OBJECT

public:
    /// How long the system bus has to answer: nothing waits for it meanwhile.
    static constexpr std::chrono::milliseconds kSystemBusLimit{5'000};

    /// The sources start at once, those on the system bus (DBUS_SYSTEM_BUS_ADDRESS, else the
    /// system's socket) once it answers. Both centres must outlive this object.
    SystemEvents(EventCenter& defaultCenter, EventCenter& workspaceCenter, SystemEventsEnvironment environment = {},
        QObject* parent = nullptr);

    [[nodiscard]] const ClockSetSource& clockSet() const noexcept { return *m_clockSet; }
    [[nodiscard]] const ZoneFileSource& zoneFiles() const noexcept { return *m_zoneFiles; }
    [[nodiscard]] const DayChangeSource& dayChange() const noexcept { return *m_dayChange; }

    /// Whether the system bus has answered or been given up: then the sources below exist.
    [[nodiscard]] bool isSystemBusSettled() const noexcept { return m_zoneService != nullptr; }
    /// Null until the system bus is settled.
    [[nodiscard]] const ZoneServiceSource* zoneService() const noexcept { return m_zoneService; }
    [[nodiscard]] const WakeSource* wake() const noexcept { return m_wake; }
    [[nodiscard]] const SessionActiveSource* session() const noexcept { return m_session; }

    /// Posts that the application became active: for a GUI application's ApplicationActiveSource.
    void applicationBecameActive();

signals:
    /// The system bus answered, or was given up: isSystemBusSettled() turned true.
    void systemBusSettled();

private:
    void startBusSources(const QDBusConnection& bus);

    EventCenter& m_defaultCenter;
    EventCenter& m_workspaceCenter;
    QString m_fallbackSessionId;
    std::unique_ptr<DayChangeSource::Timer> m_busDeadline;
    // Children of this object.
    ClockSetSource* m_clockSet;
    ZoneFileSource* m_zoneFiles;
    DayChangeSource* m_dayChange;
    BusProbe* m_busProbe = nullptr;
    ZoneServiceSource* m_zoneService = nullptr;
    WakeSource* m_wake = nullptr;
    SessionActiveSource* m_session = nullptr;
};

} // namespace solvane::platform
