#include "app/PopoverPlacement.h"

#include <algorithm>

namespace solvane::app {

QRect popoverGeometry(QPoint anchor, QSize size, const QRect& available, int gap)
{
    const bool below = anchor.y() < available.center().y();
    int x = anchor.x() - size.width() / 2;
    int y = below ? anchor.y() + gap : anchor.y() - gap - size.height();
    // The far edge first, then the near one, so that the top-left corner wins when nothing fits.
    x = std::max(std::min(x, available.right() + 1 - size.width()), available.left());
    y = std::max(std::min(y, available.bottom() + 1 - size.height()), available.top());
    return {QPoint(x, y), size};
}

} // namespace solvane::app
