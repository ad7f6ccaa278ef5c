// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/x11/XcbRequests.h"

namespace solvane::platform::x11 {

// Small helpers over xcb that find a screen, look up atoms, widen a window's event mask and set a
// window's name. Replies and errors are held in XcbReply, so they are freed on every return path.
// Requests that change a window are sent checked and waited for, which turns the server's error
// into the returned bool.
const xcb_screen_t* screenOf(xcb_connection_t* connection, int screen)
{
    if (connection == nullptr || xcb_connection_has_error(connection) != 0 || screen < 0) {
        return nullptr;
    }
    for (auto roots = xcb_setup_roots_iterator(xcb_get_setup(connection)); roots.rem > 0; xcb_screen_next(&roots)) {
        if (screen-- == 0) {
            return roots.data;
        }
    }
    return nullptr;
}

std::vector<xcb_atom_t> internAtoms(xcb_connection_t* connection, std::initializer_list<QByteArrayView> names)
{
    std::vector<xcb_intern_atom_cookie_t> cookies;
    cookies.reserve(names.size());
    for (const QByteArrayView name : names) {
        // The 0 asks the server to create an atom that does not exist yet. All requests go out
        // before the first reply is awaited.
        cookies.push_back(xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()));
    }
    std::vector<xcb_atom_t> atoms;
    atoms.reserve(names.size());
    for (const auto cookie : cookies) {
        const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr));
        // A failed lookup still takes its place, because callers pick atoms by the position of the
        // name.
        atoms.push_back(reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE});
    }
    return atoms;
}

bool addEventMask(xcb_connection_t* connection, xcb_window_t window, std::uint32_t mask)
{
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    if (!attributes) {
        return false;
    }
    const std::uint32_t wanted = attributes->your_event_mask | mask;
    // With nothing to add, the second round trip is saved.
    if (wanted == attributes->your_event_mask) {
        return true;
    }
    const XcbReply<xcb_generic_error_t> error(xcb_request_check(
        connection, xcb_change_window_attributes_checked(connection, window, XCB_CW_EVENT_MASK, &wanted)));
    return !error;
}

bool setNetWmName(xcb_connection_t* connection, xcb_window_t window, QByteArrayView utf8)
{
    const std::vector<xcb_atom_t> atoms = internAtoms(connection, {"_NET_WM_NAME", "UTF8_STRING"});
    if (atoms[0] == XCB_ATOM_NONE || atoms[1] == XCB_ATOM_NONE) {
        return false;
    }
    // Format 8 makes the length a count of bytes, with no terminating null.
    const XcbReply<xcb_generic_error_t> error(xcb_request_check(connection,
        xcb_change_property_checked(connection, XCB_PROP_MODE_REPLACE, window, atoms[0], atoms[1], 8,
            static_cast<std::uint32_t>(utf8.size()), utf8.data())));
    return !error;
}

} // namespace solvane::platform::x11
