// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "panel/tray/PanelIcon.h"

#include <QDBusConnection>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class QDBusServiceWatcher;
class QMenu;
class QSystemTrayIcon;

namespace solvane::panel {

class StatusNotifierItem;
class TrayAnnouncements;
class TrayIconWindow;

/// The application's one presence in the panel, whichever way the panel takes it: our own
/// StatusNotifierItem when a watcher is on the session bus, otherwise an XEmbed tray icon where
/// the desktop has a tray, otherwise nothing. It only reports intent; what an activation opens is
/// up to the application.
class PanelItem : public QObject {
    Q_OBJECT

public:
    enum class Kind { none, statusNotifierItem, trayIcon };

    struct Options {
        /// Where the symbolic icon files go; empty: the default runtime folder.
        QString iconFolder;
        /// Whether an XEmbed tray is there to fall back to; by default, whether the desktop has one
        /// and the application is a QApplication.
        std::function<bool()> trayAvailable;
        /// The name of the process with this id, as the kernel has it; by default /proc/PID/comm.
        std::function<QString(quint32 pid)> processName;
    };

    explicit PanelItem(QDBusConnection bus, QObject* parent = nullptr);
    PanelItem(QDBusConnection bus, Options options, QObject* parent = nullptr);
    PanelItem(const PanelItem&) = delete;
    PanelItem& operator=(const PanelItem&) = delete;
    PanelItem(PanelItem&&) = delete;
    PanelItem& operator=(PanelItem&&) = delete;
    /// Takes the item off the panel.
    ~PanelItem() override;

    /// Puts the item into the panel with `icon`, in whichever form the desktop takes it now.
    void show(const PanelIcon& icon);

    /// Replaces what the item shows. Without an item nothing is shown; the icon is kept for an
    /// item that a panel started later brings. Once our own item is in use it stays in use while
    /// the watcher is away: a restarting panel comes back and registers it again.
    void update(const PanelIcon& icon);

    /// Takes the item off the panel: hosts drop it as its bus name goes.
    void hide();

    /// A system tray has announced itself: an item shown without a form takes the tray, where
    /// the options find one. Called by the item itself on X11.
    void trayAnnounced();

    /// While held, the item shows no tooltip, whatever update() brings: the popover is open, and
    /// a panel's tooltip would lie over it (xfce4-panel's does, and takes the clicks meant for
    /// it). Releasing shows the last update's tooltip again.
    void holdTooltip(bool held);

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] bool hasItem() const { return m_kind != Kind::none; }

    /// Where the XEmbed tray icon is on screen; empty for any other form.
    [[nodiscard]] QRect trayIconGeometry() const;

    /// The activation token the panel passed with the last activation, once; empty when none.
    [[nodiscard]] QString takeActivationToken();

    /// The panel that shows our own item: the process that owns the status notifier watcher, as
    /// the kernel names it (`waybar`, `xfce4-panel`, `kded5`). Empty while it is not known yet,
    /// and whenever the item is not ours (a tray icon, none).
    [[nodiscard]] const QString& hostProcess() const { return m_hostProcess; }

signals:
    /// The user asked for the popover; `anchor` is the screen point to anchor it at.
    void activated(QPoint anchor);
    /// The user asked for the popover from the item's menu ("Open"), which has no point of its
    /// own: the pointer is on the host's menu then, not on the item.
    void openRequested();
    void quitRequested();
    /// The item changed form, appeared or went.
    void kindChanged(solvane::panel::PanelItem::Kind kind);
    /// hostProcess() changed.
    void hostChanged();
    /// The host of our own item has been looked up (after hostChanged, when it changed); the item
    /// registers with the watcher right after, and the host reads it then: what the item shows by
    /// the end of this signal is the first image it sees.
    void hostLookedUp();
    /// The XEmbed tray icon docked, or it or its tray moved or changed size: `geometry` is
    /// trayIconGeometry() now, perhaps the same as before.
    void trayIconPlaced(QRect geometry);

private:
    /// How long the bus daemon may take to name the watcher's process (ms) before the item
    /// registers without knowing its host.
    static constexpr int kHostLookupLimit = 2'000;

    /// The icon as the panel is to show it: without its tooltip while that is held.
    [[nodiscard]] PanelIcon shownIcon() const;
    void choose();
    void useStatusNotifierItem();
    void useTrayIcon();
    void dropTrayIcon();
    void setKind(Kind kind);
    [[nodiscard]] QPoint trayAnchor() const;
    /// Asks the bus, without waiting, which process owns the watcher now.
    void lookUpHost();
    void setHostProcess(const QString& name);

    QDBusConnection m_bus;
    Options m_options;
    QDBusServiceWatcher* m_watcher = nullptr;
    std::unique_ptr<StatusNotifierItem> m_sni;
    std::unique_ptr<QSystemTrayIcon> m_tray;
    std::unique_ptr<QMenu> m_trayMenu;
    /// Trays that start after the item, for an item that has no form yet.
    std::unique_ptr<TrayAnnouncements> m_trayAnnouncements;
    /// The tray icon's window, named with the accessible label; gone before the icon.
    std::unique_ptr<TrayIconWindow> m_trayWindow;
    PanelIcon m_icon;
    bool m_shown = false;
    bool m_tooltipHeld = false;
    Kind m_kind = Kind::none;
    QString m_hostProcess;
    /// Counts host lookups, so that the answer to an older one is not taken for the last.
    quint64 m_hostLookup = 0;
};

} // namespace solvane::panel
