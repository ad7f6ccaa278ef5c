// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/x11/PanelBackground.h"

#include "platform/x11/ScreenPixels.h"
#include "platform/x11/XcbRequests.h"

#include <QByteArray>

#include <algorithm>
#include <functional>
#include <span>

namespace solvane::platform::x11 {
namespace {

/// How far below a top-level window the client with the type may sit: a frame holds the client,
/// or a wrapper that holds it.
constexpr int kClientDepth = 2;
/// A bound on the parent chain of a tray icon, against a loop in what the server says.
constexpr int kMaxAncestors = 64;

using PropertyReply = XcbReply<xcb_get_property_reply_t>;

// Checks type and format before touching the value, because the payload is an array of 32-bit
// atoms only when both match. A null reply, which a failed request leaves, counts as not holding
// the atom.
bool holdsAtom(const xcb_get_property_reply_t* reply, xcb_atom_t atom)
{
    if (reply == nullptr || reply->type != XCB_ATOM_ATOM || reply->format != 32) {
        return false;
    }
    // The value length is in bytes, so 8 bytes make a span of two atoms. The span points into the
    // reply and must not outlive it.
    const std::span atoms(static_cast<const xcb_atom_t*>(xcb_get_property_value(reply)),
        static_cast<std::size_t>(xcb_get_property_value_length(reply)) / sizeof(xcb_atom_t));
    return std::find(atoms.begin(), atoms.end(), atom) != atoms.end();
}

// The server answers a request for an absent property with type None. A property that exists with
// an unexpected type still counts as set here, although holdsAtom would find nothing in it.
bool isSet(const xcb_get_property_reply_t* reply)
{
    return reply != nullptr && reply->type != XCB_ATOM_NONE;
}

// Only sends the request. The caller collects the reply from the cookie, which lets it send many
// requests before it waits for the first answer.
xcb_get_property_cookie_t askAtoms(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    // 32 atoms are more window types than any window has.
    return xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 32);
}

// The span borrows the memory of `tree`, so the reply has to stay alive while the children are
// walked. The server lists them bottom to top in stacking order, and docks() relies on that.
std::span<const xcb_window_t> childrenOf(const xcb_query_tree_reply_t* tree)
{
    return {xcb_query_tree_children(tree), static_cast<std::size_t>(xcb_query_tree_children_length(tree))};
}

/// The layout of images of `depth` with `visual`, when it is TrueColor.
std::optional<PixelFormat> formatOf(xcb_connection_t* connection, std::uint8_t depth, xcb_visualid_t visual)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    PixelFormat format;
    format.mostSignificantFirst = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    bool knownDepth = false;
    // The bits a pixel takes up can exceed its depth: depth 24 is commonly stored in 32 bits. Both
    // numbers therefore come from the setup's table and are not computed from `depth`.
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem > 0; xcb_format_next(&formats)) {
        if (formats.data->depth == depth) {
            format.bitsPerPixel = formats.data->bits_per_pixel;
            format.scanlinePad = formats.data->scanline_pad;
            knownDepth = true;
        }
    }
    if (!knownDepth) {
        return std::nullopt;
    }
    for (auto roots = xcb_setup_roots_iterator(setup); roots.rem > 0; xcb_screen_next(&roots)) {
        for (auto depths = xcb_screen_allowed_depths_iterator(roots.data); depths.rem > 0; xcb_depth_next(&depths)) {
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0;
                 xcb_visualtype_next(&visuals)) {
                const xcb_visualtype_t& type = *visuals.data;
                if (type.visual_id == visual) {
                    // In other visual classes a pixel value goes through a colormap, so the masks
                    // alone would not give its colour.
                    if (type._class != XCB_VISUAL_CLASS_TRUE_COLOR) {
                        return std::nullopt;
                    }
                    format.redMask = type.red_mask;
                    format.greenMask = type.green_mask;
                    format.blueMask = type.blue_mask;
                    return format;
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace

// For an unknown screen the constructor returns early and m_root stays XCB_WINDOW_NONE. The
// queries test for that value, directly or through docks(), and then answer with nothing.
PanelBackground::PanelBackground(xcb_connection_t* connection, int screen) : m_connection(connection)
{
    const xcb_screen_t* ours = screenOf(connection, screen);
    if (ours == nullptr) {
        return;
    }
    m_root = ours->root;
    m_screen = QRect(0, 0, ours->width_in_pixels, ours->height_in_pixels);
    const QByteArray traySelection = "_NET_SYSTEM_TRAY_S" + QByteArray::number(screen);
    // The results are read by position below, so the order of the names and the order of the
    // assignments must change together.
    const auto atoms = internAtoms(connection,
        {"_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DOCK", "WM_STATE", traySelection, "_NET_SYSTEM_TRAY_COLORS"});
    m_windowType = atoms[0];
    m_dockType = atoms[1];
    m_wmState = atoms[2];
    m_traySelection = atoms[3];
    m_trayColours = atoms[4];
}

std::optional<QColor> PanelBackground::atPoint(QPoint screenPoint, QRect exclude) const
{
    const auto found = docks([screenPoint](QRect rect) { return rect.contains(screenPoint); });
    if (found.empty()) {
        return std::nullopt;
    }
    // docks() returns stacking order from the bottom up, so the last match is the one on top at
    // this point.
    return sample(found.back().rect, screenPoint, exclude);
}

std::optional<QColor> PanelBackground::atEdge(QRect exclude) const
{
    const QRect screen = m_screen;
    const auto atTop = [screen](QRect rect) { return rect.top() <= screen.top(); };
    // QRect::bottom() is the last row inside the rectangle. On a screen 1080 high it is 1079, and
    // a dock 40 high at y 1040 also ends at 1079, so it touches the edge.
    const auto atBottom = [screen](QRect rect) { return rect.bottom() >= screen.bottom(); };
    const auto found = docks([&](QRect rect) {
        // Requiring more width than height leaves out vertical panels, which may touch the top and
        // bottom edges too. The intersection test drops docks parked wholly off the screen.
        return rect.width() > rect.height() && rect.intersects(screen) && (atTop(rect) || atBottom(rect));
    });
    const auto along = [&](const auto& touchesEdge) -> std::optional<QColor> {
        // Walks backwards so that the topmost dock on this edge is taken when several overlap or
        // share it.
        const auto dock
            = std::find_if(found.rbegin(), found.rend(), [&](const Dock& each) { return touchesEdge(each.rect); });
        if (dock == found.rend()) {
            return std::nullopt;
        }
        // A default `exclude` is null and intersects nothing, which selects the dock's centre. If
        // `exclude` overlaps the dock only partly, its centre may lie outside, and sample() moves
        // the band back onto the dock.
        const QPoint around = dock->rect.intersects(exclude) ? exclude.center() : dock->rect.center();
        return sample(dock->rect, around, exclude);
    };
    // The bottom edge is tried both when no dock lies along the top and when the one found there
    // could not be sampled.
    if (auto top = along(atTop)) {
        return top;
    }
    return along(atBottom);
}

std::optional<QColor> PanelBackground::atWindow(xcb_window_t icon) const
{
    if (m_root == XCB_WINDOW_NONE || icon == XCB_WINDOW_NONE) {
        return std::nullopt;
    }
    xcb_connection_t* const c = m_connection;
    const XcbReply<xcb_query_tree_reply_t> iconTree(xcb_query_tree_reply(c, xcb_query_tree(c, icon), nullptr));
    // An icon under another root belongs to another screen, where m_root's coordinates and pixels
    // do not apply.
    if (!iconTree || iconTree->root != m_root) {
        return std::nullopt;
    }
    xcb_window_t dock = XCB_WINDOW_NONE;
    xcb_window_t ancestor = iconTree->parent;
    // The walk starts at the icon's parent and stops at the nearest ancestor with the dock type.
    // Reaching the root first means that no dock holds the icon.
    for (int step = 0; step < kMaxAncestors && dock == XCB_WINDOW_NONE; ++step) {
        if (ancestor == XCB_WINDOW_NONE || ancestor == m_root) {
            return std::nullopt;
        }
        const auto typeCookie = askAtoms(c, ancestor, m_windowType);
        const auto treeCookie = xcb_query_tree(c, ancestor);
        const PropertyReply type(xcb_get_property_reply(c, typeCookie, nullptr));
        const XcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, treeCookie, nullptr));
        if (holdsAtom(type.get(), m_dockType)) {
            dock = ancestor;
        } else {
            // A failed tree query sets the ancestor to none, so the check at the top of the next
            // step ends the search.
            ancestor = tree ? tree->parent : xcb_window_t{XCB_WINDOW_NONE};
        }
    }
    if (dock == XCB_WINDOW_NONE) {
        return std::nullopt;
    }

    // All five requests go out before the first reply is read, so they cost one round trip
    // together. Translating the point 0,0 gives the corner inside the border, the same corner that
    // docks() computes.
    const auto dockState = xcb_get_window_attributes(c, dock);
    const auto dockOrigin = xcb_translate_coordinates(c, dock, m_root, 0, 0);
    const auto dockSize = xcb_get_geometry(c, dock);
    const auto iconOrigin = xcb_translate_coordinates(c, icon, m_root, 0, 0);
    const auto iconSize = xcb_get_geometry(c, icon);
    const XcbReply<xcb_get_window_attributes_reply_t> state(xcb_get_window_attributes_reply(c, dockState, nullptr));
    const XcbReply<xcb_translate_coordinates_reply_t> dockAt(xcb_translate_coordinates_reply(c, dockOrigin, nullptr));
    const XcbReply<xcb_get_geometry_reply_t> dockGeometry(xcb_get_geometry_reply(c, dockSize, nullptr));
    const XcbReply<xcb_translate_coordinates_reply_t> iconAt(xcb_translate_coordinates_reply(c, iconOrigin, nullptr));
    const XcbReply<xcb_get_geometry_reply_t> iconGeometry(xcb_get_geometry_reply(c, iconSize, nullptr));
    // Viewable means that the dock and all its ancestors are mapped. Any null reply, for instance
    // because a window was destroyed meanwhile, also ends the query.
    if (!state || state->map_state != XCB_MAP_STATE_VIEWABLE || !dockAt || !dockGeometry || !iconAt || !iconGeometry) {
        return std::nullopt;
    }
    const QRect dockRect(dockAt->dst_x, dockAt->dst_y, dockGeometry->width, dockGeometry->height);
    const QRect iconRect(iconAt->dst_x, iconAt->dst_y, iconGeometry->width, iconGeometry->height);
    return sample(dockRect, iconRect.center(), iconRect);
}

std::optional<QColor> PanelBackground::trayForeground() const
{
    if (m_root == XCB_WINDOW_NONE) {
        return std::nullopt;
    }
    xcb_connection_t* const c = m_connection;
    const XcbReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, m_traySelection), nullptr));
    if (!owner || owner->owner == XCB_WINDOW_NONE) {
        return std::nullopt;
    }
    // Foreground, error, warning and success colours, each as red, green, blue in 0 … 65535.
    const PropertyReply colours(xcb_get_property_reply(
        c, xcb_get_property(c, 0, owner->owner, m_trayColours, XCB_ATOM_CARDINAL, 0, 12), nullptr));
    // Three values of 4 bytes are enough, since only the first colour is used. A shorter list
    // would make the reads below run past the reply.
    if (!colours || colours->type != XCB_ATOM_CARDINAL || colours->format != 32
        || xcb_get_property_value_length(colours.get()) < 3 * 4) {
        return std::nullopt;
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(colours.get()));
    // Caps the value before narrowing it: 0x10000 becomes 0xffff, where a plain cast to 16 bits
    // would turn it into 0.
    const auto channel = [](std::uint32_t value) { return static_cast<std::uint16_t>(std::min(value, 0xffffU)); };
    return QColor::fromRgba64(channel(values[0]), channel(values[1]), channel(values[2]));
}

