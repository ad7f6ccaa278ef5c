// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/login/LoginItemsForSession.h"

#include <system_error>

namespace solvane::platform {

// Picks the login service by whether the sandbox file exists, and moves only the chosen service's
// setup into it.
std::unique_ptr<core::LoginItemService> loginItemsForSession(
    const std::filesystem::path& sandboxInfo, AutostartSetup autostart, BackgroundPortalSetup portal)
{
    std::error_code error;
    // With the error code, a failed check does not throw but counts as absent.
    if (std::filesystem::exists(sandboxInfo, error)) {
        return std::make_unique<BackgroundPortalLoginItems>(std::move(portal));
    }
    return std::make_unique<AutostartLoginItems>(std::move(autostart));
}

} // namespace solvane::platform
