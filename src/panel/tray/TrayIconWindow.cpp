// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "panel/tray/TrayIconWindow.h"

#include "platform/x11/ApplicationConnection.h"
#include "platform/x11/XcbEventFilter.h"
#include "platform/x11/XcbRequests.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace solvane::panel {

TrayAnnouncements::TrayAnnouncements(std::function<void()> announced, QObject* parent)
    : QObject(parent), m_announced(std::move(announced))
{
    const auto connection = platform::x11::applicationConnection();
    if (!connection) {
        return;
    }
    const std::vector<xcb_atom_t> atoms = platform::x11::internAtoms(
        connection->connection, {"MANAGER", "_NET_SYSTEM_TRAY_S" + QByteArray::number(connection->screen)});
    m_manager = atoms[0];
    m_traySelection = atoms[1];
    m_filter = std::make_unique<platform::x11::XcbEventFilter>(
        [this](const xcb_generic_event_t& event) { handleEvent(event); });
}

TrayAnnouncements::~TrayAnnouncements() = default;

void TrayAnnouncements::handleEvent(const xcb_generic_event_t& event)
{
    if ((event.response_type & 0x7f) != XCB_CLIENT_MESSAGE) {
        return;
    }
    const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
    if (message.type != m_manager || message.format != 32 || message.data.data32[1] != m_traySelection
        || m_manager == XCB_ATOM_NONE) {
        return;
    }
    // The filter sees the event before Qt does, and Qt answers it (its tray icon makes a new
    // window): what follows the announcement waits until that is done.
    QMetaObject::invokeMethod(
        this, [this] { m_announced(); }, Qt::QueuedConnection);
}

TrayIconWindow::TrayIconWindow(QObject* parent) : QObject(parent), m_announcements([this] { nameWindow(); })
{
    const auto connection = platform::x11::applicationConnection();
    if (!connection) {
        return;
    }
    m_filter = std::make_unique<platform::x11::XcbEventFilter>(
        [this](const xcb_generic_event_t& event) { handleEvent(event); });
    // A tray quick to dock may have the icon already.
    QMetaObject::invokeMethod(
        this, [this] { followAncestors(); }, Qt::QueuedConnection);
}

TrayIconWindow::~TrayIconWindow() = default;

void TrayIconWindow::setName(const QString& name)
{
    m_name = name;
    nameWindow();
}

void TrayIconWindow::handleEvent(const xcb_generic_event_t& event)
{
    const auto followed = [this](xcb_window_t window) {
        return std::find(m_followed.cbegin(), m_followed.cend(), window) != m_followed.cend();
    };
    switch (event.response_type & 0x7f) {
    case XCB_REPARENT_NOTIFY: {
        const auto& reparent = reinterpret_cast<const xcb_reparent_notify_event_t&>(event);
        const std::vector<xcb_window_t> icons = iconWindows();
        if (followed(reparent.window) || std::find(icons.cbegin(), icons.cend(), reparent.window) != icons.cend()) {
            // Qt has not seen the event yet: its geometry follows once it has.
            QMetaObject::invokeMethod(
                this, [this] { followAncestors(); }, Qt::QueuedConnection);
        }
        return;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto& configure = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
        if (followed(configure.window)) {
            tellPlaceChanged();
        }
        return;
    }
    default:
        return;
    }
}

std::vector<xcb_window_t> TrayIconWindow::iconWindows()
{
    std::vector<xcb_window_t> icons;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        return icons;
    }
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (const QWidget* window : windows) {
        // internalWinId, not winId: asking for the window of one without would make one.
        if (window->objectName() == QLatin1String("QSystemTrayIconSys") && window->internalWinId() != 0) {
            icons.push_back(static_cast<xcb_window_t>(window->internalWinId()));
        }
    }
    return icons;
}

void TrayIconWindow::followAncestors()
{
    const auto connection = platform::x11::applicationConnection();
    if (!connection) {
        return;
    }
    std::vector<xcb_window_t> chain;
    for (const xcb_window_t icon : iconWindows()) {
        // The icon's own window is Qt's, which hears its structure events already.
        chain.push_back(icon);
        xcb_window_t window = icon;
        // A tray nests an icon a few windows deep at most; the bound keeps a broken tree finite.
        for (int depth = 0; depth < 16; ++depth) {
            const platform::x11::XcbReply<xcb_query_tree_reply_t> tree(
                xcb_query_tree_reply(connection->connection, xcb_query_tree(connection->connection, window), nullptr));
            if (!tree || tree->parent == XCB_WINDOW_NONE || tree->parent == tree->root) {
                break;
            }
            window = tree->parent;
            if (platform::x11::addEventMask(connection->connection, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY)) {
                chain.push_back(window);
            }
        }
    }
    // Windows left behind keep our event mask until they go; their events are not followed.
    m_followed = std::move(chain);
    tellPlaceChanged();
}

void TrayIconWindow::tellPlaceChanged()
{
    if (std::exchange(m_placeToTell, true)) {
        return;
    }
    // After the events read together (a tray resizes and moves the icon in a burst), and after
    // Qt has seen them.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_placeToTell = false;
            emit placeChanged();
        },
        Qt::QueuedConnection);
}

void TrayIconWindow::nameWindow() const
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        return;
    }
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->objectName() != QLatin1String("QSystemTrayIconSys")) {
            continue;
        }
        window->setWindowTitle(m_name);
        window->setAccessibleName(m_name);
        // internalWinId, not winId: asking for the window of one without would make one.
        const WId id = window->internalWinId();
        const auto connection = id != 0 ? platform::x11::applicationConnection() : std::nullopt;
        if (connection) {
            platform::x11::setNetWmName(connection->connection, static_cast<xcb_window_t>(id), m_name.toUtf8());
        }
    }
}

} // namespace solvane::panel
