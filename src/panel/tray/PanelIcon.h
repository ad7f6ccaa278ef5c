#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace solvane::panel {

/// What the panel item shows at one moment. Replaced as a whole: image, label and tooltip belong
/// together.
struct PanelIcon {
    /// ARGB32 at the strip's real width, 18 px high.
    QImage image1x;
    /// The same strip at twice the pixels, 36 px high.
    QImage image2x;
    /// The same strip as an SVG that fills with `currentColor`, for hosts that recolour symbolic
    /// icons to the panel's foreground. Empty when there is none.
    QByteArray symbolicSvg;
    /// What assistive technologies read for the item.
    QString accessibleLabel;
    QString tooltip;
};

} // namespace solvane::panel
