// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/DayClock.h"
#include "platform/events/EventCenter.h"
#include "platform/events/SystemEvents.h"
#include "platform/login/AutostartLoginItems.h"
#include "platform/scheduling/QtScheduler.h"
#include "platform/settings/SettingsPreferenceStore.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace solvane::platform {

/// Everything the day clock needs, on this system: timers on the Qt event loop, the six system
/// events, the settings file and the XDG Autostart entry. Create it on the main thread, with a
/// Qt application object alive, and keep it for longer than the clock.
class SystemServices {
public:
    using CalendarProvider = std::function<std::unique_ptr<core::Calendar>()>;

    /// `program` is what the login item starts: normally this executable.
    explicit SystemServices(CalendarProvider calendar, std::filesystem::path program);
    SystemServices(const SystemServices&) = delete;
    SystemServices& operator=(const SystemServices&) = delete;
    SystemServices(SystemServices&&) = delete;
    SystemServices& operator=(SystemServices&&) = delete;
    ~SystemServices() = default;

    [[nodiscard]] core::DayClock::Services clockServices();
    /// The system's events, to which a GUI application adds its own activation.
    [[nodiscard]] SystemEvents& events() { return m_events; }
    /// The settings file the clock's preference lives in.
    [[nodiscard]] SettingsPreferenceStore& preferences() { return m_preferences; }

private:
    CalendarProvider m_calendar;
    QtScheduler m_scheduler;
    EventCenter m_defaultCenter;
    EventCenter m_workspaceCenter;
    SettingsPreferenceStore m_preferences;
    AutostartLoginItems m_loginItems;
    SystemEvents m_events;
};

/// Ends the Qt event loop (QCoreApplication::exit(0)) on SIGINT, SIGTERM or SIGHUP, so that the
/// code after it can stop the clock and leave cleanly. The signal handler only writes a byte to a
/// socket; the loop reads it. One instance at a time.
class QuitOnTerminationSignals {
public:
    QuitOnTerminationSignals();
    QuitOnTerminationSignals(const QuitOnTerminationSignals&) = delete;
    QuitOnTerminationSignals& operator=(const QuitOnTerminationSignals&) = delete;
    QuitOnTerminationSignals(QuitOnTerminationSignals&&) = delete;
    QuitOnTerminationSignals& operator=(QuitOnTerminationSignals&&) = delete;
    ~QuitOnTerminationSignals();

private:
    struct Private;
    std::unique_ptr<Private> m_private;
};

} // namespace solvane::platform
