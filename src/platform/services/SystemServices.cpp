// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/services/SystemServices.h"

#include "platform/locale/LocaleWeek.h"

namespace solvane::platform {

namespace {
// Pairs the system clock with the given calendar, which is only read here and stays usable by the
// caller.
SystemEventsEnvironment eventsEnvironment(const SystemServices::CalendarProvider& calendar)
{
    SystemEventsEnvironment environment;
    environment.now = core::systemNow;
    // The next day starts where the clock's own calendar says it does.
    environment.calendar = calendar;
    return environment;
}
} // namespace

// Members are initialised in the order the class declares them: the calendar and both centres
// exist before the events that are built from them. The environment reads `m_calendar`, as the
// parameter has been moved from by then.
SystemServices::SystemServices(CalendarProvider calendar, std::filesystem::path program)
    : m_calendar(std::move(calendar)),
      m_preferences(SettingsPreferenceStore::defaultFilePath()),
      m_loginItems(loginItemsForSession(
          kFlatpakInfoPath, AutostartSetup::forThisUser(std::move(program)), BackgroundPortalSetup::forThisUser())),
      m_events(m_defaultCenter, m_workspaceCenter, eventsEnvironment(m_calendar))
{
}

core::DayClock::Services SystemServices::clockServices()
{
    // The scheduler holds a QObject and cannot be copied, so the result refers to the one in this
    // object. The login item service is dereferenced unchecked and must not be null.
    return {
        .now = core::systemNow,
        .currentCalendar = m_calendar,
        .scheduler = m_scheduler,
        .defaultCenter = m_defaultCenter,
        .workspaceCenter = m_workspaceCenter,
        .preferences = m_preferences,
        .loginItems = *m_loginItems,
        .firstWeekday = localeFirstWeekday,
    };
}

} // namespace solvane::platform
