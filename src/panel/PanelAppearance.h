#pragma once

#include "panel/strip/PanelInk.h"
#include "platform/desktop/DesktopSettings.h"

#include <QColor>
#include <QString>

#include <optional>

namespace solvane::panel {

/// What the strip's pixmaps are drawn for: hosts recolour the symbolic SVG themselves, but a
/// pixmap carries its own ink, which must stand out from the panel behind it.
struct PanelAppearance {
    /// The panel's background, where it can be known.
    std::optional<QColor> background;
    ColorScheme scheme = ColorScheme::unknown;
    /// The settings file's "panelGlyph".
    GlyphSetting glyph = GlyphSetting::automatic;
};

/// The appearance for the desktop's colour scheme and the settings file's "panelGlyph" text.
[[nodiscard]] PanelAppearance appearanceFor(
    platform::ColorScheme desktopScheme, const std::optional<QString>& panelGlyph);

} // namespace solvane::panel
