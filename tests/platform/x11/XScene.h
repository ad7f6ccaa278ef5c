// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/x11/XcbRequests.h"

#include <QByteArray>
#include <QList>
#include <QRect>

#include <cstdint>
#include <vector>
#include <xcb/xcb.h>

namespace solvane::test {

/// A test's own connection to the X server in DISPLAY, and the windows it makes there: they go
/// when the scene does, since the server destroys a client's windows when it disconnects.
class XScene {
public:
    XScene() : m_connection(xcb_connect(nullptr, &m_screenNumber))
    {
        m_screen = platform::x11::screenOf(m_connection, m_screenNumber);
    }
    ~XScene() { xcb_disconnect(m_connection); }
    XScene(const XScene&) = delete;
    XScene& operator=(const XScene&) = delete;
    XScene(XScene&&) = delete;
    XScene& operator=(XScene&&) = delete;

    [[nodiscard]] bool isConnected() const { return m_screen != nullptr; }
    [[nodiscard]] xcb_connection_t* connection() const { return m_connection; }
    [[nodiscard]] int screenNumber() const { return m_screenNumber; }
    [[nodiscard]] xcb_window_t root() const { return m_screen->root; }
    [[nodiscard]] QSize size() const { return {m_screen->width_in_pixels, m_screen->height_in_pixels}; }

    /// A window filled with `pixel` (0xrrggbb on the usual 24-bit screen), at `rect` in its
    /// parent's coordinates (the root's when none), mapped unless told otherwise. Without a window
    /// manager, a top-level window is on screen as soon as it is mapped.
    xcb_window_t window(QRect rect, std::uint32_t pixel, xcb_window_t parent = XCB_WINDOW_NONE, bool mapped = true)
    {
        const xcb_window_t id = xcb_generate_id(m_connection);
        const std::uint32_t values[] = {pixel, 1}; // background, override-redirect
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, id, parent == XCB_WINDOW_NONE ? root() : parent,
            static_cast<std::int16_t>(rect.x()), static_cast<std::int16_t>(rect.y()),
            static_cast<std::uint16_t>(rect.width()), static_cast<std::uint16_t>(rect.height()), 0,
            XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        if (mapped) {
            xcb_map_window(m_connection, id);
        }
        return id;
    }

    /// A top-level window of depth 32 (a panel that draws with alpha), filled with `argb`; none
    /// when the server has no 32-bit TrueColor visual.
    xcb_window_t argbWindow(QRect rect, std::uint32_t argb)
    {
        xcb_visualid_t visual = 0;
        for (auto depths = xcb_screen_allowed_depths_iterator(m_screen); depths.rem > 0; xcb_depth_next(&depths)) {
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0 && depths.data->depth == 32;
                 xcb_visualtype_next(&visuals)) {
                if (visuals.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR) {
                    visual = visuals.data->visual_id;
                }
            }
        }
        if (visual == 0) {
            return XCB_WINDOW_NONE;
        }
        const xcb_colormap_t colormap = xcb_generate_id(m_connection);
        xcb_create_colormap(m_connection, XCB_COLORMAP_ALLOC_NONE, colormap, root(), visual);
        const xcb_window_t id = xcb_generate_id(m_connection);
        const std::uint32_t values[] = {argb, 0, 1, colormap}; // background, border, override-redirect
        xcb_create_window(m_connection, 32, id, root(), static_cast<std::int16_t>(rect.x()),
            static_cast<std::int16_t>(rect.y()), static_cast<std::uint16_t>(rect.width()),
            static_cast<std::uint16_t>(rect.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, visual,
            XCB_CW_BACK_PIXEL | XCB_CW_BORDER_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_COLORMAP, values);
        xcb_map_window(m_connection, id);
        return id;
    }

    [[nodiscard]] xcb_atom_t atom(const QByteArray& name) const
    {
        return platform::x11::internAtoms(m_connection, {name}).front();
    }

    /// `_NET_WM_WINDOW_TYPE`, as a list of the atoms named.
    void setWindowType(xcb_window_t window, const QList<QByteArray>& types)
    {
        std::vector<xcb_atom_t> atoms;
        for (const QByteArray& type : types) {
            atoms.push_back(atom(type));
        }
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32,
            static_cast<std::uint32_t>(atoms.size()), atoms.data());
    }

    /// WM_STATE, which a window manager puts on the clients it manages: NormalState.
    void setManaged(xcb_window_t window)
    {
        const xcb_atom_t state = atom("WM_STATE");
        const std::uint32_t values[] = {1, XCB_WINDOW_NONE};
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, state, state, 32, 2, values);
    }

    void setCardinals(xcb_window_t window, const QByteArray& property, const std::vector<std::uint32_t>& values)
    {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, atom(property), XCB_ATOM_CARDINAL, 32,
            static_cast<std::uint32_t>(values.size()), values.data());
    }

    void own(xcb_window_t window, const QByteArray& selection)
    {
        xcb_set_selection_owner(m_connection, window, atom(selection), XCB_CURRENT_TIME);
    }

    /// Waits until the server has carried out every request so far.
    void sync()
    {
        const platform::x11::XcbReply<xcb_get_input_focus_reply_t> reply(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

private:
    int m_screenNumber = 0;
    xcb_connection_t* m_connection;
    const xcb_screen_t* m_screen = nullptr;
};

} // namespace solvane::test
