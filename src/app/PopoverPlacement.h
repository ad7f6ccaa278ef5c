// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

namespace solvane::app {

/// Where the popover goes for a click at `anchor` (screen coordinates, logical pixels): centred on
/// the anchor across, `gap` below it when the anchor is in the upper half of `available` (a panel
/// at the top) and `gap` above it otherwise (a panel at the bottom), then moved as little as needed
/// to lie inside `available`, the screen's area without panels. A popover larger than the area
/// keeps its top-left corner inside it. Any anchor is taken, however far off the screen.
[[nodiscard]] QRect popoverGeometry(QPoint anchor, QSize size, const QRect& available, int gap);

/// The panel that holds the tray, in screen coordinates (logical pixels).
struct TrayDock {
    QRect dock;
    /// The tray's own window inside the dock, where the panel has one; else null.
    QRect tray;
    /// The space the panel reserves at the screen's left, right, top and bottom edges; none when
    /// it reserves none (no strut, or no window manager to read one).
    QMargins strut;

    friend bool operator==(const TrayDock&, const TrayDock&) = default;
};

enum class ScreenEdge { top, bottom, left, right };

/// The panels as the free area shows them, where no panel window can be found (GNOME Shell's top
/// bar, a Wayland compositor's): one dock along the edge of `screen` that loses the most to them,
/// reserving what they take; without panels, a dock of no height along the top. No tray window.
[[nodiscard]] TrayDock panelsOfTheFreeArea(const QRect& screen, const QRect& available);

/// Where the popover goes when only the screen and its free area are known (the panel's click
/// position is not): in the free area's corner at the end of the panel that takes the most room
/// from `screen`, where its tray is. Below a top panel (and on a screen without panels) the
/// top-right corner, above a bottom one the bottom-right, beside a left or right one the bottom
/// corner on that side. A popover larger than the area keeps its top-left corner inside it.
[[nodiscard]] QRect trayCornerGeometry(const QRect& screen, const QRect& available, QSize size);

/// The edge of the screen the panel stands on: the one it reserves most space at, else the nearer
/// of top and bottom for a panel wider than high, of left and right for one higher than wide.
/// `screen` is the whole area the strut counts from.
[[nodiscard]] ScreenEdge edgeOf(const TrayDock& panel, const QRect& screen);

/// Where the popover goes when no click says where: at the panel's end that holds the tray (the
/// right or bottom end, unless the tray's window lies in the panel's first half), right outside the
/// panel on the side away from the screen's edge, then moved as little as needed to lie inside
/// `available`, as for a click.
[[nodiscard]] QRect popoverAtTray(const TrayDock& panel, QSize size, const QRect& screen, const QRect& available);

/// Where the popover goes when there is no panel to open it by: in the top-right corner of
/// `available`, the screen's work area. A popover larger than the area keeps its top-left corner
/// inside it.
[[nodiscard]] QRect popoverAtTopRight(QSize size, const QRect& available);

/// `available` without the band of the screen that `panel` stands in: a panel that reserves no
/// space (trayer by default, or any panel without a window manager to read its strut) still covers
/// what lies under it, and the popover must leave its items clickable. Cut at the panel's inner edge
/// on the side of the screen it stands on (edgeOf); a panel whose dock is null, or one that would
/// leave no room, leaves the area as it is.
[[nodiscard]] QRect clearOfPanel(const QRect& available, const TrayDock& panel, const QRect& screen);

/// The rectangle in logical pixels that covers every device pixel of `device` at `scale` device
/// pixels a logical one: the outer bound, so that what keeps clear of it keeps clear of each of
/// its device pixels. Null for a null rectangle or a scale that is not positive and finite.
[[nodiscard]] QRect logicalCover(const QRect& device, double scale);

/// The window's shape for corners rounded with `radius` (logical pixels): the whole `size` but
/// the four corners outside quarter circles, to the pixel. Where the window system shapes
/// windows (X11), what is cut off shows the desktop behind, with or without a compositor.
[[nodiscard]] QRegion roundedWindowShape(QSize size, int radius);

/// Whether `a` and `b` are at most `distance` apart, across plus down (the Manhattan length), for
/// any two points: one of them may be a click position that a bus peer made up.
[[nodiscard]] bool isNear(QPoint a, QPoint b, int distance);

} // namespace solvane::app
