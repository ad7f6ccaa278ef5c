// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>

#include <functional>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

namespace solvane::platform::x11 {

/// What the panel really looks like on X11: the colour on screen of a dock window (one whose
/// `_NET_WM_WINDOW_TYPE` holds `_NET_WM_WINDOW_TYPE_DOCK`), read from the screen's pixels, and
/// the foreground a system tray asks its icons to draw in.
///
/// Docks are found among the root window's children, and one or two levels inside each (a
/// reparenting window manager keeps the type on the client inside its frame), so that it works with
/// and without a window manager. Coordinates are the root window's, in device pixels. Every
/// question asks the server afresh and waits for its answers; nothing is cached between them.
/// A connection that has failed, or a screen it does not have, answers nothing.
class PanelBackground {
public:
    /// A sample of a dock reads a band of at most kBand × kBand pixels around the point asked
    /// about, however large the dock.
    static constexpr int kBand = 256;

    /// `connection` must outlive this object; it is not owned.
    PanelBackground(xcb_connection_t* connection, int screen);

    /// The dominant colour of the topmost mapped dock whose rectangle holds `screenPoint`, in a
    /// band of at most kBand × kBand pixels around it, leaving out `exclude` (our own icon).
    [[nodiscard]] std::optional<QColor> atPoint(QPoint screenPoint, QRect exclude = {}) const;

    /// The same for the first mapped dock along the top edge of the screen, else the bottom edge:
    /// around the middle of `exclude` when it lies on that dock, else around the dock's middle.
    [[nodiscard]] std::optional<QColor> atEdge(QRect exclude = {}) const;

    /// The same for the dock that holds the window `icon` (an XEmbed tray icon, reparented into the
    /// tray by the panel): around the icon, leaving out the icon's own rectangle.
    [[nodiscard]] std::optional<QColor> atWindow(xcb_window_t icon) const;

    /// The foreground colour the system tray of this screen (the owner of `_NET_SYSTEM_TRAY_S<n>`)
    /// publishes in `_NET_SYSTEM_TRAY_COLORS`, when it does.
    [[nodiscard]] std::optional<QColor> trayForeground() const;

    /// A dock as found: its top-level window (a window manager's frame, or the dock itself) and
    /// where that lies on the root window.
    struct Dock {
        xcb_window_t window = XCB_WINDOW_NONE;
        QRect rect;
    };

    /// Every mapped dock on the screen, bottom to top in stacking order.
    [[nodiscard]] std::vector<Dock> allDocks() const
    {
        return docks([](QRect) { return true; });
    }

private:
    /// The mapped docks whose rectangle is `wanted`, bottom to top in stacking order.
    [[nodiscard]] std::vector<Dock> docks(const std::function<bool(QRect)>& wanted) const;
    [[nodiscard]] std::optional<QColor> sample(QRect dock, QPoint around, QRect exclude) const;

    xcb_connection_t* m_connection;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    QRect m_screen;
    xcb_atom_t m_windowType = XCB_ATOM_NONE;
    xcb_atom_t m_dockType = XCB_ATOM_NONE;
    xcb_atom_t m_wmState = XCB_ATOM_NONE;
    xcb_atom_t m_traySelection = XCB_ATOM_NONE;
    xcb_atom_t m_trayColours = XCB_ATOM_NONE;
};

} // namespace solvane::platform::x11
