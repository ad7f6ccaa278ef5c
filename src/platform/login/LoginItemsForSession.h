// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/LoginItemService.h"
#include "platform/login/AutostartLoginItems.h"
#include "platform/login/BackgroundPortalLoginItems.h"

#include <filesystem>
#include <memory>

namespace solvane::platform {

/// The file Flatpak puts at the root of every sandbox it runs.
inline constexpr const char* kFlatpakInfoPath = "/.flatpak-info";

/// The login items of this session: the desktop's Background portal inside a Flatpak sandbox
/// (`sandboxInfo` exists: the user's autostart folder is not the host's there), otherwise the
/// user's XDG Autostart entry. Chosen once, at start-up.
[[nodiscard]] std::unique_ptr<core::LoginItemService> loginItemsForSession(
    const std::filesystem::path& sandboxInfo, AutostartSetup autostart, BackgroundPortalSetup portal);

} // namespace solvane::platform
