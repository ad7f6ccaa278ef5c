// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <xcb/xcb.h>

namespace solvane::platform::x11 {

/// Adds `_NET_WM_STATE_SKIP_TASKBAR` and `_NET_WM_STATE_SKIP_PAGER` to the `_NET_WM_STATE` of
/// `window`, keeping what it holds, so that taskbars and pagers leave it out as they do a panel's
/// own popups. For a window that is not mapped: a window manager reads the property when the
/// window maps, and removes it when the window is withdrawn again, so it is written before every
/// map (Qt merges its own states into what it finds there). False when the window is gone.
bool addSkipTaskbarAndPager(xcb_connection_t* connection, xcb_window_t window);

/// Gives `window`, where it has the screen's own visual, the screen's default colormap in place of
/// the private one Qt makes for every window. A screen capture that reads the screen colormap by
/// colormap (xwd) takes a window with a colormap of its own as its whole rectangle, and so shows
/// what the window's shape cuts off (rounded corners) as black rather than what lies behind. For
/// a window that is not mapped yet. False when the window is gone or the server refused; true when
/// there was nothing to change.
bool useScreenColormap(xcb_connection_t* connection, xcb_window_t window);

/// Whether a compositing manager runs on `screen` (an owner of `_NET_WM_CM_S<screen>`, as EWMH has
/// it): only then does a window's `_NET_WM_WINDOW_OPACITY` show. False when the connection has
/// failed.
[[nodiscard]] bool compositorRuns(xcb_connection_t* connection, int screen);

} // namespace solvane::platform::x11
