// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "panel/strip/StripMetrics.h"

#include <QFontMetricsF>

#include <algorithm>

namespace solvane::panel {

// Measures a font once through Qt and keeps the results as plain lengths, which scaledTo() can
// then resize without the font. The digits measured start at zeroDigit, and shown() maps the
// text's ASCII digits to the same range, so that the advances belong to the characters drawn.
StripMetrics StripMetrics::of(const QFont& font, char16_t zeroDigit)
{
    const QFontMetricsF metrics(font);
    StripMetrics result;
    result.zeroDigit = zeroDigit;
    QString digits;
    for (std::size_t digit = 0; digit < result.digitAdvances.size(); ++digit) {
        const QChar shown(static_cast<char16_t>(zeroDigit + digit));
        result.digitAdvances.at(digit) = metrics.horizontalAdvance(shown);
        digits += shown;
    }
    result.minusAdvance = metrics.horizontalAdvance(QChar(u'-'));
    result.percentAdvance = metrics.horizontalAdvance(QChar(u'%'));
    result.ascent = metrics.ascent();
    result.descent = metrics.descent();
    // QFont::pixelSize() is -1 for a font sized in points; the line height then stands in, so that
    // scaledTo() has a positive size to divide by.
    result.pixelSize = font.pixelSize() > 0 ? font.pixelSize() : metrics.height();
    const QRectF ink = metrics.tightBoundingRect(digits);
    // The rectangle's y points down from the baseline: ink from -9 to 0.2 gives a height of 9 and
    // a depth of 0.2.
    result.digitHeight = -ink.top();
    result.digitDepth = std::max(0.0, ink.bottom());
    return result;
}

QChar StripMetrics::shown(char character) const
{
    if (character >= '0' && character <= '9') {
        return QChar(static_cast<char16_t>(zeroDigit + static_cast<char16_t>(character - '0')));
    }
    return QChar::fromLatin1(character);
}

StripMetrics StripMetrics::scaledTo(double pixels) const
{
    const double factor = pixels / pixelSize;
    StripMetrics result = *this;
    for (double& advance : result.digitAdvances) {
        advance *= factor;
    }
    result.minusAdvance *= factor;
    result.percentAdvance *= factor;
    result.ascent *= factor;
    result.descent *= factor;
    result.digitHeight *= factor;
    result.digitDepth *= factor;
    result.pixelSize = pixels;
    return result;
}

double StripMetrics::digitCell() const
{
    return *std::max_element(digitAdvances.begin(), digitAdvances.end());
}

} // namespace solvane::panel
