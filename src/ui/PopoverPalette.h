// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/desktop/DesktopSettings.h"

#include <QPalette>

namespace solvane::ui {

/// The palette the popover draws with: the platform's own when it already matches the light or dark
/// appearance the desktop asks for (or the desktop asks for none), otherwise a plain light or dark
/// one. Qt 6.4's platform themes mostly ignore the desktop's dark preference, so without this the
/// popover would stay light on a dark desktop.
[[nodiscard]] QPalette popoverPalette(platform::ColorScheme scheme, const QPalette& platformPalette);

/// Whether `palette` draws dark text on a light window.
[[nodiscard]] bool isLight(const QPalette& palette);

} // namespace solvane::ui
