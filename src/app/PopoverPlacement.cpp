// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "app/PopoverPlacement.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace solvane::app {

namespace {
/// Moves a rectangle at (`x`, `y`) of `size` as little as needed to lie inside `available`: the
/// far edge first, then the near one, so that the top-left corner wins when nothing fits. Either
/// way the result lies on the screen, and so within int.
QRect clampedInto(qint64 x, qint64 y, QSize size, const QRect& available)
{
    // QRect::right() is the last column inside, hence the + 1: in an area 1920 wide from 0, a
    // width of 300 puts x at 1620 at most.
    x = std::max(std::min(x, qint64{available.right()} + 1 - size.width()), qint64{available.left()});
    y = std::max(std::min(y, qint64{available.bottom()} + 1 - size.height()), qint64{available.top()});
    return {QPoint(static_cast<int>(x), static_cast<int>(y)), size};
}
} // namespace

QRect popoverGeometry(QPoint anchor, QSize size, const QRect& available, int gap)
{
    // In 64 bits: the anchor is whatever pair of ints the panel (or any process of the user's) sent
    // with Activate, and a step from it may leave the range of int.
    const qint64 width = size.width();
    const qint64 height = size.height();
    const bool below = anchor.y() < available.center().y();
    qint64 x = qint64{anchor.x()} - width / 2;
    // Above the anchor the height comes off as well, since y is the top edge. With a gap of 8 and
    // an area starting at y 30, an anchor at y 10 gives 18, which clampedInto then moves to 30.
    qint64 y = below ? qint64{anchor.y()} + gap : qint64{anchor.y()} - gap - height;
    return clampedInto(x, y, size, available);
}

ScreenEdge edgeOf(const TrayDock& panel, const QRect& screen)
{
    const QMargins& strut = panel.strut;
    // The greatest reserve decides, and equal ones fall to the first tested: top, bottom, left,
    // then right. With no positive reserve, the dock's shape and position decide below.
    const int most = std::max({strut.left(), strut.right(), strut.top(), strut.bottom()});
    if (most > 0) {
        if (strut.top() == most) {
            return ScreenEdge::top;
        }
        if (strut.bottom() == most) {
            return ScreenEdge::bottom;
        }
        return strut.left() == most ? ScreenEdge::left : ScreenEdge::right;
    }
    const QPoint middle = panel.dock.center();
    // A square dock counts as a horizontal one, and a centre level with the screen's goes to the
    // bottom or right.
    if (panel.dock.width() >= panel.dock.height()) {
        return middle.y() < screen.center().y() ? ScreenEdge::top : ScreenEdge::bottom;
    }
    return middle.x() < screen.center().x() ? ScreenEdge::left : ScreenEdge::right;
}

QRect popoverAtTray(const TrayDock& panel, QSize size, const QRect& screen, const QRect& available)
{
    const QRect& dock = panel.dock;
    const bool hasTray = panel.tray.isValid();
    const ScreenEdge edge = edgeOf(panel, screen);
    const qint64 width = size.width();
    const qint64 height = size.height();
    qint64 x = 0;
    qint64 y = 0;
    switch (edge) {
    case ScreenEdge::top:
    case ScreenEdge::bottom: {
        // Without a tray window, or with its centre exactly on the dock's, the popover goes to the
        // far end.
        const bool atStart = hasTray && panel.tray.center().x() < dock.center().x();
        x = atStart ? qint64{dock.left()} : qint64{dock.right()} + 1 - width;
        // Both sides touch the dock without overlapping it: above a dock whose top is 1050, a
        // height of 282 gives y 768 and a last row of 1049.
        y = edge == ScreenEdge::top ? qint64{dock.bottom()} + 1 : qint64{dock.top()} - height;
        break;
    }
    case ScreenEdge::left:
    case ScreenEdge::right: {
        const bool atStart = hasTray && panel.tray.center().y() < dock.center().y();
        y = atStart ? qint64{dock.top()} : qint64{dock.bottom()} + 1 - height;
        x = edge == ScreenEdge::left ? qint64{dock.right()} + 1 : qint64{dock.left()} - width;
        break;
    }
    }
    return clampedInto(x, y, size, available);
}

