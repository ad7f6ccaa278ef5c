// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "panel/StatusItem.h"

#include "core/Duration.h"
#include "l10n/DayTexts.h"
#include "l10n/qt/QtTranslator.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace solvane::panel {

namespace {
/// The scales a host that picks among sizes gets: 1× and 2× always, since a panel may be on
/// another screen than the one Qt reports the highest scale of; 3× only where a screen is beyond 2×,
/// for the bytes it adds at every change.
QList<double> scalesFor(double deviceScale)
{
    QList<double> scales{1.0, 2.0};
    if (deviceScale > 2) {
        scales.append(3.0);
    }
    return scales;
}

/// The screen's scale as a host drawing in whole device pixels has it: GTK 3 and Wayland's
/// wl_output give integer scales (a 1.5 output is drawn at 2 and scaled down by the compositor).
double wholeScale(double deviceScale)
{
    if (!std::isfinite(deviceScale) || deviceScale < 1) {
        return 1;
    }
    return std::min(std::ceil(deviceScale), StripRenderer::kMaxScale);
}

QImage argb(const StripRenderer& renderer, const StripLayout& layout, double scale, const QColor& ink)
{
    QImage image = renderer.image(layout, scale, ink).convertToFormat(QImage::Format_ARGB32);
    // Records the scale on the image: 44 pixels at scale 2 measure 22 points.
    image.setDevicePixelRatio(scale);
    return image;
}
} // namespace

PanelIcon panelIcon(const StripRenderer& renderer, double fraction, std::int64_t percentage,
    std::int64_t remainingMinutes, bool showPercentage, const PanelAppearance& appearance)
{
    const l10n::QtTranslator translator;
    const QColor ink = chooseInk(appearance.ink).ink;
    PanelIcon icon;
    if (shapeFor(appearance.shape, appearance.host) == PanelShape::wide) {
        const StripLayout layout = renderer.layout(fraction, percentage, showPercentage);
        if (const int height = appearance.host.iconHeight; height > 0) {
            // Such a host scales the largest pixmap to its icon height in device pixels: one exactly
            // that high, for the screen's scale, is drawn pixel for pixel.
            icon.images.append(argb(renderer, layout.withHeight(height), wholeScale(appearance.deviceScale), ink));
        } else if (appearance.host.largestOnly) {
            icon.images.append(argb(renderer, layout, std::max(2.0, wholeScale(appearance.deviceScale)), ink));
        } else {
            for (const double scale : scalesFor(appearance.deviceScale)) {
                icon.images.append(argb(renderer, layout, scale, ink));
            }
        }
        if (appearance.host.recoloursSymbolic) {
            icon.symbolicSvg = renderer.svg(layout, ink).toUtf8();
        }
    } else {
        const bool labelled = showPercentage && appearance.host.drawsLabel;
        const bool digits = showPercentage && !labelled;
        const auto cellImage = [&](int cell, double scale) {
            return argb(renderer, renderer.squareLayout(cell, fraction, percentage, digits), scale, ink);
        };
        if (appearance.host.largestOnly) {
            const double scale = std::clamp(appearance.deviceScale, 1.0, StripRenderer::kMaxScale);
            icon.images.append(cellImage(kLargestOnlyCell, std::isfinite(scale) ? scale : 1.0));
        } else {
            // Every cell at 1× first, so that a size two cells share in pixels is drawn for its own cell.
            std::set<int> sizes;
            for (const double scale : scalesFor(appearance.deviceScale)) {
                for (const int cell : kSquareCells) {
                    if (sizes.insert(static_cast<int>(cell * scale)).second) {
                        icon.images.append(cellImage(cell, scale));
                    }
                }
            }
        }
        if (appearance.host.recoloursSymbolic) {
            icon.symbolicSvg = renderer.svg(renderer.squareLayout(22, fraction, percentage, digits), ink).toUtf8();
        }
        if (labelled) {
            icon.label = QString::fromStdString(l10n::percentageText(translator, percentage));
            icon.labelGuide = QString::fromStdString(l10n::percentageText(translator, 99));
        }
    }
    // Built the same way whether or not the percentage is drawn.
    const core::RemainingTime remaining = core::remainingTime(remainingMinutes);
    icon.accessibleLabel = QString::fromStdString(l10n::accessibilityLabel(translator, percentage, remaining));
    icon.title = QString::fromStdString(l10n::itemTitle(translator, percentage));
    icon.tooltip = QString::fromStdString(l10n::tooltipText(translator, percentage, remaining));
    return icon;
}

StatusItem::StatusItem(PanelItem& item, PanelAppearance appearance, IconDrawing draw)
    : m_item(item), m_draw(std::move(draw)), m_appearance(std::move(appearance))
{
    if (!m_draw) {
        m_draw = [renderer = StripRenderer()](double fraction, std::int64_t percentage, std::int64_t remainingMinutes,
                     bool showPercentage, const PanelAppearance& drawnFor) {
            return panelIcon(renderer, fraction, percentage, remainingMinutes, showPercentage, drawnFor);
        };
    }
}

void StatusItem::updateStatus(double fraction, std::int64_t percentage, std::int64_t remainingMinutes,
    bool showPercentage, const std::optional<SpanTexts>& spanTexts)
{
    if (!m_item.hasItem()) {
        return;
    }
    PanelIcon icon = m_draw(fraction, percentage, remainingMinutes, showPercentage, m_appearance);
    if (spanTexts) {
        icon.tooltip = QString::fromStdString(spanTexts->tooltip);
        icon.accessibleLabel = QString::fromStdString(spanTexts->accessibleLabel);
        icon.title = spanTexts->title.empty() ? icon.accessibleLabel : QString::fromStdString(spanTexts->title);
    }
    m_item.update(icon);
}

} // namespace solvane::panel
