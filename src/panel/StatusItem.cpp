#include "panel/StatusItem.h"

#include "core/StatusText.h"

namespace solvane::panel {

PanelIcon panelIcon(const StripRenderer& renderer, double fraction, std::int64_t percentage,
    const std::string& remaining, bool showPercentage, const QColor& ink)
{
    const StripLayout layout = renderer.layout(fraction, percentage, showPercentage);
    PanelIcon icon;
    icon.image1x = renderer.image(layout, 1.0, ink).convertToFormat(QImage::Format_ARGB32);
    icon.image2x = renderer.image(layout, 2.0, ink).convertToFormat(QImage::Format_ARGB32);
    icon.symbolicSvg = renderer.svg(layout, ink).toUtf8();
    // Built the same way whether or not the percentage is drawn.
    icon.accessibleLabel = QString::fromStdString(core::accessibilityLabel(percentage, remaining));
    icon.tooltip = QString::fromStdString(core::tooltipText(percentage, remaining));
    return icon;
}

StatusItem::StatusItem(PanelItem& item, PanelAppearance appearance) : m_item(item), m_appearance(std::move(appearance))
{
}

void StatusItem::updateStatus(
    double fraction, std::int64_t percentage, const std::string& remaining, bool showPercentage)
{
    if (!m_item.hasItem()) {
        return;
    }
    const QColor ink = chooseInk(m_appearance.background, m_appearance.scheme, m_appearance.glyph);
    m_item.update(panelIcon(m_renderer, fraction, percentage, remaining, showPercentage, ink));
}

} // namespace solvane::panel
