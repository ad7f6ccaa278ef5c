// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/events/SystemEvents.h"

#include "core/NotificationCenter.h"
#include "platform/zone/UserTimeZone.h"

#include <QDBusConnection>
#include <QProcessEnvironment>

namespace solvane::platform {
namespace {
namespace names = core::notifications;

/// Each of these can move the next day start, so the day timer is armed afresh before the
/// observers hear of it.
auto postingMovedDay(DayChangeSource* day, EventCenter& center, std::string_view name)
{
    // The lambda keeps the view and not a copy of the text, so `name` must refer to characters
    // that outlive the connection.
    return [day, &center, name] {
        day->rearm();
        center.post(name);
    };
}
} // namespace

// A fallback id that is present but empty stays empty, which makes SessionActiveSource skip its
// second lookup; only an absent one is replaced by XDG_SESSION_ID. The other parts are each tested
// and then moved out of `environment`, so it must not be read again in the body.
SystemEvents::SystemEvents(
    EventCenter& defaultCenter, EventCenter& workspaceCenter, SystemEventsEnvironment environment, QObject* parent)
    : QObject(parent),
      m_defaultCenter(defaultCenter),
      m_workspaceCenter(workspaceCenter),
      m_fallbackSessionId(environment.fallbackSessionId.value_or(qEnvironmentVariable("XDG_SESSION_ID"))),
      m_busDeadline(
          environment.systemBusDeadline ? std::move(environment.systemBusDeadline) : DayChangeSource::qtTimer()),
      m_clockSet(new ClockSetSource(
          environment.timerFd ? std::move(environment.timerFd) : ClockSetSource::systemCalls(), this)),
      m_zoneFiles(new ZoneFileSource(environment.zoneDirectory, this)),
      m_dayChange(new DayChangeSource(environment.now ? std::move(environment.now) : core::systemNow,
          environment.calendar ? std::move(environment.calendar) : userCalendar,
          environment.dayTimer ? std::move(environment.dayTimer) : DayChangeSource::qtTimer(), this))
{
    connect(m_clockSet, &ClockSetSource::clockWasSet, this,
        postingMovedDay(m_dayChange, defaultCenter, names::kSystemClockDidChange));
    connect(m_zoneFiles, &ZoneFileSource::zoneFilesChanged, this,
        postingMovedDay(m_dayChange, defaultCenter, names::kSystemTimeZoneDidChange));
    // No rearm is needed here: DayChangeSource has already armed its timer for the following day
    // before it emits `dayChanged`.
    connect(m_dayChange, &DayChangeSource::dayChanged, this,
        [&defaultCenter] { defaultCenter.post(names::kCalendarDayChanged); });

    m_busProbe = new BusProbe(busAddress(QDBusConnection::SystemBus, QProcessEnvironment::systemEnvironment()), this);
    connect(m_busProbe, &BusProbe::finished, this, [this](BusAnswer answer) {
        // The deadline is cancelled first, so that it cannot fire for a probe that has finished.
        // The probe is deleted later because this runs inside its own signal, and the cleared
        // pointer turns a late deadline into a no-op.
        m_busDeadline->cancel();
        m_busProbe->deleteLater();
        m_busProbe = nullptr;
        startBusSources(busAfter(answer, QDBusConnection::SystemBus));
    });
    m_busDeadline->arm(kSystemBusLimit, [this] {
        if (m_busProbe != nullptr) {
            m_busProbe->giveUp();
        }
    });
}

void SystemEvents::applicationBecameActive()
{
    m_defaultCenter.post(names::kApplicationDidBecomeActive);
}

// Creates the three sources even when `bus` is not connected; WakeSource and SessionActiveSource
// then stay silent. `isSystemBusSettled()` tests `m_zoneService`, so it turns true with the first
// assignment, before the signals are wired.
void SystemEvents::startBusSources(const QDBusConnection& bus)
{
    m_zoneService = new ZoneServiceSource(bus, this);
    m_wake = new WakeSource(bus, this);
    m_session = new SessionActiveSource(bus, m_fallbackSessionId, this);
    connect(m_zoneService, &ZoneServiceSource::zoneChanged, this,
        postingMovedDay(m_dayChange, m_defaultCenter, names::kSystemTimeZoneDidChange));
    // Wake and session events go to the workspace centre, while a zone change reported over the
    // bus goes to the default centre under the same name as one seen in the zone files.
    connect(
        m_wake, &WakeSource::didWake, this, postingMovedDay(m_dayChange, m_workspaceCenter, names::kWorkspaceDidWake));
    connect(m_session, &SessionActiveSource::sessionBecameActive, this,
        postingMovedDay(m_dayChange, m_workspaceCenter, names::kWorkspaceSessionDidBecomeActive));
    // Emitted last, so a listener finds all three accessors non-null and their signals connected.
    // The session lookup may still be running at this point.
    emit systemBusSettled();
}

} // namespace solvane::platform
