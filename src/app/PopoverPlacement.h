#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace solvane::app {

/// Where the popover goes for a click at `anchor` (screen coordinates, logical pixels): centred on
/// the anchor across, `gap` below it when the anchor is in the upper half of `available` (a panel
/// at the top) and `gap` above it otherwise (a panel at the bottom), then moved as little as needed
/// to lie inside `available`, the screen's area without panels. A popover larger than the area
/// keeps its top-left corner inside it. Any anchor is taken, however far off the screen.
[[nodiscard]] QRect popoverGeometry(QPoint anchor, QSize size, const QRect& available, int gap);

/// Where the popover goes when only the screen and its free area are known (the panel's click
/// position is not): in the free area's corner at the end of the panel that takes the most room
/// from `screen`, where its tray is. Below a top panel (and on a screen without panels) the
/// top-right corner, above a bottom one the bottom-right, beside a left or right one the bottom
/// corner on that side. A popover larger than the area keeps its top-left corner inside it.
[[nodiscard]] QRect trayCornerGeometry(const QRect& screen, const QRect& available, QSize size);

/// Whether `a` and `b` are at most `distance` apart, across plus down (the Manhattan length), for
/// any two points: one of them may be a click position that a bus peer made up.
[[nodiscard]] bool isNear(QPoint a, QPoint b, int distance);

} // namespace solvane::app
