// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/LoginItemService.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace solvane::platform {

/// Starts `program` (an absolute path) with `arguments` passed as they are, no shell between,
/// detached from this process. False when it could not be started.
using Launcher = std::function<bool(const std::filesystem::path& program, const std::vector<std::string>& arguments)>;

/// The Launcher of the running application: a detached start through QProcess.
bool startDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments);

/// Starts the first startup-applications settings program found on `searchPath` that starts
/// (GNOME's, Xfce's, MATE's, Cinnamon's, LXQt's, KDE's System Settings on its autostart page,
/// GNOME Tweaks), else opens `folder` in the file manager through `xdg-open` or `gio open`. Does
/// nothing when none of these can be started.
void openStartupSettings(const std::filesystem::path& folder, std::string_view searchPath, const Launcher& launch);

/// Startup applications when `launch` is set and one of those settings programs is on
/// `searchPath`, otherwise the folder.
[[nodiscard]] core::LoginSettingsPlace startupSettingsPlace(std::string_view searchPath, const Launcher& launch);

} // namespace solvane::platform
