// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/PopoverPlacement.h"

#include <QPoint>
#include <QRect>

#include <memory>
#include <optional>

class QWindow;

namespace solvane::app {

/// What the window system does for the popover's window and tells of the panel around it, where it
/// can (X11); the application goes without where there is none (Wayland, offscreen).
class PopoverDesktop {
public:
    PopoverDesktop() = default;
    virtual ~PopoverDesktop() = default;
    PopoverDesktop(const PopoverDesktop&) = delete;
    PopoverDesktop& operator=(const PopoverDesktop&) = delete;
    PopoverDesktop(PopoverDesktop&&) = delete;
    PopoverDesktop& operator=(PopoverDesktop&&) = delete;

    /// Readies `window`, made but not mapped, for its mapping as a panel's popup: off the taskbar
    /// and the pager, and read by screen captures as it shows, its cut-off corners too. Before
    /// every showing, since the window manager forgets the states at each hiding.
    virtual void prepareToMap(QWindow& window) = 0;

    /// The panel that holds the tray, in screen coordinates: the one with the tray's window, or
    /// our `trayIcon`, or else the one at `near`, the last activation point. Nothing when no
    /// panel can be found.
    [[nodiscard]] virtual std::optional<TrayDock> trayDock(std::optional<QPoint> near, QRect trayIcon) = 0;

    /// Whether a window's opacity shows on the screen, which takes a compositing manager: without
    /// one a fade is work that nobody sees.
    [[nodiscard]] virtual bool showsOpacity() = 0;
};

/// The popover's desktop on X11; null when the application runs on another platform.
[[nodiscard]] std::unique_ptr<PopoverDesktop> x11PopoverDesktop();

} // namespace solvane::app
