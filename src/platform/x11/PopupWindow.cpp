// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/x11/PopupWindow.h"

#include "platform/x11/XcbRequests.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace solvane::platform::x11 {

// Three stateless helpers that prepare a popup's X window or ask about the display, each over a
// connection the caller keeps owning. Each first turns away a null or failed connection, then
// waits for the server's replies, so a call costs at least one round trip. The two that change a
// window read its present state first, write only when something differs, and use checked
// requests, so that a refusal comes back as false rather than as an event in the caller's queue.
bool addSkipTaskbarAndPager(xcb_connection_t* connection, xcb_window_t window)
{
    if (connection == nullptr || xcb_connection_has_error(connection) != 0 || window == XCB_WINDOW_NONE) {
        return false;
    }
    const auto atoms
        = internAtoms(connection, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    if (std::find(atoms.begin(), atoms.end(), xcb_atom_t{XCB_ATOM_NONE}) != atoms.end()) {
        return false;
    }
    // 64 atoms are more states than EWMH defines.
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atoms[0], XCB_ATOM_ATOM, 0, 64), nullptr));
    if (!reply) {
        return false;
    }
    std::vector<xcb_atom_t> states;
    // A window without the property answers with type None and format 0, so the list starts empty
    // and both states are still written.
    if (reply->type == XCB_ATOM_ATOM && reply->format == 32) {
        // The length is in bytes: 12 bytes hold 3 atoms.
        const std::span held(static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / sizeof(xcb_atom_t));
        states.assign(held.begin(), held.end());
    }
    // If the window holds one other state and the taskbar one, the size goes from 2 to 3 and the
    // list is written; if it holds both, the size stays and no request is sent.
    const std::size_t before = states.size();
    for (const xcb_atom_t wanted : {atoms[1], atoms[2]}) {
        if (std::find(states.begin(), states.end(), wanted) == states.end()) {
            states.push_back(wanted);
        }
    }
    if (states.size() == before) {
        return true;
    }
    // Replace mode overwrites the whole property, so the list must carry the states read above or
    // they would be lost.
    const XcbReply<xcb_generic_error_t> error(xcb_request_check(connection,
        xcb_change_property_checked(connection, XCB_PROP_MODE_REPLACE, window, atoms[0], XCB_ATOM_ATOM, 32,
            static_cast<std::uint32_t>(states.size()), states.data())));
    return !error;
}

bool useScreenColormap(xcb_connection_t* connection, xcb_window_t window)
{
    if (connection == nullptr || xcb_connection_has_error(connection) != 0 || window == XCB_WINDOW_NONE) {
        return false;
    }
    // Both requests go out before either reply is awaited, which makes one round trip of two.
    const auto attributesCookie = xcb_get_window_attributes(connection, window);
    const auto geometryCookie = xcb_get_geometry(connection, window);
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, attributesCookie, nullptr));
    const XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(connection, geometryCookie, nullptr));
    if (!attributes || !geometry) {
        return false;
    }
    // The caller names no screen, so the window's is found by matching the root that its geometry
    // reports.
    for (auto roots = xcb_setup_roots_iterator(xcb_get_setup(connection)); roots.rem > 0; xcb_screen_next(&roots)) {
        const xcb_screen_t& screen = *roots.data;
        if (screen.root != geometry->root) {
            continue;
        }
        // Another visual (an ARGB one) needs a colormap of its own.
        if (attributes->visual != screen.root_visual || attributes->colormap == screen.default_colormap) {
            return true;
        }
        const std::uint32_t colormap = screen.default_colormap;
        const XcbReply<xcb_generic_error_t> error(xcb_request_check(
            connection, xcb_change_window_attributes_checked(connection, window, XCB_CW_COLORMAP, &colormap)));
        return !error;
    }
    return false;
}

bool compositorRuns(xcb_connection_t* connection, int screen)
{
    if (connection == nullptr || xcb_connection_has_error(connection) != 0 || screen < 0) {
        return false;
    }
    // Each screen has a selection of its own: screen 0 asks for _NET_WM_CM_S0.
    const auto atoms = internAtoms(connection, {"_NET_WM_CM_S" + QByteArray::number(screen)});
    if (atoms[0] == XCB_ATOM_NONE) {
        return false;
    }
    const XcbReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atoms[0]), nullptr));
    // A missing reply counts as no compositor.
    return owner && owner->owner != XCB_WINDOW_NONE;
}

} // namespace solvane::platform::x11
