// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "panel/strip/StripMetrics.h"

#include <QRectF>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace solvane::panel {

/// One character of the percentage text and where its pen starts on the baseline, in points.
struct StripGlyph {
    char character = '0';
    double x = 0;
};

/// The percentage to the right of the strip.
struct StripText {
    std::string text; ///< "42%": decimal digits, a leading '-' if negative, then '%'
    QRectF box; ///< the text's box: its width as laid out, its height the font's line height
    double baseline = 0; ///< y of the baseline, from the top of the image
    std::vector<StripGlyph> glyphs;
    int pixelSize = 13; ///< the font's size it is laid out for
};

/// The geometry of one strip image, in points, with the origin at the image's top-left corner and
/// y pointing down (as QImage and SVG have it).
///
/// The strip lies 6 points from the top and 6 from the bottom of the 18-point image, so it has the
/// same rectangle whichever corner the origin is put in; the text's box is centred vertically, so
/// the same holds for it.
struct StripLayout {
    static constexpr double kHeight = 18;
    static constexpr double kStripX = 2;
    static constexpr double kStripY = 6;
    static constexpr double kStripHeight = 6;
    static constexpr double kStripWidth = 40; // without the percentage
    static constexpr double kStripWidthBesideText = 32;
    static constexpr double kTextX = 39;
    static constexpr double kMarginAfterText = 2;
    static constexpr double kTrackOpacity = 0.22;

    double width = kStripX + kStripWidth + kStripX; ///< a whole number of points
    double height = kHeight;
    QRectF track; ///< the whole strip, drawn at kTrackOpacity
    QRectF fill; ///< the elapsed part, opaque; its width is fraction × strip width, not rounded
    std::optional<StripText> text;

    /// `fraction` outside 0…1 is clamped and a fraction that is not a number counts as 0, so
    /// the fill never leaves the track.
    [[nodiscard]] static StripLayout compute(
        double fraction, std::int64_t percentage, bool showPercentage, const StripMetrics& metrics);

    /// The same strip in an image `height` points high (a host that scales every image to its own
    /// icon height gets one of that height, which it then draws as it is): everything moves by half
    /// the difference, so that it stays centred; widths do not change.
    [[nodiscard]] StripLayout withHeight(double newHeight) const;

    /// The strip redrawn for a host that fits every item into a square cell `cell` points wide: a
    /// bar across the cell, at least 3 points tall at 16 and growing with the cell; with `digits`,
    /// the whole percentage above it without the sign, as large as two digits fit (their ink at
    /// least 8 points tall from a 22-point cell on), its lowest ink at least a point above the bar
    /// (so as many device pixels as the scale). The bar's edges and the baseline lie on whole points.
    /// `metrics` are the percentage font's at any size. Cells under 8 points are taken as 8.
    [[nodiscard]] static StripLayout square(
        int cell, double fraction, std::int64_t percentage, bool digits, const StripMetrics& metrics);
};

} // namespace solvane::panel
