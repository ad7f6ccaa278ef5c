// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/x11/TrayDock.h"

#include "platform/x11/PanelBackground.h"
#include "platform/x11/XcbRequests.h"

#include <QByteArray>

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace solvane::platform::x11 {
namespace {

/// A bound on a window's chain of parents, against a loop in what the server says.
constexpr int kMaxAncestors = 64;

struct Place {
    /// The root window's child that holds the window (or the window itself).
    xcb_window_t topLevel = XCB_WINDOW_NONE;
    QRect rect;
};

std::optional<Place> placeOf(xcb_connection_t* c, xcb_window_t root, xcb_window_t window)
{
    const auto origin = xcb_translate_coordinates(c, window, root, 0, 0);
    const auto size = xcb_get_geometry(c, window);
    const XcbReply<xcb_translate_coordinates_reply_t> at(xcb_translate_coordinates_reply(c, origin, nullptr));
    const XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, size, nullptr));
    if (!at || !geometry) {
        return std::nullopt;
    }
    Place place{window, QRect(at->dst_x, at->dst_y, geometry->width, geometry->height)};
    for (int step = 0; step < kMaxAncestors; ++step) {
        const XcbReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, place.topLevel), nullptr));
        if (!tree || tree->root != root) {
            return std::nullopt;
        }
        if (tree->parent == root || tree->parent == XCB_WINDOW_NONE) {
            return place;
        }
        place.topLevel = tree->parent;
    }
    return std::nullopt;
}

/// The windows at and up to two levels below `topLevel`: the dock's own window sits there inside
/// a window manager's frame. One round trip a level: a panel holds dozens of windows (80 in
/// xfce4-panel with its default plugins), and a round trip each cost 4 ms of an opening.
std::vector<xcb_window_t> windowsDownFrom(xcb_connection_t* c, xcb_window_t topLevel)
{
    std::vector<xcb_window_t> found{topLevel};
    std::size_t levelStart = 0;
    for (int depth = 0; depth < 2; ++depth) {
        const std::size_t levelEnd = found.size();
        std::vector<xcb_query_tree_cookie_t> asked;
        asked.reserve(levelEnd - levelStart);
        for (std::size_t index = levelStart; index < levelEnd; ++index) {
            asked.push_back(xcb_query_tree(c, found[index]));
        }
        for (const auto cookie : asked) {
            const XcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, cookie, nullptr));
            if (tree) {
                const std::span children(xcb_query_tree_children(tree.get()),
                    static_cast<std::size_t>(xcb_query_tree_children_length(tree.get())));
                found.insert(found.end(), children.begin(), children.end());
            }
        }
        levelStart = levelEnd;
    }
    return found;
}

/// How deep inside a dock, and how many windows of it, the tray's client is looked for.
constexpr int kEmbedDepth = 6;
constexpr std::size_t kMaxWindows = 4096;

/// A window at or below `top` (breadth first, within kEmbedDepth levels) that the X client whose
/// base is `client` made.
std::optional<xcb_window_t> windowOfClient(
    xcb_connection_t* c, xcb_window_t top, std::uint32_t client, std::uint32_t clientBits)
{
    std::vector<xcb_window_t> level{top};
    std::size_t seen = 0;
    for (int depth = 0; depth <= kEmbedDepth && !level.empty() && seen < kMaxWindows; ++depth) {
        for (const xcb_window_t window : level) {
            if ((window & clientBits) == client) {
                return window;
            }
        }
        seen += level.size();
        // One round trip a level: every query is sent before the first answer is awaited.
        std::vector<xcb_query_tree_cookie_t> asked;
        asked.reserve(level.size());
        for (const xcb_window_t window : level) {
            asked.push_back(xcb_query_tree(c, window));
        }
        std::vector<xcb_window_t> next;
        for (const auto cookie : asked) {
            const XcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, cookie, nullptr));
            if (tree) {
                const std::span children(xcb_query_tree_children(tree.get()),
                    static_cast<std::size_t>(xcb_query_tree_children_length(tree.get())));
                next.insert(next.end(), children.begin(), children.end());
            }
        }
        level = std::move(next);
    }
    return std::nullopt;
}

