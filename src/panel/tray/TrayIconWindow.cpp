// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "panel/tray/TrayIconWindow.h"

#include "platform/x11/ApplicationConnection.h"
#include "platform/x11/XcbEventFilter.h"
#include "platform/x11/XcbRequests.h"

#include <QApplication>
#include <QWidget>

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
}

TrayIconWindow::~TrayIconWindow() = default;

void TrayIconWindow::setName(const QString& name)
{
    m_name = name;
    nameWindow();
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
