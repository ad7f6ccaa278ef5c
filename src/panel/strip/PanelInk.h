// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/desktop/ColorScheme.h"

#include <QColor>
#include <QString>

#include <optional>
#include <string_view>

namespace solvane::panel {

/// The settings file's "panelGlyph": forces a light or a dark strip, or leaves the choice to us.
enum class GlyphSetting {
    automatic,
    light,
    dark,
};

/// Whether a settings file's text is `lowerCaseWord`, in any case, surrounding blanks ignored.
[[nodiscard]] bool isSettingWord(std::string_view text, std::string_view lowerCaseWord);

/// "light" and "dark" (any case, surrounding blanks ignored) force that glyph; anything else,
/// including nothing, is automatic.
[[nodiscard]] GlyphSetting glyphSettingFromText(std::string_view text);

/// The ink of a strip on a dark panel and on a light one.
[[nodiscard]] QColor lightInk();
[[nodiscard]] QColor darkInk();

/// What is known of the panel the pixmap is shown on, best evidence first.
struct InkEvidence {
    GlyphSetting glyph = GlyphSetting::automatic;
    /// The panel's own background, read off the screen (X11 only).
    std::optional<QColor> panelBackground;
    /// The foreground colour a system tray asks its icons to use (`_NET_SYSTEM_TRAY_COLORS`).
    std::optional<QColor> trayForeground;
    /// The desktop portal's `color-scheme`.
    platform::ColorScheme portalScheme = platform::ColorScheme::unknown;
    /// The GTK theme's name (XSETTINGS `Net/ThemeName`).
    std::optional<QString> gtkThemeName;
    /// KDE's colour scheme (kdeglobals).
    platform::ColorScheme kdeScheme = platform::ColorScheme::unknown;

    friend bool operator==(const InkEvidence&, const InkEvidence&) = default;
};

/// Which piece of evidence decided the ink.
enum class InkReason {
    setting,
    panelBackground,
    trayForeground,
    portalScheme,
    gtkTheme,
    kdeScheme,
    /// Nothing known: light, since the stock panels of Xfce, waybar and GNOME are dark.
    fallback,
};

struct InkChoice {
    QColor ink;
    InkReason reason = InkReason::fallback;
};

/// The ink for the strip's pixmap, from the first piece of evidence that says something: the
/// setting; the measured background (whichever ink stands out more, which is always at least
/// 4.58:1); the tray's foreground (the ink on its side of mid-grey); the portal's scheme; a GTK
/// theme named "…-dark"; KDE's scheme; otherwise light. A background that is invalid or fully
/// transparent, and a theme name without "dark", say nothing.
[[nodiscard]] InkChoice chooseInk(const InkEvidence& evidence);

/// Whether a GTK theme's name marks it dark: "Adwaita-dark", "Arc-Dark", "Yaru-dark:…"; any case.
[[nodiscard]] bool isDarkThemeName(const QString& name);

/// WCAG 2 relative luminance of an opaque sRGB colour, 0 (black) … 1 (white); alpha is ignored.
[[nodiscard]] double relativeLuminance(const QColor& colour);

/// WCAG 2 contrast ratio of two opaque colours, 1 … 21, whichever is lighter.
[[nodiscard]] double contrastRatio(const QColor& first, const QColor& second);

} // namespace solvane::panel