/// The first strut found on `windows`, the partial one before the old one. Every window's two
/// properties are asked for before the first answer is awaited: one round trip for all of them.
std::array<std::uint32_t, 4> strutOf(
    xcb_connection_t* c, const std::vector<xcb_window_t>& windows, xcb_atom_t partial, xcb_atom_t whole)
{
    std::vector<xcb_get_property_cookie_t> asked;
    asked.reserve(2 * windows.size());
    for (const xcb_window_t window : windows) {
        for (const xcb_atom_t property : {partial, whole}) {
            asked.push_back(xcb_get_property(c, 0, window, property, XCB_ATOM_CARDINAL, 0, 12));
        }
    }
    std::optional<std::array<std::uint32_t, 4>> strut;
    // Every reply is taken, the ones after the first strut too, so that none is left queued.
    for (const auto cookie : asked) {
        const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, cookie, nullptr));
        if (!strut && reply && reply->type == XCB_ATOM_CARDINAL && reply->format == 32
            && xcb_get_property_value_length(reply.get()) >= 4 * 4) {
            const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
            strut = std::array<std::uint32_t, 4>{values[0], values[1], values[2], values[3]};
        }
    }
    return strut.value_or(std::array<std::uint32_t, 4>{});
}

} // namespace

std::optional<TrayDockWindows> findTrayDock(
    xcb_connection_t* connection, int screen, std::optional<QPoint> near, QRect trayIcon)
{
    const xcb_screen_t* ours = screenOf(connection, screen);
    if (ours == nullptr) {
        return std::nullopt;
    }
    xcb_connection_t* const c = connection;
    const xcb_window_t root = ours->root;
    // Panels keep hidden docks off the screen (xfce4-panel's autohide helpers).
    std::vector<PanelBackground::Dock> docks = PanelBackground(c, screen).allDocks();
    const QRect screenRect(0, 0, ours->width_in_pixels, ours->height_in_pixels);
    std::erase_if(docks, [&](const PanelBackground::Dock& dock) { return !dock.rect.intersects(screenRect); });
    if (docks.empty()) {
        return std::nullopt;
    }
    const auto atoms
        = internAtoms(c, {"_NET_SYSTEM_TRAY_S" + QByteArray::number(screen), "_NET_WM_STRUT_PARTIAL", "_NET_WM_STRUT"});
    const XcbReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atoms[0]), nullptr));
    const xcb_window_t tray = owner ? owner->owner : xcb_window_t{XCB_WINDOW_NONE};
    const std::optional<Place> trayPlace = tray != XCB_WINDOW_NONE ? placeOf(c, root, tray) : std::nullopt;

    const auto result = [&](const PanelBackground::Dock& dock, QRect trayRect) {
        return TrayDockWindows{dock.rect, dock.rect.contains(trayRect) ? trayRect : QRect(),
            strutOf(c, windowsDownFrom(c, dock.window), atoms[1], atoms[2])};
    };
    // Topmost first.
    const auto first = [&](const auto& holds) { return std::find_if(docks.rbegin(), docks.rend(), holds); };

    if (trayPlace) {
        if (const auto dock = first([&](const auto& each) { return each.window == trayPlace->topLevel; });
            dock != docks.rend()) {
            return result(*dock, trayPlace->rect);
        }
    }
    if (trayIcon.isValid()) {
        if (const auto dock = first([&](const auto& each) { return each.rect.contains(trayIcon.center()); });
            dock != docks.rend()) {
            return result(*dock, trayIcon);
        }
    }
    if (tray != XCB_WINDOW_NONE) {
        // Every window an X client makes carries the client's base in the bits outside the
        // server's resource mask, the same for all clients. A panel that runs its tray in a
        // process of its own (xfce4-panel's plugins) embeds a window of that process in the dock.
        const std::uint32_t clientBits = ~xcb_get_setup(c)->resource_id_mask;
        for (auto dock = docks.rbegin(); dock != docks.rend(); ++dock) {
            if (const auto held = windowOfClient(c, dock->window, tray & clientBits, clientBits)) {
                const std::optional<Place> heldPlace = placeOf(c, root, *held);
                return result(*dock, heldPlace ? heldPlace->rect : QRect());
            }
        }
    }
    if (near) {
        if (const auto dock = first([&](const auto& each) { return each.rect.contains(*near); });
            dock != docks.rend()) {
            return result(*dock, QRect());
        }
    }
    if (docks.size() == 1) {
        return result(docks.front(), QRect());
    }
    return std::nullopt;
}

} // namespace solvane::platform::x11
