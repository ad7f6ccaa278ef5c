#include "app/PopoverPlacement.h"

#include <QtGlobal>

#include <algorithm>

namespace solvane::app {

QRect popoverGeometry(QPoint anchor, QSize size, const QRect& available, int gap)
{
    // In 64 bits: the anchor is whatever pair of ints the panel (or any process of the user's) sent
    // with Activate, and a step from it may leave the range of int.
    const qint64 width = size.width();
    const qint64 height = size.height();
    const bool below = anchor.y() < available.center().y();
    qint64 x = qint64{anchor.x()} - width / 2;
    qint64 y = below ? qint64{anchor.y()} + gap : qint64{anchor.y()} - gap - height;
    // The far edge first, then the near one, so that the top-left corner wins when nothing fits.
    // Either way the result lies on the screen, and so within int.
    x = std::max(std::min(x, qint64{available.right()} + 1 - width), qint64{available.left()});
    y = std::max(std::min(y, qint64{available.bottom()} + 1 - height), qint64{available.top()});
    return {QPoint(static_cast<int>(x), static_cast<int>(y)), size};
}

QRect trayCornerGeometry(const QRect& screen, const QRect& available, QSize size)
{
    // What each edge's panels take from the screen, in logical pixels.
    const int top = available.top() - screen.top();
    const int bottom = screen.bottom() - available.bottom();
    const int left = available.left() - screen.left();
    const int right = screen.right() - available.right();
    const int most = std::max({top, bottom, left, right});
    const bool onTheLeft = most > 0 && left == most && top < most && bottom < most;
    const bool atTheTop = most <= 0 || top == most;
    const int x = onTheLeft ? available.left() : available.right() + 1 - size.width();
    const int y = atTheTop ? available.top() : available.bottom() + 1 - size.height();
    // Larger than the area: its top-left corner.
    return {QPoint(std::max(x, available.left()), std::max(y, available.top())), size};
}

bool isNear(QPoint a, QPoint b, int distance)
{
    const qint64 across = qAbs(qint64{a.x()} - b.x());
    const qint64 down = qAbs(qint64{a.y()} - b.y());
    return across + down <= distance;
}

} // namespace solvane::app
