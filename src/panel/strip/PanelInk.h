#pragma once

#include <QColor>

#include <optional>
#include <string_view>

namespace solvane::panel {

/// The desktop's preferred colour scheme, as the desktop portal reports it.
enum class ColorScheme {
    unknown,
    preferDark,
    preferLight,
};

/// The settings file's "panelGlyph": forces a light or a dark strip, or leaves the choice to us.
enum class GlyphSetting {
    automatic,
    light,
    dark,
};

/// "light" and "dark" (any case, surrounding blanks ignored) force that glyph; anything else,
/// including nothing, is automatic.
[[nodiscard]] GlyphSetting glyphSettingFromText(std::string_view text);

/// The ink of a strip on a dark panel and on a light one.
[[nodiscard]] QColor lightInk();
[[nodiscard]] QColor darkInk();

/// The ink for the strip's pixmap: what the setting forces; otherwise, when the panel's background
/// is known (a valid colour that is not fully transparent), whichever of the two inks stands out more
/// against it, which is always at least 4.5:1; otherwise light on a desktop that prefers dark and dark
/// on any other (the template's black).
[[nodiscard]] QColor chooseInk(std::optional<QColor> panelBackground, ColorScheme scheme, GlyphSetting setting);

/// WCAG 2 relative luminance of an opaque sRGB colour, 0 (black) … 1 (white); alpha is ignored.
[[nodiscard]] double relativeLuminance(const QColor& colour);

/// WCAG 2 contrast ratio of two opaque colours, 1 … 21, whichever is lighter.
[[nodiscard]] double contrastRatio(const QColor& first, const QColor& second);

} // namespace solvane::panel
