// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "panel/strip/StripLayout.h"

#include <algorithm>
#include <cmath>

namespace solvane::panel {

namespace {
// Works out where the track, the fill and the percentage's glyphs go, in points, without drawing
// anything. compute() lays out the wide strip with optional text beside it, withHeight() recentres
// such a layout in another height, and square() builds a separate arrangement for a square cell.
// Both kinds of text go through layGlyphs(), so a number's width depends on how many digits it
// has, not on which ones. Fill widths are multiplied from the fraction clamped here, which keeps
// them within the track.
double clampedFraction(double fraction)
{
    if (!(fraction > 0)) { // NaN too
        return 0;
    }
    return fraction < 1 ? fraction : 1;
}

/// The glyphs of `text` from `pen` on the baseline, each digit centred in a cell of the widest
/// digit's advance; returns where the pen ends.
double layGlyphs(StripText& result, double pen, const StripMetrics& metrics)
{
    const double cell = metrics.digitCell();
    for (const char character : result.text) {
        if (character >= '0' && character <= '9') {
            const double advance = metrics.digitAdvances.at(static_cast<std::size_t>(character - '0'));
            // With a cell of 8 and an advance of 6 for '1', the glyph starts 1 point right of the
            // pen, yet the pen moves on by the full 8.
            result.glyphs.push_back({character, pen + (cell - advance) / 2});
            pen += cell;
        } else {
            result.glyphs.push_back({character, pen});
            // Signs keep their own advance. Anything that is neither a digit nor '%' is measured
            // as a minus, the only other character std::to_string gives for an integer.
            pen += character == '%' ? metrics.percentAdvance : metrics.minusAdvance;
        }
    }
    return pen;
}

StripText layText(std::int64_t percentage, const StripMetrics& metrics)
{
    StripText result;
    result.text = std::to_string(percentage) + '%';
    const double pen = layGlyphs(result, StripLayout::kTextX, metrics);
    const double height = metrics.lineHeight();
    // Centres the line box, not the ink: an ascent of 12 and a descent of 4 give a height of 16, a
    // top of 1 and a baseline at 13.
    const double top = (StripLayout::kHeight - height) / 2;
    result.box = QRectF(StripLayout::kTextX, top, pen - StripLayout::kTextX, height);
    result.baseline = top + metrics.ascent;
    return result;
}
} // namespace

StripLayout StripLayout::compute(
    double fraction, std::int64_t percentage, bool showPercentage, const StripMetrics& metrics)
{
    StripLayout layout;
    double stripWidth = kStripWidth;
    if (showPercentage) {
        stripWidth = kStripWidthBesideText;
        layout.text = layText(percentage, metrics);
        // Rounding the text's width up keeps the image a whole number of points wide: 27.3 points
        // of text give 39 + 28 + 2 = 69.
        layout.width = kTextX + std::ceil(layout.text->box.width()) + kMarginAfterText;
    }
    layout.track = QRectF(kStripX, kStripY, stripWidth, kStripHeight);
    layout.fill = QRectF(kStripX, kStripY, clampedFraction(fraction) * stripWidth, kStripHeight);
    return layout;
}

StripLayout StripLayout::withHeight(double newHeight) const
{
    // Going from 18 to 24 points shifts everything down by 3, and a smaller height shifts it up.
    // The glyphs need no change, since they hold only x and take their y from the baseline.
    const double shift = (newHeight - height) / 2;
    StripLayout layout = *this;
    layout.height = newHeight;
    layout.track.translate(0, shift);
    layout.fill.translate(0, shift);
    if (layout.text) {
        layout.text->box.translate(0, shift);
        layout.text->baseline += shift;
    }
    return layout;
}

StripLayout StripLayout::square(
    int cell, double fraction, std::int64_t percentage, bool digits, const StripMetrics& metrics)
{
    const int side = std::max(cell, 8);
    const int margin = std::max(1, side / 16);
    const int gap = std::max(1, side / 16);
    const int inner = side - 2 * margin;

    StripLayout layout;
    layout.width = side;
    layout.height = side;
    if (!digits) {
        // A bar alone can take more of the cell: a quarter of it.
        const int bar = std::max(3, static_cast<int>(std::lround(side / 4.0)));
        const int top = (side - bar) / 2;
        layout.track = QRectF(margin, top, inner, bar);
        layout.fill = QRectF(margin, top, clampedFraction(fraction) * inner, bar);
        return layout;
    }

    const int bar = std::max(3, static_cast<int>(std::lround(side * 3 / 16.0)));
    // Sized for two digits whatever the percentage, so that the text does not jump at 10 %.
    const StripMetrics unit = metrics.scaledTo(1);
    const double byWidth = inner / (2 * unit.digitCell());
    const double byHeight = (side - 2 * margin - gap - bar) / (unit.digitHeight + unit.digitDepth);
    // The baseline and the bar's top lie on whole points, and between them the round digits'
    // overshoot, rounded up, then the gap: at any whole scale no row of the digits' ink touches
    // the bar. Rounding up may not fit where the estimate did, so the size comes down until it does.
    int pixels = std::max(1, static_cast<int>(std::floor(std::min(byWidth, byHeight))));
    StripMetrics sized = metrics.scaledTo(pixels);
    const auto groupHeight
        = [&] { return static_cast<int>(std::ceil(sized.digitHeight) + std::ceil(sized.digitDepth)) + gap + bar; };
    while (pixels > 1 && groupHeight() > side - 2 * margin) {
        sized = metrics.scaledTo(--pixels);
    }

    const double digitHeight = std::ceil(sized.digitHeight);
    const int group = groupHeight();
    const int top = (side - group) / 2;
    const int barTop = top + static_cast<int>(digitHeight + std::ceil(sized.digitDepth)) + gap;
    layout.track = QRectF(margin, barTop, inner, bar);
    layout.fill = QRectF(margin, barTop, clampedFraction(fraction) * inner, bar);

    StripText text;
    text.text = std::to_string(percentage);
    text.pixelSize = pixels;
    const double width = static_cast<double>(text.text.size()) * sized.digitCell();
    const double left = (side - width) / 2;
    const double end = layGlyphs(text, left, sized);
    text.baseline = top + digitHeight;
    text.box = QRectF(left, text.baseline - sized.ascent, end - left, sized.lineHeight());
    layout.text = std::move(text);
    return layout;
}

} // namespace solvane::panel
