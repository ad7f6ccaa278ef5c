// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace solvane::platform::x11 {
class XcbEventFilter;
}

namespace solvane::panel {

/// Calls back whenever a system tray of the application's screen announces itself: the MANAGER
/// message a tray sends to the root window once it owns `_NET_SYSTEM_TRAY_S<n>` (a panel started
/// later, or restarted). The call comes after Qt has handled the message, when the tray is
/// available to QSystemTrayIcon. Never on other platforms than xcb.
class TrayAnnouncements final : public QObject {
public:
    explicit TrayAnnouncements(std::function<void()> announced, QObject* parent = nullptr);
    TrayAnnouncements(const TrayAnnouncements&) = delete;
    TrayAnnouncements& operator=(const TrayAnnouncements&) = delete;
    TrayAnnouncements(TrayAnnouncements&&) = delete;
    TrayAnnouncements& operator=(TrayAnnouncements&&) = delete;
    ~TrayAnnouncements() override;

private:
    void handleEvent(const xcb_generic_event_t& event);

    std::function<void()> m_announced;
    xcb_atom_t m_manager = XCB_ATOM_NONE;
    xcb_atom_t m_traySelection = XCB_ATOM_NONE;
    std::unique_ptr<platform::x11::XcbEventFilter> m_filter;
};

/// Names the window that Qt's XEmbed tray icon docks into the tray, for what the tray and assistive
/// technologies read of it: the window title (which Qt writes to WM_NAME), the accessible name, and
/// `_NET_WM_NAME`, which trays read first and which Qt would end with the application's display
/// name ("…, 13h 55m remaining — Solvane" after a label that starts with it).
///
/// Qt keeps that window private: it is the top-level widget it names "QSystemTrayIconSys". Qt makes
/// it when the icon is shown while a tray owns the X selection, and makes a new one whenever a tray
/// announces itself (a panel started later, or restarted); each is named as it comes. Nothing
/// happens on other platforms than xcb, nor where Qt shows the icon as its own status notifier item.
///
/// It also tells when the icon's place on screen may have changed: the tray docked it (reparented
/// it into a window of its own), gave it another size, or the tray itself moved or changed size
/// (trayer grows with each icon it takes). The tray's windows are not ours: their structure events
/// are selected for as the icon docks into them.
class TrayIconWindow final : public QObject {
    Q_OBJECT

public:
    /// For the icon shown already; make it after QSystemTrayIcon::show().
    explicit TrayIconWindow(QObject* parent = nullptr);
    TrayIconWindow(const TrayIconWindow&) = delete;
    TrayIconWindow& operator=(const TrayIconWindow&) = delete;
    TrayIconWindow(TrayIconWindow&&) = delete;
    TrayIconWindow& operator=(TrayIconWindow&&) = delete;
    ~TrayIconWindow() override;

    void setName(const QString& name);

signals:
    /// The icon docked, or it or a window it sits in moved or changed size; once for the events
    /// read together.
    void placeChanged();

private:
    void nameWindow() const;
    void handleEvent(const xcb_generic_event_t& event);
    /// Qt's windows for the icon: one, while a tray has it.
    [[nodiscard]] static std::vector<xcb_window_t> iconWindows();
    /// Follows the windows between the icon's and the root, which a new docking changes.
    void followAncestors();
    void tellPlaceChanged();

    QString m_name;
    /// The icon's window and those it sits in, up to the root's child, as last followed.
    std::vector<xcb_window_t> m_followed;
    bool m_placeToTell = false;
    std::unique_ptr<platform::x11::XcbEventFilter> m_filter;
    TrayAnnouncements m_announcements;
};

} // namespace solvane::panel
