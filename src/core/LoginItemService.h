// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace solvane::core {

/// Whether the application starts when the user logs in. The values are the service's own.
enum class LoginItemStatus {
    notRegistered = 0, ///< not registered
    enabled = 1, ///< registered and allowed: starts at login
    requiresApproval = 2, ///< registered, but the user has to allow it in the desktop's settings
    notFound = 3, ///< the service cannot find an item that starts this application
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
    autostartFolder, ///< the folder the login items are kept in, in the file manager
};

/// Why a change of the login item failed: what could not be done, and the system's reason, so that
/// the popover can say both in the user's language and still show the system's own words.
struct LoginItemFailure {
    /// What could not be done. Each names one sentence of the popover's; the last three are the
    /// service's own refusals, whole sentences without a system error.
    enum class Kind : std::uint8_t {
        unspecified, ///< the service says no more than systemText
        folderNotWritten, ///< the folder the items are kept in (or a parent) could not be made
        entryNotWritten, ///< the item's file could not be written
        linkTargetNotWritten, ///< the file that the item's file links to could not be written
        entryNotRemoved, ///< the item's file could not be removed
        copyNotKept, ///< the copy of the user's own item, made before it is rewritten
        programNotStartable, ///< the program to start at login is missing or not executable
        programUnknown, ///< where the program is, is not known
        programPathUnfit, ///< its path or an argument cannot stand in an item
        copyNamesTaken, ///< every name for a copy of the user's item is taken
    };

    Kind kind = Kind::unspecified;
    /// The system's error number (an errno value); 0 where there is none.
    int error = 0;
    /// The system's own description of `error`, as the system words it, or the service's own
    /// description where there is no error number; may be empty.
    std::string systemText;

    friend bool operator==(const LoginItemFailure&, const LoginItemFailure&) = default;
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

    /// Nothing on success; otherwise what failed and why.
    virtual std::optional<LoginItemFailure> registerItem() = 0;
    virtual std::optional<LoginItemFailure> unregisterItem() = 0;

    /// Opens the desktop's settings for the applications started at login.
    virtual void openSystemSettings() = 0;

    /// What openSystemSettings() would open now. Has no failure case.
    [[nodiscard]] virtual LoginSettingsPlace settingsPlace() const = 0;

    /// For a service whose answer comes after registerItem() or unregisterItem() has returned
    /// (the desktop may ask the user first): `handler` is called on the thread that asked, once
    /// a request has settled, with its refusal or nothing when it was done; status() then says
    /// the outcome. A service that answers within the call never calls it.
    using SettledHandler = std::function<void(const std::optional<LoginItemFailure>& failure)>;
    virtual void setSettledHandler(const SettledHandler& handler) { static_cast<void>(handler); }
};

} // namespace solvane::core
