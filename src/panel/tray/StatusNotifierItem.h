// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "panel/tray/DBusMenu.h"
#include "panel/tray/PanelIcon.h"
#include "panel/tray/SymbolicIconFiles.h"
#include "panel/tray/TrayDBusTypes.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QPoint>
#include <QString>

#include <memory>
#include <optional>

class QDBusServiceWatcher;

namespace solvane::panel {

/// The application's item in the panel, exported on the session bus as `org.kde.StatusNotifierItem`
/// with its menu, and registered with the panel's `org.kde.StatusNotifierWatcher` — again every time
/// the watcher's owner changes, since a restarted panel forgets its items.
class StatusNotifierItem : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kItemPath = "/StatusNotifierItem";
    static constexpr const char* kMenuPath = "/MenuBar";
    static constexpr const char* kWatcherService = "org.kde.StatusNotifierWatcher";
    static constexpr const char* kWatcherPath = "/StatusNotifierWatcher";
    static constexpr const char* kWatcherInterface = "org.kde.StatusNotifierWatcher";

    /// The symbolic icon files go to `iconFolder`.
    explicit StatusNotifierItem(
        QDBusConnection bus, QString iconFolder = SymbolicIconFiles::defaultFolder(), QObject* parent = nullptr);
    StatusNotifierItem(const StatusNotifierItem&) = delete;
    StatusNotifierItem& operator=(const StatusNotifierItem&) = delete;
    StatusNotifierItem(StatusNotifierItem&&) = delete;
    StatusNotifierItem& operator=(StatusNotifierItem&&) = delete;
    /// Leaves the bus as `stop` does.
    ~StatusNotifierItem() override;

    /// Exports the item and its menu, takes the item's bus name and registers with the watcher
    /// when there is one (otherwise when one appears). Nothing on success, otherwise why the item
    /// could not be exported; then nothing of it stays on the bus.
    std::optional<QString> start();

    /// While held, the item stays off the watcher: the first image a host can read is drawn for
    /// that host. Releasing registers a started item that is not registered yet.
    void holdRegistration(bool held);

    /// Releases the bus name and the objects, so that hosts drop the item, and removes the icon
    /// file. Does nothing when not started.
    void stop();

    /// Replaces image, label and tooltip together. `NewIcon` goes out only when the pixels of an
    /// image changed (an SVG that changed alone is not taken: it differs below what any pixmap shows),
    /// `NewTitle`, `NewToolTip` and `XAyatanaNewLabel` only when their texts changed; and none
    /// before the watcher has accepted the item and a host has read it, when they go out once each: hosts read the
    /// properties again on every signal, and a redraw a minute should not cost them a round trip for each.
    void setIcon(const PanelIcon& icon);

    /// The token the host gave for the next activation, once: tokens are good for one use.
    [[nodiscard]] QString takeActivationToken();

    /// `org.kde.StatusNotifierItem-<pid>-<n>`, unique within the process.
    [[nodiscard]] const QString& serviceName() const { return m_serviceName; }
    [[nodiscard]] bool isStarted() const { return m_started; }
    /// Whether the current watcher has accepted the item.
    [[nodiscard]] bool isRegistered() const { return m_registered; }
    /// Why writing the symbolic icon failed the last time; empty when it did not.
    [[nodiscard]] const QString& iconError() const { return m_iconError; }

    // What the D-Bus properties read.
    [[nodiscard]] const QString& title() const { return m_title; }
    [[nodiscard]] const QString& toolTipText() const { return m_toolTip; }
    [[nodiscard]] SniToolTip toolTip() const;
    [[nodiscard]] const SniPixmaps& pixmaps() const { return m_pixmaps; }
    [[nodiscard]] const QString& label() const { return m_label; }
    [[nodiscard]] const QString& labelGuide() const { return m_labelGuide; }
    [[nodiscard]] QString iconName() const { return m_icons.iconName(); }
    /// Only while there is an icon of ours in it: a host that searched a folder we no longer vouch
    /// for might find someone else's image there.
    [[nodiscard]] QString iconThemePath() const { return m_icons.iconName().isEmpty() ? QString() : m_icons.folder(); }
    [[nodiscard]] DBusMenu* menu() const { return m_menu; }

    /// A host has read what the item shows. Until one has since the watcher accepted the item,
    /// changes are not announced: GNOME Shell's AppIndicator extension drops an item that signals a
    /// change while it is still reading the item's first properties.
    void noteHostRead();

    // What the D-Bus methods do.
    void activate(QPoint anchor);
    void provideActivationToken(const QString& token);

signals:
    /// The user activated the item; `anchor` is the screen point the host gave.
    void activated(QPoint anchor);
    void openRequested();
    void quitRequested();
    /// The watcher accepted the item.
    void registered();
    /// The watcher refused the item, or could not be reached although it is on the bus.
    void registrationFailed(const QString& error);

    // Relayed to the bus as NewIcon, NewTitle, NewToolTip and XAyatanaNewLabel.
    void iconChanged();
    void titleChanged();
    void toolTipChanged();
    void labelChanged(const QString& label, const QString& guide);

private:
    /// Which change signals are due.
    struct Changes {
        bool icon = false;
        bool title = false;
        bool toolTip = false;
        bool label = false;

        friend Changes operator|(const Changes& a, const Changes& b)
        {
            return {a.icon || b.icon, a.title || b.title, a.toolTip || b.toolTip, a.label || b.label};
        }
    };

    void registerWithWatcher();
    void emitChanges(const Changes& changes);
    void unexport();

    QDBusConnection m_bus;
    QString m_serviceName;
    DBusMenu* m_menu;
    SymbolicIconFiles m_icons;
    QDBusServiceWatcher* m_watcher = nullptr;
    bool m_started = false;
    bool m_registered = false;
    bool m_registrationHeld = false;
    /// Changes made before a host has read the accepted item: announced once one has.
    Changes m_heldChanges;
    bool m_hostHasRead = false;
    /// Counts registration attempts, so that the answer to an older one is not taken for the last.
    quint64 m_attempt = 0;

    QList<QImage> m_images;
    QByteArray m_svg;
    SniPixmaps m_pixmaps;
    QString m_title;
    QString m_toolTip;
    QString m_label;
    QString m_labelGuide;
    QString m_iconError;
    QString m_activationToken;
};

} // namespace solvane::panel
