#pragma once

#include "platform/events/ApplicationActiveSource.h"
#include "platform/events/ClockSetSource.h"
#include "platform/events/DayChangeSource.h"
#include "platform/events/EventCenter.h"
#include "platform/events/SessionActiveSource.h"
#include "platform/events/WakeSource.h"
#include "platform/events/ZoneFileSource.h"
#include "platform/events/ZoneServiceSource.h"

#include <QObject>
#include <QString>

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
};

/// The six system events the clock observes, posted by name into the two centres: the clock set,
/// the time zone changed, a new calendar day, the machine woke, the session became active again and
/// the application became active. The day timer is armed again after each of the others, since each
/// may move the next day start. A source that the system cannot serve (no system bus, no login
/// manager, no GUI application) stays silent; nothing here waits on the bus.
class SystemEvents final : public QObject {
    Q_OBJECT

public:
    /// The sources start at once, on the system bus as QtDBus finds it (DBUS_SYSTEM_BUS_ADDRESS
    /// first). Both centres must outlive this object.
    SystemEvents(EventCenter& defaultCenter, EventCenter& workspaceCenter, SystemEventsEnvironment environment = {},
        QObject* parent = nullptr);

    [[nodiscard]] const ClockSetSource& clockSet() const noexcept { return *m_clockSet; }
    [[nodiscard]] const ZoneFileSource& zoneFiles() const noexcept { return *m_zoneFiles; }
    [[nodiscard]] const ZoneServiceSource& zoneService() const noexcept { return *m_zoneService; }
    [[nodiscard]] const DayChangeSource& dayChange() const noexcept { return *m_dayChange; }
    [[nodiscard]] const WakeSource& wake() const noexcept { return *m_wake; }
    [[nodiscard]] const SessionActiveSource& session() const noexcept { return *m_session; }
    [[nodiscard]] const ApplicationActiveSource& application() const noexcept { return *m_application; }

private:
    // Children of this object.
    ClockSetSource* m_clockSet;
    ZoneFileSource* m_zoneFiles;
    ZoneServiceSource* m_zoneService;
    DayChangeSource* m_dayChange;
    WakeSource* m_wake;
    SessionActiveSource* m_session;
    ApplicationActiveSource* m_application;
};

} // namespace solvane::platform
