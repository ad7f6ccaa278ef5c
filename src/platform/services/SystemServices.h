// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/DayClock.h"
#include "platform/events/EventCenter.h"
#include "platform/events/SystemEvents.h"
#include "platform/login/LoginItemsForSession.h"
#include "platform/scheduling/QtScheduler.h"
#include "platform/settings/SettingsPreferenceStore.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace solvane::platform {

/// Everything the day clock needs, on this system: timers on the Qt event loop, the six system
/// events, the settings file and the login item (the XDG Autostart entry, or inside a Flatpak
/// sandbox the desktop's Background portal). Create it on the main thread, with a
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
    std::unique_ptr<core::LoginItemService> m_loginItems;
    SystemEvents m_events;
};

} // namespace solvane::platform