// Narrows the root's children in three passes: by rectangle, then by map state and class, then by
// window type, searched level by level. Each pass keeps the order of the one before, so the result
// stays in stacking order.
std::vector<PanelBackground::Dock> PanelBackground::docks(const std::function<bool(QRect)>& wanted) const
{
    if (m_root == XCB_WINDOW_NONE) {
        return {};
    }
    xcb_connection_t* const c = m_connection;
    const XcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, m_root), nullptr));
    if (!tree) {
        return {};
    }

    // Every request of a round is sent before the first answer is awaited: a round trip per round,
    // however many windows there are. Only the windows where the caller would look are asked more
    // than their place: a desktop has dozens of top-level windows, and each request costs the
    // server time.
    std::vector<Dock> placed;
    {
        const auto children = childrenOf(tree.get());
        std::vector<xcb_get_geometry_cookie_t> asked;
        asked.reserve(children.size());
        for (const xcb_window_t child : children) {
            asked.push_back(xcb_get_geometry(c, child));
        }
        for (std::size_t index = 0; index < children.size(); ++index) {
            const XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, asked[index], nullptr));
            if (geometry) {
                // The server reports the outer corner of the border but a size without it. With x
                // 10 and a border of 2, the content starts at 12.
                const int border = geometry->border_width;
                const QRect rect(geometry->x + border, geometry->y + border, geometry->width, geometry->height);
                if (wanted(rect)) {
                    placed.push_back({children[index], rect});
                }
            }
        }
    }
    struct TopLevel {
        Dock dock;
        std::optional<bool> isDock;
    };
    std::vector<TopLevel> windows;
    {
        std::vector<xcb_get_window_attributes_cookie_t> asked;
        asked.reserve(placed.size());
        for (const Dock& window : placed) {
            asked.push_back(xcb_get_window_attributes(c, window.window));
        }
        for (std::size_t index = 0; index < placed.size(); ++index) {
            const XcbReply<xcb_get_window_attributes_reply_t> attributes(
                xcb_get_window_attributes_reply(c, asked[index], nullptr));
            // An input-only window can be mapped but has no pixels, so it cannot be a visible
            // dock.
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE
                && attributes->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT) {
                windows.push_back({placed[index], {}});
            }
        }
    }

    // A window with a type decides for its top-level window; so does a client (it has WM_STATE)
    // without one, which is a normal window. Otherwise look one level further down.
    struct Candidate {
        // Index into `windows`. It carries the starting top-level window down the tree, so that a
        // verdict on a nested client is stored for the frame.
        std::size_t topLevel;
        xcb_window_t window;
    };
    std::vector<Candidate> level;
    for (std::size_t index = 0; index < windows.size(); ++index) {
        level.push_back({index, windows[index].dock.window});
    }
    // Depth 0 tests the top-level windows themselves, and depths 1 and 2 test what lies inside
    // them. The loop ends early once nothing is undecided.
    for (int depth = 0; depth <= kClientDepth && !level.empty(); ++depth) {
        std::vector<std::pair<xcb_get_property_cookie_t, xcb_get_property_cookie_t>> asked;
        asked.reserve(level.size());
        for (const Candidate& candidate : level) {
            // WM_STATE is requested with length 0 because only its presence matters, and the
            // reply's type already shows that.
            asked.emplace_back(askAtoms(c, candidate.window, m_windowType),
                xcb_get_property(c, 0, candidate.window, m_wmState, XCB_GET_PROPERTY_TYPE_ANY, 0, 0));
        }
        std::vector<Candidate> undecided;
        for (std::size_t index = 0; index < level.size(); ++index) {
            const PropertyReply type(xcb_get_property_reply(c, asked[index].first, nullptr));
            const PropertyReply state(xcb_get_property_reply(c, asked[index].second, nullptr));
            std::optional<bool>& isDock = windows[level[index].topLevel].isDock;
            // The first window in a level that decides settles its top-level window, and later
            // ones are skipped. Both replies are collected before this test, so no cookie is left
            // without its reply being read.
            if (isDock) {
                continue;
            }
            if (isSet(type.get())) {
                isDock = holdsAtom(type.get(), m_dockType);
            } else if (isSet(state.get())) {
                isDock = false;
            } else {
                undecided.push_back(level[index]);
            }
        }
        level.clear();
        // Children of the deepest level would never be examined, so they are not requested.
        if (depth == kClientDepth) {
            break;
        }
        std::vector<xcb_query_tree_cookie_t> trees;
        trees.reserve(undecided.size());
        for (const Candidate& candidate : undecided) {
            trees.push_back(xcb_query_tree(c, candidate.window));
        }
        for (std::size_t index = 0; index < undecided.size(); ++index) {
            const XcbReply<xcb_query_tree_reply_t> below(xcb_query_tree_reply(c, trees[index], nullptr));
            if (below) {
                for (const xcb_window_t child : childrenOf(below.get())) {
                    level.push_back({undecided[index].topLevel, child});
                }
            }
        }
    }

    std::vector<Dock> found;
    for (const TopLevel& window : windows) {
        // A window still undecided after the last level counts as no dock.
        if (window.isDock.value_or(false)) {
            found.push_back(window.dock);
        }
    }
    return found;
}

