// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "ui/GearItem.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace solvane::ui {

namespace {
constexpr int kTeeth = 8;
constexpr double kBody = 0.74;
constexpr double kHole = 0.3;
// Each tooth spans this share of its sector, a little wider at its root than at its tip.
constexpr double kTip = 0.22;
constexpr double kBase = 0.32;

constexpr double degrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}
} // namespace

GearItem::GearItem(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void GearItem::setColor(const QColor& color)
{
    if (color == m_color) {
        return;
    }
    m_color = color;
    emit colorChanged();
    update();
}

QPainterPath GearItem::outline(QSizeF size)
{
    const QPointF centre(size.width() / 2, size.height() / 2);
    const double outer = std::min(size.width(), size.height()) / 2;
    const double body = outer * kBody;
    const double hole = outer * kHole;
    const double step = 2 * std::numbers::pi / kTeeth;
    const double tip = step * kTip;
    const double base = step * kBase;
    // Angles in radians grow clockwise on screen (y points down); QPainterPath's arcs take degrees
    // that grow counter-clockwise, hence their negated angles.
    const auto at
        = [&](double radius, double angle) { return centre + radius * QPointF(std::cos(angle), std::sin(angle)); };
    const QRectF bodyBox(centre - QPointF(body, body), QSizeF(2 * body, 2 * body));

    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.moveTo(at(body, -std::numbers::pi / 2 - base));
    for (int i = 0; i < kTeeth; ++i) {
        const double a = i * step - std::numbers::pi / 2;
        path.lineTo(at(outer, a - tip));
        path.lineTo(at(outer, a + tip));
        path.lineTo(at(body, a + base));
        path.arcTo(bodyBox, -degrees(a + base), -degrees(step - 2 * base));
    }
    path.closeSubpath();
    path.addEllipse(centre, hole, hole);
    return path;
}

void GearItem::paint(QPainter* painter)
{
    // The painter is already scaled from the box to the texture's device pixels.
    painter->setRenderHint(QPainter::Antialiasing, antialiasing());
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_color);
    painter->drawPath(outline(size()));
}

} // namespace solvane::ui
