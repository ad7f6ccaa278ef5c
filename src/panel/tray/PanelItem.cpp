#include "panel/tray/PanelItem.h"

#include "panel/tray/DBusMenu.h"
#include "panel/tray/StatusNotifierItem.h"

#include <QApplication>
#include <QCursor>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>

#include <utility>

namespace solvane::panel {

PanelItem::PanelItem(QDBusConnection bus, QObject* parent) : PanelItem(std::move(bus), Options{}, parent)
{
}

PanelItem::PanelItem(QDBusConnection bus, Options options, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_options(std::move(options))
{
    if (m_options.iconFolder.isEmpty()) {
        m_options.iconFolder = SymbolicIconFiles::defaultFolder();
    }
    if (!m_options.trayAvailable) {
        // The tray icon and its menu are widgets: without a QApplication there is no tray to use.
        m_options.trayAvailable = [] {
            return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr
                && QSystemTrayIcon::isSystemTrayAvailable();
        };
    }
    if (m_bus.isConnected()) {
        m_watcher = new QDBusServiceWatcher(QString::fromLatin1(StatusNotifierItem::kWatcherService), m_bus,
            QDBusServiceWatcher::WatchForRegistration, this);
        connect(m_watcher, &QDBusServiceWatcher::serviceRegistered, this, [this] {
            if (m_shown) {
                useStatusNotifierItem();
            }
        });
    }
}

PanelItem::~PanelItem()
{
    hide();
}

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
        m_sni->setIcon(icon);
    } else if (m_tray) {
        m_tray->setIcon(QIcon(QPixmap::fromImage(icon.image1x)));
        m_tray->setToolTip(icon.tooltip);
    }
}

void PanelItem::hide()
{
    m_shown = false;
    m_sni.reset();
    dropTrayIcon();
    setKind(Kind::none);
}

QString PanelItem::takeActivationToken()
{
    return m_sni ? m_sni->takeActivationToken() : QString();
}

StatusNotifierItem* PanelItem::statusNotifierItem() const
{
    return m_sni.get();
}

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
        sni->setIcon(m_icon);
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
        connect(sni.get(), &StatusNotifierItem::activated, this, [this](QPoint anchor) {
            m_lastAnchor = anchor;
            emit activated(anchor);
        });
        connect(sni.get(), &StatusNotifierItem::openRequested, this,
            [this] { emit activated(m_lastAnchor.value_or(QCursor::pos())); });
        connect(sni.get(), &StatusNotifierItem::quitRequested, this, &PanelItem::quitRequested);
        connect(sni.get(), &StatusNotifierItem::registrationFailed, this,
            [](const QString& error) { qWarning("solvane: the panel refused the item: %s", qUtf8Printable(error)); });
        m_sni = std::move(sni);
    }
    dropTrayIcon();
    setKind(Kind::statusNotifierItem);
}

void PanelItem::useTrayIcon()
{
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
    // The tray pads the wide strip to a square; accepted for a fallback.
    m_tray->setIcon(QIcon(QPixmap::fromImage(m_icon.image1x)));
    m_tray->setToolTip(m_icon.tooltip);
    m_tray->show();
    setKind(Kind::trayIcon);
}

void PanelItem::dropTrayIcon()
{
    if (m_tray) {
        m_tray->hide();
    }
    m_tray.reset();
    m_trayMenu.reset();
}

QPoint PanelItem::trayAnchor() const
{
    // Below the icon, centred: where a popover under a top panel starts.
    const QRect geometry = m_tray ? m_tray->geometry() : QRect();
    return geometry.isValid() ? QPoint(geometry.center().x(), geometry.bottom()) : QCursor::pos();
}

void PanelItem::setKind(Kind kind)
{
    if (kind != m_kind) {
        m_kind = kind;
        emit kindChanged(kind);
    }
}

} // namespace solvane::panel
