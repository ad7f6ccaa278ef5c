// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/x11/XSettings.h"

#include "platform/x11/XcbRequests.h"

#include <QByteArray>

namespace solvane::platform::x11 {
namespace {

/// Settings are a few kilobytes; more than this is not an XSETTINGS manager speaking.
constexpr std::uint32_t kMaxPropertyBytes = 1U << 20;

/// The whole property, in 4-byte units as X counts them, asked for in pieces; nothing when it is
/// missing, not in 8-bit format, or larger than kMaxPropertyBytes.
std::optional<QByteArray> readProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    constexpr std::uint32_t kPieceUnits = 16'384;
    QByteArray bytes;
    for (std::uint32_t offsetUnits = 0;;) {
        const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection,
            xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, offsetUnits, kPieceUnits),
            nullptr));
        if (!reply || reply->type == XCB_ATOM_NONE || reply->format != 8) {
            return std::nullopt;
        }
        const int length = xcb_get_property_value_length(reply.get());
        if (static_cast<std::uint64_t>(bytes.size()) + static_cast<std::uint64_t>(length) + reply->bytes_after
            > kMaxPropertyBytes) {
            return std::nullopt;
        }
        bytes.append(static_cast<const char*>(xcb_get_property_value(reply.get())), length);
        if (reply->bytes_after == 0) {
            return bytes;
        }
        // A piece is always whole units, except the last.
        offsetUnits += static_cast<std::uint32_t>(length) / 4;
    }
}

} // namespace

XSettings::XSettings(xcb_connection_t* connection, int screen, QObject* parent)
    : QObject(parent), m_connection(connection)
{
    const xcb_screen_t* ours = screenOf(connection, screen);
    if (ours == nullptr) {
        return;
    }
    const auto atoms
        = internAtoms(connection, {"_XSETTINGS_S" + QByteArray::number(screen), "_XSETTINGS_SETTINGS", "MANAGER"});
    m_selection = atoms[0];
    m_property = atoms[1];
    m_manager = atoms[2];
    // Managers announce themselves to the root window's StructureNotify listeners. Listening comes
    // before asking for the owner, so that an owner arriving in between is heard.
    if (addEventMask(connection, ours->root, XCB_EVENT_MASK_STRUCTURE_NOTIFY)) {
        m_root = ours->root;
    }
    findOwner();
    reread();
}

std::optional<QString> XSettings::themeName() const
{
    const auto name = value(QStringLiteral("Net/ThemeName"));
    if (const QString* text = name ? std::get_if<QString>(&*name) : nullptr) {
        return *text;
    }
    return std::nullopt;
}

std::optional<XSettingValue> XSettings::value(const QString& name) const
{
    const auto found = m_values.find(name);
    if (found == m_values.end()) {
        return std::nullopt;
    }
    return found->second;
}

void XSettings::handleEvent(const xcb_generic_event_t& event)
{
    if (m_root == XCB_WINDOW_NONE) {
        return;
    }
    // The high bit marks an event sent by a client, as a manager's announcement is.
    switch (event.response_type & 0x7fU) {
    case XCB_CLIENT_MESSAGE: {
        const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
        if (message.window == m_root && message.type == m_manager && message.format == 32
            && message.data.data32[1] == m_selection) {
            findOwner();
            reread();
        }
        break;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(event);
        if (m_owner != XCB_WINDOW_NONE && notify.window == m_owner && notify.atom == m_property) {
            reread();
        }
        break;
    }
    case XCB_DESTROY_NOTIFY: {
        const auto& destroyed = reinterpret_cast<const xcb_destroy_notify_event_t&>(event);
        if (m_owner != XCB_WINDOW_NONE && destroyed.window == m_owner) {
            // A new manager may have taken over already; else nothing is known until one does.
            m_owner = XCB_WINDOW_NONE;
            findOwner();
            reread();
        }
        break;
    }
    default:
        break;
    }
}

void XSettings::findOwner()
{
    m_owner = XCB_WINDOW_NONE;
    const XcbReply<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, m_selection), nullptr));
    if (!reply || reply->owner == XCB_WINDOW_NONE) {
        return;
    }
    // An owner that is gone by now has announced or will announce its successor to the root.
    if (addEventMask(m_connection, reply->owner, XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY)) {
        m_owner = reply->owner;
    }
}

void XSettings::reread()
{
    XSettingsTable values;
    if (m_owner != XCB_WINDOW_NONE) {
        if (const auto bytes = readProperty(m_connection, m_owner, m_property)) {
            values = parseXSettingsProperty(*bytes).value_or(XSettingsTable{});
        }
    }
    if (values != m_values) {
        m_values = std::move(values);
        emit changed();
    }
}

} // namespace solvane::platform::x11
