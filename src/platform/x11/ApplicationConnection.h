// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/x11/PanelBackground.h"
#include "platform/x11/XSettings.h"

#include <QObject>

#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace solvane::platform::x11 {

/// An X connection and the screen of it we are on.
struct Connection {
    xcb_connection_t* connection = nullptr;
    int screen = 0;
};

/// The application's own connection, the one Qt's xcb platform opened, and the screen that
/// `DISPLAY` names. Nothing without a QGuiApplication, or when Qt runs on another platform
/// (Wayland, offscreen): callers then do without.
[[nodiscard]] std::optional<Connection> applicationConnection();

/// The panel's looks over the application's connection.
[[nodiscard]] std::optional<PanelBackground> applicationPanelBackground();

/// The XSETTINGS over the application's connection, fed with its events by Qt's event loop for as
/// long as the object lives.
[[nodiscard]] std::unique_ptr<XSettings> applicationXSettings(QObject* parent = nullptr);

} // namespace solvane::platform::x11
