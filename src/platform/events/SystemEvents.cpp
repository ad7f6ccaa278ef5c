#include "platform/events/SystemEvents.h"

#include "core/NotificationCenter.h"
#include "platform/zone/UserTimeZone.h"

#include <QDBusConnection>

namespace solvane::platform {
namespace {
namespace names = core::notifications;
} // namespace

SystemEvents::SystemEvents(
    EventCenter& defaultCenter, EventCenter& workspaceCenter, SystemEventsEnvironment environment, QObject* parent)
    : QObject(parent),
      m_clockSet(new ClockSetSource(
          environment.timerFd ? std::move(environment.timerFd) : ClockSetSource::systemCalls(), this)),
      m_zoneFiles(new ZoneFileSource(environment.zoneDirectory, this)),
      m_zoneService(new ZoneServiceSource(QDBusConnection::systemBus(), this)),
      m_dayChange(new DayChangeSource(environment.now ? std::move(environment.now) : core::systemNow,
          environment.calendar ? std::move(environment.calendar) : userCalendar,
          environment.dayTimer ? std::move(environment.dayTimer) : DayChangeSource::qtTimer(), this)),
      m_wake(new WakeSource(QDBusConnection::systemBus(), this)),
      m_session(new SessionActiveSource(QDBusConnection::systemBus(),
          environment.fallbackSessionId.value_or(qEnvironmentVariable("XDG_SESSION_ID")), this)),
      m_application(new ApplicationActiveSource(this))
{
    // Each of these can move the next day start, so the day timer is armed afresh before the
    // observers hear of it.
    const auto postMovingDay = [this](EventCenter& center, std::string_view name) {
        return [this, &center, name] {
            m_dayChange->rearm();
            center.post(name);
        };
    };
    connect(m_clockSet, &ClockSetSource::clockWasSet, this, postMovingDay(defaultCenter, names::kSystemClockDidChange));
    connect(m_zoneFiles, &ZoneFileSource::zoneFilesChanged, this,
        postMovingDay(defaultCenter, names::kSystemTimeZoneDidChange));
    connect(m_zoneService, &ZoneServiceSource::zoneChanged, this,
        postMovingDay(defaultCenter, names::kSystemTimeZoneDidChange));
    connect(m_wake, &WakeSource::didWake, this, postMovingDay(workspaceCenter, names::kWorkspaceDidWake));
    connect(m_session, &SessionActiveSource::sessionBecameActive, this,
        postMovingDay(workspaceCenter, names::kWorkspaceSessionDidBecomeActive));

    connect(m_dayChange, &DayChangeSource::dayChanged, this,
        [&defaultCenter] { defaultCenter.post(names::kCalendarDayChanged); });
    connect(m_application, &ApplicationActiveSource::applicationBecameActive, this,
        [&defaultCenter] { defaultCenter.post(names::kApplicationDidBecomeActive); });
}

} // namespace solvane::platform
