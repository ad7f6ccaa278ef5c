// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "panel/strip/StripLayout.h"
#include "panel/strip/StripMetrics.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <cstdint>

namespace solvane::panel {

/// Draws the panel item's strip: a track at 0.22 opacity, the elapsed fill and, when asked, the
/// percentage, all in one ink colour composited source-over on a transparent image. Black ink gives
/// the template image, whose opacities alone carry the meaning.
class StripRenderer {
public:
    /// Device scales beyond this are refused: they would only ask for needlessly large images.
    static constexpr double kMaxScale = 16;

    /// With the desktop's default UI font at 13 pixels, regular weight, and the default locale's
    /// digits.
    StripRenderer();
    /// Digits from `zeroDigit` on: the locale's (QLocale::zeroDigit()).
    explicit StripRenderer(const QFont& font, char16_t zeroDigit = u'0');

    /// The desktop's default UI family (QGuiApplication::font()) at 13 pixels, regular, upright.
    /// Pixels rather than points, so the size does not follow the screen's dots per inch.
    [[nodiscard]] static QFont defaultFont();
    /// The default locale's zero, where it is one UTF-16 unit (every decimal system of digits in the
    /// Basic Multilingual Plane); ASCII otherwise.
    [[nodiscard]] static char16_t defaultZeroDigit();

    [[nodiscard]] const QFont& font() const { return m_font; }
    [[nodiscard]] const StripMetrics& metrics() const { return m_metrics; }

    [[nodiscard]] StripLayout layout(double fraction, std::int64_t percentage, bool showPercentage) const
    {
        return StripLayout::compute(fraction, percentage, showPercentage, m_metrics);
    }

    [[nodiscard]] StripLayout squareLayout(int cell, double fraction, std::int64_t percentage, bool digits) const
    {
        return StripLayout::square(cell, fraction, percentage, digits, m_metrics);
    }

    /// The strip as Format_ARGB32_Premultiplied at `scale` device pixels per point, its device pixel
    /// ratio set to `scale`; ⌈width × scale⌉ × ⌈18 × scale⌉ pixels. A scale that is not finite, or
    /// not within (0, kMaxScale], gives a null image and a warning naming the scale.
    [[nodiscard]] QImage image(const StripLayout& layout, double scale, const QColor& ink = Qt::black) const;

    /// The same strip as a symbolic SVG document sized in points: every shape is filled with
    /// currentColor under the class ColorScheme-Text, so an icon host recolours it to the panel's
    /// foreground; `ink` is the colour for a host that does not. The percentage is the font's glyph
    /// outlines at the image's positions, so the document shows the same text without the font.
    [[nodiscard]] QString svg(const StripLayout& layout, const QColor& ink = Qt::black) const;

private:
    /// The percentage font at the size `text` is laid out for.
    [[nodiscard]] QFont fontFor(const StripText& text) const;

    QFont m_font;
    StripMetrics m_metrics;
};

} // namespace solvane::panel
