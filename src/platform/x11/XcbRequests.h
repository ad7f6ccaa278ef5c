// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArrayView>

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace solvane::platform::x11 {

/// xcb hands out replies, errors and events in malloc'ed memory for the caller to free.
struct FreeXcb {
    void operator()(void* memory) const noexcept { std::free(memory); }
};

/// An owned xcb reply (or error, or event); null when the request failed.
template <typename Reply> using XcbReply = std::unique_ptr<Reply, FreeXcb>;

/// The screen numbered `screen` in the connection's setup; null when there is none, or the
/// connection has failed.
[[nodiscard]] const xcb_screen_t* screenOf(xcb_connection_t* connection, int screen);

/// The atoms of `names`, asked for together (one round trip); XCB_ATOM_NONE where the server
/// would not answer.
[[nodiscard]] std::vector<xcb_atom_t> internAtoms(
    xcb_connection_t* connection, std::initializer_list<QByteArrayView> names);

/// Adds `mask` to the events this client has selected on `window`. Selecting replaces the
/// client's whole mask, and on the application's connection the client is Qt, which selects
/// events on the root window (and on the XSETTINGS owner) for itself: so what is there is kept.
/// False when the window is gone; its error is taken here, not left for the event queue.
bool addEventMask(xcb_connection_t* connection, xcb_window_t window, std::uint32_t mask);

/// Sets `_NET_WM_NAME`, the window's name as UTF-8 that panels, trays and window lists read before
/// the older WM_NAME. False when the server refused (the window is gone); its error is taken here.
bool setNetWmName(xcb_connection_t* connection, xcb_window_t window, QByteArrayView utf8);

} // namespace solvane::platform::x11