TrayDock panelsOfTheFreeArea(const QRect& screen, const QRect& available)
{
    // Both right() and bottom() are inclusive on either rectangle, so their differences are plain
    // pixel counts with no + 1.
    const QMargins taken(available.left() - screen.left(), available.top() - screen.top(),
        screen.right() - available.right(), screen.bottom() - available.bottom());
    // With nothing taken, this flat dock makes edgeOf choose by shape and position, which gives
    // the top. Its bottom() is one less than its top, so popoverAtTray starts right at the
    // screen's first row.
    TrayDock panels{.dock = QRect(screen.topLeft(), QSize(screen.width(), 0)), .tray = {}, .strut = taken};
    switch (edgeOf(panels, screen)) {
    case ScreenEdge::top:
        // Also reached when no margin is positive, so a negative one must not become a height.
        panels.dock.setHeight(std::max(taken.top(), 0));
        break;
    case ScreenEdge::bottom:
        panels.dock = QRect(screen.left(), available.bottom() + 1, screen.width(), taken.bottom());
        break;
    case ScreenEdge::left:
        panels.dock = QRect(screen.left(), screen.top(), taken.left(), screen.height());
        break;
    case ScreenEdge::right:
        panels.dock = QRect(available.right() + 1, screen.top(), taken.right(), screen.height());
        break;
    }
    return panels;
}

QRect trayCornerGeometry(const QRect& screen, const QRect& available, QSize size)
{
    // On a 1920 × 1080 screen whose free area starts at y 32, a 300 × 282 popover lands at (1620,
    // 32).
    return popoverAtTray(panelsOfTheFreeArea(screen, available), size, screen, available);
}

QRect clearOfPanel(const QRect& available, const TrayDock& panel, const QRect& screen)
{
    const QRect& dock = panel.dock;
    // A dock without width or height is invalid too, such as the flat one panelsOfTheFreeArea
    // makes when there are no panels.
    if (!dock.isValid()) {
        return available;
    }
    QRect clear = available;
    switch (edgeOf(panel, screen)) {
    case ScreenEdge::top:
        // The edge only ever moves inwards, so an area that already leaves the panel out is not
        // cut twice.
        clear.setTop(std::max(clear.top(), dock.bottom() + 1));
        break;
    case ScreenEdge::bottom:
        clear.setBottom(std::min(clear.bottom(), dock.top() - 1));
        break;
    case ScreenEdge::left:
        clear.setLeft(std::max(clear.left(), dock.right() + 1));
        break;
    case ScreenEdge::right:
        clear.setRight(std::min(clear.right(), dock.left() - 1));
        break;
    }
    return clear.isValid() ? clear : available;
}

QRect logicalCover(const QRect& device, double scale)
{
    // NaN passes the comparison with zero, so the finite test has to catch it before the
    // divisions.
    if (!device.isValid() || !std::isfinite(scale) || scale <= 0) {
        return {};
    }
    // In doubles: the edges of the device pixels, x + width being the far edge's outside.
    const auto down = [scale](int pixels) { return static_cast<int>(std::floor(pixels / scale)); };
    const auto up = [scale](qint64 pixels) { return static_cast<int>(std::ceil(static_cast<double>(pixels) / scale)); };
    // Floor rather than truncation, so that a negative edge also rounds outwards: -1 at a scale of
    // 1.5 gives -1, not 0.
    const int left = down(device.left());
    const int top = down(device.top());
    const int right = up(qint64{device.left()} + device.width());
    const int bottom = up(qint64{device.top()} + device.height());
    // The two-point constructor takes inclusive corners. Device columns 101 to 150 at a scale of
    // 1.5 give 67 and 101, so logical columns 67 to 100.
    return {QPoint(left, top), QPoint(right - 1, bottom - 1)};
}

QRect popoverAtTopRight(QSize size, const QRect& available)
{
    return clampedInto(qint64{available.right()} + 1 - size.width(), available.top(), size, available);
}

bool isNear(QPoint a, QPoint b, int distance)
{
    // Widened before subtracting, as the difference of two ints may not fit in one.
    const qint64 across = qAbs(qint64{a.x()} - b.x());
    const qint64 down = qAbs(qint64{a.y()} - b.y());
    return across + down <= distance;
}

QRegion roundedWindowShape(QSize size, int radius)
{
    // At most half the shorter side, so that the top and bottom corners never share a row.
    radius = std::clamp(radius, 0, std::min(size.width(), size.height()) / 2);
    QRegion shape(QRect(QPoint(0, 0), size));
    if (radius == 0) {
        return shape;
    }
    // Each row of a corner keeps the pixels whose centres lie inside the circle, the same at all
    // four corners by symmetry.
    for (int row = 0; row < radius; ++row) {
        const double dy = radius - (row + 0.5);
        const double inside = std::sqrt(double(radius) * radius - dy * dy);
        // With a radius of 12, row 0 has dy 11.5 and inside about 3.43, so 9 pixels go; by row 11
        // none do.
        const int cut = static_cast<int>(std::lround(radius - inside));
        if (cut <= 0) {
            continue;
        }
        // The row and its mirror image from the bottom lose the same cut at both ends.
        for (const int y : {row, size.height() - 1 - row}) {
            shape -= QRegion(0, y, cut, 1);
            shape -= QRegion(size.width() - cut, y, cut, 1);
        }
    }
    return shape;
}

} // namespace solvane::app
