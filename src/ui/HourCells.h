// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

namespace solvane::ui {

/// The hour strip's cells across the item: `cellCount` rounded cells with gaps of `gap` between
/// them and no margin at the ends, each a track of `color` at `trackOpacity`, filled from the
/// bottom in full `color` as its share of the day passes; or, showing what is `remaining`, the
/// part after now filled: the cells to come full, the current one above its part gone, so that
/// its fill shrinks towards the top as the cell passes.
///
/// One painted item rather than four Qt Quick items a cell: the strip was a hundred items and as
/// many rounded-rectangle textures at the popover's first opening. The fill of a cell is the bottom
/// slice of a rounded rectangle as large as the track, so its lower corners are the track's and its
/// upper ones too once it reaches the top. Repainted when the fraction, the count, the colour or
/// the size change.
class HourCells : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    /// Elapsed part of the day, 0 to 1; not a number draws empty tracks.
    Q_PROPERTY(double fraction READ fraction WRITE setFraction NOTIFY fractionChanged)
    /// 24 for the day; a work day's hours, rounded up; a week's days, a month's, a year's months.
    Q_PROPERTY(int cellCount READ cellCount WRITE setCellCount NOTIFY cellCountChanged)
    /// Fill the part after `fraction` instead of the part before it.
    Q_PROPERTY(bool remaining READ remaining WRITE setRemaining NOTIFY remainingChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    /// Between two cells, in logical pixels: 6, or less for a month's many cells.
    Q_PROPERTY(double gap READ gap WRITE setGap NOTIFY gapChanged)
    Q_PROPERTY(double cornerRadius READ cornerRadius CONSTANT)
    /// The share of `color` in an unfilled track, 0 to 1.
    Q_PROPERTY(double trackOpacity READ trackOpacity WRITE setTrackOpacity NOTIFY trackOpacityChanged)
    Q_PROPERTY(double cellWidth READ cellWidth NOTIFY cellWidthChanged)

public:
    explicit HourCells(QQuickItem* parent = nullptr);

    [[nodiscard]] double fraction() const { return m_fraction; }
    void setFraction(double fraction);
    [[nodiscard]] int cellCount() const { return m_cellCount; }
    void setCellCount(int count);
    [[nodiscard]] bool remaining() const { return m_remaining; }
    void setRemaining(bool remaining);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);
    [[nodiscard]] double gap() const { return m_gap; }
    void setGap(double gap);
    [[nodiscard]] static constexpr double cornerRadius() { return 1.5; }
    [[nodiscard]] double trackOpacity() const { return m_trackOpacity; }
    void setTrackOpacity(double opacity);
    /// The cells and gaps span the width exactly; a strip too narrow for its gaps has cells of
    /// width 0, never negative.
    [[nodiscard]] double cellWidth() const;

    /// The share of cell `hour` gone: 1 for hours gone, the elapsed part of the current hour, 0
    /// for hours to come (and for a fraction that is not a number). Filled from the bottom, or,
    /// when `remaining`, the rest of the cell above it.
    Q_INVOKABLE [[nodiscard]] double levelOf(int hour) const;
    /// Cell `hour` in the item's coordinates, as high as the item.
    Q_INVOKABLE [[nodiscard]] QRectF cellRect(int hour) const;

    void paint(QPainter* painter) override;

signals:
    void fractionChanged();
    void cellCountChanged();
    void remainingChanged();
    void gapChanged();
    void colorChanged();
    void trackOpacityChanged();
    void cellWidthChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    double m_fraction = 0;
    int m_cellCount = 24;
    bool m_remaining = false;
    double m_gap = 6;
    QColor m_color = Qt::black;
    double m_trackOpacity = 0.1;
};

} // namespace solvane::ui
