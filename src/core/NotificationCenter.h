// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace solvane::core {

/// Names of the system events the clock observes, and the centre each is observed on.
namespace notifications {
// On the default centre.
inline constexpr std::string_view kSystemClockDidChange = "SystemClockDidChange";
inline constexpr std::string_view kSystemTimeZoneDidChange = "SystemTimeZoneDidChange";
inline constexpr std::string_view kCalendarDayChanged = "CalendarDayChanged";
inline constexpr std::string_view kApplicationDidBecomeActive = "ApplicationDidBecomeActive";
// On the workspace centre.
inline constexpr std::string_view kWorkspaceDidWake = "WorkspaceDidWake";
inline constexpr std::string_view kWorkspaceSessionDidBecomeActive = "WorkspaceSessionDidBecomeActive";
} // namespace notifications

/// Delivers named notifications to the handlers observing them, on the main thread.
class NotificationCenter {
public:
    using Token = std::uint64_t;
    using Handler = std::function<void()>;

    NotificationCenter() = default;
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;
    NotificationCenter(NotificationCenter&&) = delete;
    NotificationCenter& operator=(NotificationCenter&&) = delete;
    virtual ~NotificationCenter() = default;

    /// Calls `handler` for every notification of that name from now on, until the token is removed.
    /// Tokens are never 0 and never reused.
    virtual Token observe(std::string_view name, Handler handler) = 0;

    /// Stops the handler of `token`; an unknown token is ignored.
    virtual void remove(Token token) = 0;
};

} // namespace solvane::core
