// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace solvane::ui {

/// The settings gear filling its box: eight teeth round a body with a hole, in one colour.
///
/// Painted with QPainter rather than a Qt Quick Shape, so the popover maps no Shapes module; the
/// painting is a texture of the scene graph like any other item's, so a grab of the window (the
/// screenshots, a headless test) shows it as the user sees it. The texture is the box times the
/// window's device pixel ratio; the base class paints it again when the box or that ratio changes,
/// this class when the colour does.
class GearItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit GearItem(QQuickItem* parent = nullptr);

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);

    void paint(QPainter* painter) override;

    /// The outline in a box of `size` at the origin: the toothed rim, then the hole as a second
    /// subpath that the odd-even rule cuts out. Radii are shares of half the box's shorter side.
    [[nodiscard]] static QPainterPath outline(QSizeF size);

signals:
    void colorChanged();

private:
    QColor m_color = Qt::black;
};

} // namespace solvane::ui
