// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace solvane::platform {

/// The light or dark appearance the user asked the desktop for, from whichever source reports one.
enum class ColorScheme {
    unknown, ///< no preference, or nobody to ask
    preferDark,
    preferLight,
};

/// Whether a GTK theme's name marks it dark: "Adwaita-dark", "Arc-Dark", "Yaru-dark:…"; any case.
[[nodiscard]] bool isDarkGtkThemeName(const QString& name);

} // namespace solvane::platform
