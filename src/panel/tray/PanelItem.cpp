// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "panel/tray/PanelItem.h"

#include "panel/tray/DBusMenu.h"
#include "panel/tray/StatusNotifierItem.h"
#include "panel/tray/TrayIconWindow.h"
#include "platform/posix/RegularFile.h"

#include <QApplication>
#include <QCursor>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDebug>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>

#include <utility>

namespace solvane::panel {

namespace {
// Puts every size into one QIcon, so that the tray can pick the one that fits. Without images the
// result is a null icon, which is why the callers look at `images` before they show the tray icon.
QIcon trayIcon(const PanelIcon& icon)
{
    QIcon result;
    for (const QImage& image : icon.images) {
        result.addPixmap(QPixmap::fromImage(image));
    }
    return result;
}
} // namespace

PanelItem::PanelItem(QDBusConnection bus, QObject* parent) : PanelItem(std::move(bus), Options{}, parent)
{
}

PanelItem::PanelItem(QDBusConnection bus, Options options, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_options(std::move(options))
{
    if (m_options.iconFolder.isEmpty()) {
        m_options.iconFolder = SymbolicIconFiles::defaultFolder();
    }
    if (!m_options.processName) {
        m_options.processName = [](quint32 pid) {
            // A process name is at most 15 bytes and a line end.
            const std::optional<QByteArray> comm
                = platform::readRegularFile(QStringLiteral("/proc/%1/comm").arg(pid), 64);
            return comm ? QString::fromUtf8(*comm).trimmed() : QString();
        };
    }
    if (!m_options.trayAvailable) {
        // The tray icon and its menu are widgets: without a QApplication there is no tray to use.
        m_options.trayAvailable = [] {
            return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr
                && QSystemTrayIcon::isSystemTrayAvailable();
        };
    }
    m_trayAnnouncements = std::make_unique<TrayAnnouncements>([this] { trayAnnounced(); });
    if (m_bus.isConnected()) {
        m_watcher = new QDBusServiceWatcher(QString::fromLatin1(StatusNotifierItem::kWatcherService), m_bus,
            QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                if (newOwner.isEmpty()) {
                    return; // a restarting panel: the item stays ours and is registered again
                }
                if (m_shown && !m_sni) {
                    useStatusNotifierItem();
                } else if (m_sni) {
                    lookUpHost();
                }
            });
    }
}

// Runs while the members still exist, so the signals sent by `hide` come from an object that is
// still whole.
PanelItem::~PanelItem()
{
    hide();
}

// The icon is stored before a form is chosen, because a newly built form draws itself from
// `m_icon`.
void PanelItem::show(const PanelIcon& icon)
{
    m_icon = icon;
    m_shown = true;
    choose();
}

void PanelItem::update(const PanelIcon& icon)
{
    m_icon = icon;
    if (m_sni) {
        m_sni->setIcon(shownIcon());
    } else if (m_tray) {
        m_tray->setIcon(trayIcon(icon));
        m_tray->setToolTip(shownIcon().tooltip);
        if (m_shown && !m_tray->isVisible() && !icon.images.isEmpty()) {
            m_tray->show();
        }
        if (m_trayWindow) {
            m_trayWindow->setName(icon.accessibleLabel);
        }
    }
}

PanelIcon PanelItem::shownIcon() const
{
    PanelIcon shown = m_icon;
    if (m_tooltipHeld) {
        shown.tooltip.clear();
    }
    return shown;
}

void PanelItem::holdTooltip(bool held)
{
    if (held != std::exchange(m_tooltipHeld, held)) {
        update(m_icon);
    }
}

// Destroying the item takes it off the bus. The new lookup number makes an answer still on its way
// count as outdated, so it cannot name a host for an item that is gone. `m_icon` is kept, and the
// kind changes last, when both forms are already gone.
void PanelItem::hide()
{
    m_shown = false;
    m_sni.reset();
    ++m_hostLookup;
    setHostProcess({});
    dropTrayIcon();
    setKind(Kind::none);
}

void PanelItem::trayAnnounced()
{
    // Qt's tray icon follows a new tray itself; only an item without any form looks again.
    if (m_shown && m_kind == Kind::none) {
        choose();
    }
}

QString PanelItem::takeActivationToken()
{
    return m_sni ? m_sni->takeActivationToken() : QString();
}

// Judges only by who is on the bus at this moment, with a call that waits for the answer. A
// watcher that comes later is picked up by the owner watch set up in the constructor.
void PanelItem::choose()
{
    const auto* interface = m_bus.isConnected() ? m_bus.interface() : nullptr;
    if (interface && interface->isServiceRegistered(QString::fromLatin1(StatusNotifierItem::kWatcherService))) {
        useStatusNotifierItem();
    } else if (m_options.trayAvailable()) {
        useTrayIcon();
    } else {
        setKind(Kind::none);
    }
}

void PanelItem::useStatusNotifierItem()
{
    if (!m_sni) {
        auto sni = std::make_unique<StatusNotifierItem>(m_bus, m_options.iconFolder);
        sni->setIcon(shownIcon());
        // Registered once the host is known, so that what it reads first is drawn for it.
        sni->holdRegistration(true);
        if (auto error = sni->start()) {
            qWarning("solvane: the panel item cannot go on the bus: %s", qUtf8Printable(*error));
            if (m_tray) {
                return;
            }
            if (m_options.trayAvailable()) {
                useTrayIcon();
            } else {
                setKind(Kind::none);
            }
            return;
        }
        connect(sni.get(), &StatusNotifierItem::activated, this, &PanelItem::activated);
        connect(sni.get(), &StatusNotifierItem::openRequested, this, &PanelItem::openRequested);
        connect(sni.get(), &StatusNotifierItem::quitRequested, this, &PanelItem::quitRequested);
        // The text is the watcher's, whichever process of the user's that is: quoted, so that
        // Qt escapes any control in it before it reaches a terminal.
        connect(sni.get(), &StatusNotifierItem::registrationFailed, this,
            [](const QString& error) { qWarning().nospace() << "solvane: the panel refused the item: " << error; });
        m_sni = std::move(sni);
        lookUpHost();
    }
    dropTrayIcon();
    setKind(Kind::statusNotifierItem);
}

// Starts a lookup under a new number. Its answer sets the host name and then releases the item's
// registration, also when the call fails or runs into the time limit.
void PanelItem::lookUpHost()
{
    const quint64 lookup = ++m_hostLookup;
    auto call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("GetConnectionUnixProcessID"));
    call << QString::fromLatin1(StatusNotifierItem::kWatcherService);
    // The bus daemon answers at once; the item's registration waits for this answer.
    auto* pending = new QDBusPendingCallWatcher(m_bus.asyncCall(call, kHostLookupLimit), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this, lookup](QDBusPendingCallWatcher* watcher) {
        watcher->deleteLater();
        // If the watcher changes owner twice, lookups 1 and 2 are under way; answer 1 finds the
        // count at 2 and is dropped, and only answer 2 goes on.
        if (lookup != m_hostLookup || !m_sni) {
            return;
        }
        const QDBusPendingReply<quint32> reply = *watcher;
        // An error gives an empty name, which means an unknown host. The item still registers
        // below.
        setHostProcess(reply.isError() ? QString() : m_options.processName(reply.value()));
        emit hostLookedUp();
        // Checked again, because a slot on hostChanged or hostLookedUp may have called `hide`,
        // which destroys the item.
        if (m_sni) {
            m_sni->holdRegistration(false);
        }
    });
}

