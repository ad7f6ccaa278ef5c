// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/desktop/DesktopSettings.h"

#include <QPalette>
#include <QString>

#include <optional>

namespace solvane::ui {

/// What the desktop says of the colours it wants, each source as the panel item's ink reads it.
struct DesktopColours {
    /// The desktop portal's `color-scheme`.
    platform::ColorScheme portalScheme = platform::ColorScheme::unknown;
    /// The GTK theme of the XSETTINGS (`Net/ThemeName`), where a settings daemon publishes one.
    std::optional<QString> gtkThemeName;
    /// GNOME's `color-scheme`, where no portal gives it.
    platform::ColorScheme gnomeScheme = platform::ColorScheme::unknown;
    /// KDE's colours, on a Plasma session: Qt 6.4 reads them only at the start, and a fresh home's
    /// (no kdeglobals) as KDE 4's beige-grey rather than Breeze's.
    std::optional<platform::kdeglobals::SchemeColors> kdeColors;
};

/// The palette the popover draws with: the platform's own when it already matches the light or dark
/// appearance the desktop asks for (or the desktop asks for none), otherwise a plain light or dark
/// one. Qt 6.4's platform themes mostly ignore the desktop's dark preference, so without this the
/// popover would stay light on a dark desktop.
[[nodiscard]] QPalette popoverPalette(platform::ColorScheme scheme, const QPalette& platformPalette);

/// The same for all that the desktop says: on Plasma, KDE's colours; elsewhere the appearance of
/// the portal, else of a GTK theme named "…-dark" (dark; any other name says nothing), else of
/// GNOME's setting, over `platformPalette`.
[[nodiscard]] QPalette popoverPalette(const DesktopColours& desktop, const QPalette& platformPalette);

/// KDE's colours as a palette.
[[nodiscard]] QPalette kdePalette(const platform::kdeglobals::SchemeColors& colors);

/// Whether `palette` draws dark text on a light window.
[[nodiscard]] bool isLight(const QPalette& palette);

} // namespace solvane::ui
