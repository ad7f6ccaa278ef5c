// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <optional>
#include <string>

namespace solvane::core {

/// Whether the application starts when the user logs in. The values are the service's own.
enum class LoginItemStatus {
    notRegistered = 0,    ///< not registered
    enabled = 1,          ///< registered and allowed: starts at login
    requiresApproval = 2, ///< registered, but the user has to allow it in the desktop's settings
    notFound = 3,         ///< the service cannot find an item that starts this application
};

/// Registered in a way that starts the application at login, allowed or still waiting for the
/// user's approval: what the settings' switch shows.
[[nodiscard]] constexpr bool launchesAtLogin(LoginItemStatus status) noexcept
{
    return status == LoginItemStatus::enabled || status == LoginItemStatus::requiresApproval;
}

/// What openSystemSettings() opens, for the control that leads there to name it.
enum class LoginSettingsPlace {
    startupApplications, ///< the desktop's settings for the applications started at login
    autostartFolder,     ///< the folder the login items are kept in, in the file manager
};

/// The system's service for items started at login, for this application itself.
class LoginItemService {
public:
    LoginItemService() = default;
    LoginItemService(const LoginItemService&) = delete;
    LoginItemService& operator=(const LoginItemService&) = delete;
    LoginItemService(LoginItemService&&) = delete;
    LoginItemService& operator=(LoginItemService&&) = delete;
    virtual ~LoginItemService() = default;

    /// The registration as it is now. Has no failure case.
    [[nodiscard]] virtual LoginItemStatus status() const = 0;

    /// Nothing on success; otherwise the system's own description of why it failed.
    virtual std::optional<std::string> registerItem() = 0;
    virtual std::optional<std::string> unregisterItem() = 0;

    /// Opens the desktop's settings for the applications started at login.
    virtual void openSystemSettings() = 0;

    /// What openSystemSettings() would open now. Has no failure case.
    [[nodiscard]] virtual LoginSettingsPlace settingsPlace() const = 0;

    /// For a service whose answer comes after registerItem() or unregisterItem() has returned
    /// (the desktop may ask the user first): `handler` is called on the thread that asked, once
    /// a request has settled, with the description of a refusal or nothing when it was done;
    /// status() then says the outcome. A service that answers within the call never calls it.
    using SettledHandler = std::function<void(const std::optional<std::string>& error)>;
    virtual void setSettledHandler(const SettledHandler& handler) { static_cast<void>(handler); }
};

} // namespace solvane::core