void PanelItem::setHostProcess(const QString& name)
{
    if (name != m_hostProcess) {
        m_hostProcess = name;
        emit hostChanged();
    }
}

void PanelItem::useTrayIcon()
{
    ++m_hostLookup;
    setHostProcess({});
    if (!m_tray) {
        m_trayMenu = std::make_unique<QMenu>();
        connect(m_trayMenu->addAction(DBusMenu::openText()), &QAction::triggered, this,
            [this] { emit activated(trayAnchor()); });
        connect(m_trayMenu->addAction(DBusMenu::quitText()), &QAction::triggered, this, &PanelItem::quitRequested);

        m_tray = std::make_unique<QSystemTrayIcon>();
        m_tray->setContextMenu(m_trayMenu.get());
        connect(m_tray.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::MiddleClick) {
                emit activated(trayAnchor());
            }
        });
    }
    m_tray->setIcon(trayIcon(m_icon));
    m_tray->setToolTip(shownIcon().tooltip);
    // A tray icon without an image is not shown (Qt warns): it shows with its first drawing.
    if (!m_icon.images.isEmpty()) {
        m_tray->show();
    }
    // What the tray and screen readers have of the item until the pointer rests on it.
    if (!m_trayWindow) {
        m_trayWindow = std::make_unique<TrayIconWindow>();
        connect(m_trayWindow.get(), &TrayIconWindow::placeChanged, this,
            [this] { emit trayIconPlaced(trayIconGeometry()); });
    }
    m_trayWindow->setName(m_icon.accessibleLabel);
    setKind(Kind::trayIcon);
}

// The icon is destroyed before the menu it points to. Does nothing when there is no tray icon.
void PanelItem::dropTrayIcon()
{
    m_trayWindow.reset();
    if (m_tray) {
        m_tray->hide();
    }
    m_tray.reset();
    m_trayMenu.reset();
}

QRect PanelItem::trayIconGeometry() const
{
    return m_tray ? m_tray->geometry() : QRect();
}

QPoint PanelItem::trayAnchor() const
{
    // Below the icon, centred: where a popover under a top panel starts.
    const QRect geometry = m_tray ? m_tray->geometry() : QRect();
    // An icon of 24 by 24 pixels at (100, 0) gives (111, 23), since QRect counts its last pixel as
    // the bottom. Where the platform reports no geometry, the pointer's position stands in.
    return geometry.isValid() ? QPoint(geometry.center().x(), geometry.bottom()) : QCursor::pos();
}

// The field is set before the signal, so a slot that asks for `kind` sees the new one. Setting the
// same kind again is silent.
void PanelItem::setKind(Kind kind)
{
    if (kind != m_kind) {
        m_kind = kind;
        emit kindChanged(kind);
    }
}

} // namespace solvane::panel
