// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QRect>

#include <array>
#include <cstdint>
#include <optional>
#include <xcb/xcb.h>

namespace solvane::platform::x11 {

/// The dock (a window of `_NET_WM_WINDOW_TYPE_DOCK`: a panel) that holds the system tray, in the
/// root window's coordinates, device pixels.
struct TrayDockWindows {
    QRect dock;
    /// The tray's own window when it lies in the dock (the tray selection's owner, or the icon
    /// given); null when the dock draws the tray itself (status notifier items have no window).
    QRect tray;
    /// The space the dock reserves at the root window's left, right, top and bottom edges, from its
    /// `_NET_WM_STRUT_PARTIAL` or `_NET_WM_STRUT`; all zero when it reserves none.
    std::array<std::uint32_t, 4> strut{};

    friend bool operator==(const TrayDockWindows&, const TrayDockWindows&) = default;
};

/// Finds the dock of `screen` that holds the tray, asking the server afresh each time: the dock
/// holding the owner of `_NET_SYSTEM_TRAY_S<screen>`; else the one holding `trayIcon` (our XEmbed
/// icon, device pixels); else the dock that holds a window of the X client that owns the selection
/// (a panel that runs its tray in a process of its own, which owns the selection with a window off
/// the screen and embeds another in the dock: that one is the tray's window); else the topmost dock holding
/// `near` (the last activation point); else the only dock there is. Nothing when no dock is
/// mapped, or the connection has failed.
[[nodiscard]] std::optional<TrayDockWindows> findTrayDock(
    xcb_connection_t* connection, int screen, std::optional<QPoint> near, QRect trayIcon);

} // namespace solvane::platform::x11
