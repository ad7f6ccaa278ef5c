// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/x11/XSettingsProperty.h"

#include <QObject>
#include <QString>

#include <optional>
#include <xcb/xcb.h>

namespace solvane::platform::x11 {

/// The desktop's XSETTINGS (the GTK theme, fonts, colours), kept current while the application
/// runs: read from the owner of the selection `_XSETTINGS_S<screen>`, and read again when that
/// owner rewrites its property, goes away, or another client takes the selection over (the
/// `MANAGER` message on the root window).
///
/// The object never reads the connection's events itself: whoever owns the connection hands every
/// event to handleEvent(), Qt's event loop through an XcbEventFilter on the application's
/// connection, an XcbEventPump on one of our own. Without an owner, or with a property that does
/// not parse, nothing is known.
class XSettings final : public QObject {
    Q_OBJECT

public:
    /// `connection` must outlive this object; it is not owned. Reads the settings at once.
    XSettings(xcb_connection_t* connection, int screen, QObject* parent = nullptr);

    /// `Net/ThemeName`: the GTK theme, when the settings name one as a string.
    [[nodiscard]] std::optional<QString> themeName() const;
    /// `Net/EnableAnimations`, as animationsEnabledOf() reads it.
    [[nodiscard]] std::optional<bool> animationsEnabled() const { return animationsEnabledOf(m_values); }
    [[nodiscard]] std::optional<XSettingValue> value(const QString& name) const;
    [[nodiscard]] const XSettingsTable& values() const noexcept { return m_values; }

    /// Any event of the connection; those about the settings are acted upon, the rest ignored.
    void handleEvent(const xcb_generic_event_t& event);

signals:
    /// Only when values() has changed.
    void changed();

private:
    void findOwner();
    void reread();

    xcb_connection_t* m_connection;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_window_t m_owner = XCB_WINDOW_NONE;
    xcb_atom_t m_selection = XCB_ATOM_NONE;
    xcb_atom_t m_property = XCB_ATOM_NONE;
    xcb_atom_t m_manager = XCB_ATOM_NONE;
    XSettingsTable m_values;
};

} // namespace solvane::platform::x11