std::optional<QColor> PanelBackground::sample(QRect dock, QPoint around, QRect exclude) const
{
    // The server refuses an image request that reaches outside the root window, so the dock is
    // clipped to the screen first.
    const QRect visible = dock & m_screen;
    if (visible.isEmpty()) {
        return std::nullopt;
    }
    const int width = std::min(visible.width(), kBand);
    const int height = std::min(visible.height(), kBand);
    // Centres the band on `around`, then shifts it to fit. On a visible dock from x 0 to 1919 with
    // `around` at 1900, the start 1900 - 128 = 1772 is clamped to 1919 - 256 + 1 = 1664. The upper
    // limit cannot fall below the lower one, because `width` never exceeds the visible width.
    const int x = std::clamp(around.x() - width / 2, visible.left(), visible.right() - width + 1);
    const int y = std::clamp(around.y() - height / 2, visible.top(), visible.bottom() - height + 1);
    const QRect band(x, y, width, height);

    xcb_connection_t* const c = m_connection;
    const XcbReply<xcb_get_image_reply_t> image(xcb_get_image_reply(c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
            static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height), ~0U),
        nullptr));
    if (!image) {
        return std::nullopt;
    }
    // Depth and visual are taken from the image reply itself, so the layout describes exactly the
    // pixels that were delivered.
    const auto format = formatOf(c, image->depth, image->visual);
    if (!format) {
        return std::nullopt;
    }
    const QByteArrayView pixels(xcb_get_image_data(image.get()), xcb_get_image_data_length(image.get()));
    // Moves `exclude` from root to band coordinates: with the band at 1664,1040, an icon at
    // 1888,1048 lands at 224,8. The part outside the band is cut off.
    const QRect skipped = exclude.isEmpty() ? QRect() : exclude.translated(-band.topLeft()) & QRect({}, band.size());
    return dominantColour(pixels, band.size(), *format, skipped);
}

} // namespace solvane::platform::x11
