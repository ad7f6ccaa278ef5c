// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "ui/HourCells.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace solvane::ui {

// Draws a strip of cells whose fill follows one fraction, working out the geometry afresh from the
// stored properties on each paint. The setters return early on an unchanged value, and otherwise
// store it, emit its signal and schedule a repaint. The cell width is derived from item width,
// count and gap, so a change to one of these announces it too. Painting takes each cell's box and
// level from the same methods that QML can call.
HourCells::HourCells(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void HourCells::setFraction(double fraction)
{
    // Both not a number: no change (NaN compares unequal to itself).
    if (fraction == m_fraction || (std::isnan(fraction) && std::isnan(m_fraction))) {
        return;
    }
    m_fraction = fraction;
    emit fractionChanged();
    update();
}

void HourCells::setCellCount(int count)
{
    // Clamped before the comparison, so a negative count on an already empty strip changes nothing
    // and emits nothing.
    count = std::max(count, 0);
    if (count == m_cellCount) {
        return;
    }
    m_cellCount = count;
    emit cellCountChanged();
    emit cellWidthChanged();
    update();
}

void HourCells::setGap(double gap)
{
    gap = std::max(gap, 0.0);
    if (gap == m_gap) {
        return;
    }
    m_gap = gap;
    emit gapChanged();
    emit cellWidthChanged();
    update();
}

void HourCells::setRemaining(bool remaining)
{
    if (remaining == m_remaining) {
        return;
    }
    m_remaining = remaining;
    emit remainingChanged();
    update();
}

void HourCells::setColor(const QColor& color)
{
    if (color == m_color) {
        return;
    }
    m_color = color;
    emit colorChanged();
    update();
}

void HourCells::setTrackOpacity(double opacity)
{
    opacity = std::clamp(opacity, 0.0, 1.0);
    if (opacity == m_trackOpacity) {
        return;
    }
    m_trackOpacity = opacity;
    emit trackOpacityChanged();
    update();
}

double HourCells::cellWidth() const
{
    if (m_cellCount <= 0) {
        return 0;
    }
    // A width of 354 with 24 cells and gaps of 6 leaves 354 - 138 = 216, so 9 a cell.
    return std::max(0.0, (width() - (m_cellCount - 1) * gap()) / m_cellCount);
}

double HourCells::levelOf(int hour) const
{
    // At 0.42 of 24 cells the fill stands at 10.08: cell 9 is capped at 1, cell 10 gets 0.08, cell
    // 11 falls below zero and gets 0.
    const double v = m_fraction * m_cellCount - hour;
    return v > 0 ? std::min(v, 1.0) : 0;
}

QRectF HourCells::cellRect(int hour) const
{
    return {hour * (cellWidth() + gap()), 0, cellWidth(), height()};
}

void HourCells::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Height plays no part in the cell width, so only a new width is announced.
    if (newGeometry.width() != oldGeometry.width()) {
        emit cellWidthChanged();
    }
}

void HourCells::paint(QPainter* painter)
{
    // The painter is already scaled from the item to the texture's device pixels.
    painter->setRenderHint(QPainter::Antialiasing, antialiasing());
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_color);
    // Each cell's sides on whole device pixels, as the scene graph places its rectangles: sharp
    // cells, their widths a pixel apart at most.
    const double scale = painter->deviceTransform().m11() > 0 ? painter->deviceTransform().m11() : 1.0;
    const auto snapped = [scale](double x) { return std::round(x * scale) / scale; };
    for (int hour = 0; hour < m_cellCount; ++hour) {
        const QRectF exact = cellRect(hour);
        // Both edges are rounded from their exact positions, not the width, so rounding errors do
        // not add up along the strip.
        const double left = snapped(exact.left());
        const QRectF cell(left, exact.top(), snapped(exact.right()) - left, exact.height());
        if (exact.width() <= 0 || cell.width() <= 0) {
            continue;
        }
        painter->setOpacity(trackOpacity());
        painter->drawRoundedRect(cell, cornerRadius(), cornerRadius());
        const double level = levelOf(hour);
        // Not a number leaves every track empty, whichever part is shown.
        const double shown = m_remaining ? (std::isnan(m_fraction) ? 0 : 1 - level) : level;
        if (shown <= 0) {
            continue;
        }
        // The saved state takes the clip away again; otherwise it would cut off the next cell's
        // track.
        painter->save();
        painter->setOpacity(1);
        const double filled = cell.height() * shown;
        // With a height of 20 and a level of 0.25, the elapsed fill is the bottom 5, the remaining
        // one the top 15.
        painter->setClipRect(m_remaining ? QRectF(cell.left(), cell.top(), cell.width(), filled)
                                         : QRectF(cell.left(), cell.bottom() - filled, cell.width(), filled));
        painter->drawRoundedRect(cell, cornerRadius(), cornerRadius());
        painter->restore();
    }
}

} // namespace solvane::ui
