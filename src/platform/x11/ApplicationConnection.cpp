// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/x11/ApplicationConnection.h"

#include "platform/x11/XcbEventFilter.h"
#include "platform/x11/XcbRequests.h"

#include <QGuiApplication>

#include <cstdlib>

namespace solvane::platform::x11 {
namespace {

/// The screen of `DISPLAY` (":0.1" is screen 1), which is where Qt's xcb platform connected.
int displayScreen(xcb_connection_t* connection)
{
    const char* name = std::getenv("DISPLAY");
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    const bool parsed = name != nullptr && xcb_parse_display(name, &host, &display, &screen) != 0;
    const XcbReply<char> hostOwned(host);
    return parsed && screenOf(connection, screen) != nullptr ? screen : 0;
}

/// Keeps the filter that feeds an XSettings for as long as the XSettings lives, as its child.
class FilterKeeper final : public QObject {
public:
    explicit FilterKeeper(XSettings* settings)
        : QObject(settings), m_filter([settings](const xcb_generic_event_t& event) { settings->handleEvent(event); })
    {
    }

private:
    XcbEventFilter m_filter;
};

} // namespace

std::optional<Connection> applicationConnection()
{
    const auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const auto* x11
        = application != nullptr ? application->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr || xcb_connection_has_error(connection) != 0) {
        return std::nullopt;
    }
    return Connection{connection, displayScreen(connection)};
}

std::optional<PanelBackground> applicationPanelBackground()
{
    const auto found = applicationConnection();
    if (!found) {
        return std::nullopt;
    }
    return PanelBackground(found->connection, found->screen);
}

std::unique_ptr<XSettings> applicationXSettings(QObject* parent)
{
    const auto found = applicationConnection();
    if (!found) {
        return nullptr;
    }
    auto settings = std::make_unique<XSettings>(found->connection, found->screen, parent);
    new FilterKeeper(settings.get()); // owned by the settings as their child
    return settings;
}

} // namespace solvane::platform::x11
