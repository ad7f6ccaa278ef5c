// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "panel/StatusItem.h"

#include "core/StatusText.h"
#include "l10n/DayTexts.h"
#include "l10n/qt/QtTranslator.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace solvane::panel {

namespace {
constexpr std::array kScales{1.0, 2.0};

QImage argb(const StripRenderer& renderer, const StripLayout& layout, double scale, const QColor& ink)
{
    QImage image = renderer.image(layout, scale, ink).convertToFormat(QImage::Format_ARGB32);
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
            icon.images.append(argb(renderer, layout.withHeight(height), 1, ink));
        } else if (appearance.host.largestOnly) {
            icon.images.append(argb(renderer, layout, kScales.back(), ink));
        } else {
            for (const double scale : kScales) {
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
            for (const double scale : kScales) {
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
