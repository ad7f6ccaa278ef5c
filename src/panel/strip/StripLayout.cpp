#include "panel/strip/StripLayout.h"

#include <cmath>

namespace solvane::panel {

namespace {
double clampedFraction(double fraction)
{
    if (!(fraction > 0)) { // NaN too
        return 0;
    }
    return fraction < 1 ? fraction : 1;
}

StripText layText(std::int64_t percentage, const StripMetrics& metrics)
{
    StripText result;
    result.text = std::to_string(percentage) + '%';
    const double cell = metrics.digitCell();
    double pen = StripLayout::kTextX;
    for (const char character : result.text) {
        if (character >= '0' && character <= '9') {
            const double advance = metrics.digitAdvances.at(static_cast<std::size_t>(character - '0'));
            result.glyphs.push_back({character, pen + (cell - advance) / 2});
            pen += cell;
        } else {
            result.glyphs.push_back({character, pen});
            pen += character == '%' ? metrics.percentAdvance : metrics.minusAdvance;
        }
    }
    const double height = metrics.lineHeight();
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
        layout.width = kTextX + std::ceil(layout.text->box.width()) + kMarginAfterText;
    }
    layout.track = QRectF(kStripX, kStripY, stripWidth, kStripHeight);
    layout.fill = QRectF(kStripX, kStripY, clampedFraction(fraction) * stripWidth, kStripHeight);
    return layout;
}

} // namespace solvane::panel
