// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QChar>
#include <QFont>

#include <array>

namespace solvane::panel {

/// What the strip's layout needs to know of the percentage font, in points (logical pixels).
struct StripMetrics {
    /// The locale's zero; its other nine digits follow it in Unicode, as in every decimal system.
    char16_t zeroDigit = u'0';
    std::array<double, 10> digitAdvances{}; ///< advance of the digits 0 … 9 (from zeroDigit), in that order
    double minusAdvance = 0;
    double percentAdvance = 0;
    double ascent = 0;
    double descent = 0;
    /// The font's size in pixels: every other length here scales with it.
    double pixelSize = 13;
    /// How far the digits' ink reaches above the baseline.
    double digitHeight = 0;
    /// How far it reaches below: round digits (0, 3, 6, 8, 9) overshoot the baseline by a few
    /// hundredths of the size, which antialiasing turns into a partly inked row under it.
    double digitDepth = 0;

    /// The font's own advances and line metrics, unkerned: the strip places every glyph itself.
    /// The digits drawn are those from `zeroDigit` on.
    [[nodiscard]] static StripMetrics of(const QFont& font, char16_t zeroDigit = u'0');

    /// The character drawn for `character` of a strip's text: a digit in the locale's digits, the
    /// sign as it is.
    [[nodiscard]] QChar shown(char character) const;

    /// The width of a digit's cell: the widest digit's advance, so that every number with the same
    /// count of digits takes the same width whatever the font's digits look like.
    [[nodiscard]] double digitCell() const;

    /// The height of the text's box: ascent + descent, the font's line without its leading.
    [[nodiscard]] double lineHeight() const { return ascent + descent; }

    /// The same font at `pixels`: unhinted outlines scale in proportion.
    [[nodiscard]] StripMetrics scaledTo(double pixels) const;
};

} // namespace solvane::panel
