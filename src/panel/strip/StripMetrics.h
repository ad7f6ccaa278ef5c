// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>

#include <array>

namespace solvane::panel {

/// What the strip's layout needs to know of the percentage font, in points (logical pixels).
struct StripMetrics {
    std::array<double, 10> digitAdvances{}; ///< advance of '0' … '9', in that order
    double minusAdvance = 0;
    double percentAdvance = 0;
    double ascent = 0;
    double descent = 0;
    /// The font's size in pixels: every other length here scales with it.
    double pixelSize = 13;
    /// How far the digits' ink reaches above the baseline.
    double digitHeight = 0;

    /// The font's own advances and line metrics, unkerned: the strip places every glyph itself.
    [[nodiscard]] static StripMetrics of(const QFont& font);

    /// The width of a digit's cell: the widest digit's advance, so that every number with the same
    /// count of digits takes the same width whatever the font's digits look like.
    [[nodiscard]] double digitCell() const;

    /// The height of the text's box: ascent + descent, the font's line without its leading.
    [[nodiscard]] double lineHeight() const { return ascent + descent; }

    /// The same font at `pixels`: unhinted outlines scale in proportion.
    [[nodiscard]] StripMetrics scaledTo(double pixels) const;
};

} // namespace solvane::panel
