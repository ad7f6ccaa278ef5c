// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "panel/tray/StatusNotifierItem.h"

#include "panel/tray/DBusMenuAdaptor.h"
#include "panel/tray/StatusNotifierItemAdaptor.h"
#include "platform/bus/NameRelease.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>

#include <atomic>
#include <utility>

namespace solvane::panel {

namespace {
// Puts a status notifier item and its menu on the bus under a name of their own and registers that
// name with the watcher, again whenever the watcher gets a new owner. Registration needs a
// successful start() and no hold from holdRegistration(). setIcon() stores what the host reads;
// its change signals go out at once only after the item is registered and noteHostRead() has seen
// a read, and until then they collect in m_heldChanges. stop() undoes start().
QString nextServiceName()
{
    static std::atomic<int> count{0};
    // The counter keeps items of one process apart: the second one in process 4242 is
    // "org.kde.StatusNotifierItem-4242-2".
    return QStringLiteral("org.kde.StatusNotifierItem-%1-%2").arg(QCoreApplication::applicationPid()).arg(++count);
}
} // namespace

StatusNotifierItem::StatusNotifierItem(QDBusConnection bus, QString iconFolder, QObject* parent)
    : QObject(parent),
      m_bus(std::move(bus)),
      m_serviceName(nextServiceName()),
      m_menu(new DBusMenu(this)),
      m_icons(std::move(iconFolder)),
      m_title(QStringLiteral("Solvane"))
{
    registerTrayDBusTypes();
    new StatusNotifierItemAdaptor(this);
    new DBusMenuAdaptor(m_menu);
    connect(m_menu, &DBusMenu::openRequested, this, &StatusNotifierItem::openRequested);
    connect(m_menu, &DBusMenu::quitRequested, this, &StatusNotifierItem::quitRequested);
}

StatusNotifierItem::~StatusNotifierItem()
{
    stop();
}

// Returns nothing on success, or when already started, and otherwise the error text. The objects
// are exported before the name is taken, so whoever sees the name finds them there. Registration
// is only sent off here; its result arrives later through registered() or registrationFailed().
std::optional<QString> StatusNotifierItem::start()
{
    if (m_started) {
        return std::nullopt;
    }
    if (!m_bus.isConnected()) {
        return QStringLiteral("not connected to the session bus: %1").arg(m_bus.lastError().message());
    }
    if (!m_bus.registerObject(QString::fromLatin1(kItemPath), this)) {
        return QStringLiteral("cannot export the item at %1 (the path is taken)").arg(QLatin1String(kItemPath));
    }
    if (!m_bus.registerObject(QString::fromLatin1(kMenuPath), m_menu)) {
        unexport();
        return QStringLiteral("cannot export the menu at %1 (the path is taken)").arg(QLatin1String(kMenuPath));
    }
    if (!m_bus.registerService(m_serviceName)) {
        const QString error = m_bus.lastError().message();
        unexport();
        return QStringLiteral("cannot take the bus name %1: %2").arg(m_serviceName, error);
    }
    m_started = true;

    // Watching starts before the first registration, so a watcher that appears in between is not
    // missed.
    m_watcher = new QDBusServiceWatcher(
        QString::fromLatin1(kWatcherService), m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
        [this](const QString&, const QString&, const QString& newOwner) {
            // A new owner knows nothing of the item and has read nothing from it, so both flags
            // start over.
            m_registered = false;
            m_hostHasRead = false;
            if (newOwner.isEmpty()) {
                ++m_attempt; // a late answer of the watcher that left does not count
            } else if (!m_registrationHeld) {
                registerWithWatcher();
            }
        });
    if (!m_registrationHeld) {
        registerWithWatcher();
    }
    return std::nullopt;
}

// Only the step from held to released registers, and only for a started item not yet registered.
// Holding an item that is already registered does not withdraw it.
void StatusNotifierItem::holdRegistration(bool held)
{
    const bool released = m_registrationHeld && !held;
    m_registrationHeld = held;
    if (released && m_started && !m_registered) {
        registerWithWatcher();
    }
}

void StatusNotifierItem::registerWithWatcher()
{
    // Numbers the call so that only the latest answer counts: if call 2 is sent while call 1 is
    // pending, the answer to 1 finds m_attempt at 2 and is dropped.
    const quint64 attempt = ++m_attempt;
    auto call = QDBusMessage::createMethodCall(QString::fromLatin1(kWatcherService), QString::fromLatin1(kWatcherPath),
        QString::fromLatin1(kWatcherInterface), QStringLiteral("RegisterStatusNotifierItem"));
    call << m_serviceName;
    auto* pending = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this, attempt](QDBusPendingCallWatcher* watcher) {
        watcher->deleteLater();
        // stop() leaves m_attempt alone, so an answer arriving after it is caught by m_started.
        if (attempt != m_attempt || !m_started) {
            return;
        }
        const QDBusPendingReply<> reply = *watcher;
        if (!reply.isError()) {
            m_registered = true;
            emit registered();
            return;
        }
        // No watcher yet is no failure: the owner watch registers the item when one comes.
        const auto type = reply.error().type();
        if (type != QDBusError::ServiceUnknown) {
            emit registrationFailed(QStringLiteral("%1: %2").arg(reply.error().name(), reply.error().message()));
        }
    });
}

void StatusNotifierItem::stop()
{
    if (!m_started) {
        return;
    }
    m_started = false;
    m_registered = false;
    m_hostHasRead = false;
    delete m_watcher;
    m_watcher = nullptr;
    // The name goes before the objects, the reverse of start(), so it never stands without them.
    platform::releaseName(m_bus, m_serviceName);
    unexport();
    m_icons.clear();
}

void StatusNotifierItem::unexport()
{
    m_bus.unregisterObject(QString::fromLatin1(kMenuPath));
    m_bus.unregisterObject(QString::fromLatin1(kItemPath));
}

void StatusNotifierItem::setIcon(const PanelIcon& icon)
{
    // The pixmaps are the image at every device scale a host is given: when none of them differs,
    // the SVG drawn from the same geometry differs by less than a host shows, and a NewIcon would
    // only make the host fetch the same image again (with the popover open, every second).
    const bool newImage = icon.images != m_images || icon.symbolicSvg.isEmpty() != m_svg.isEmpty()
        || (icon.images.isEmpty() && icon.symbolicSvg != m_svg);
    // The comparisons must come before the fields are overwritten below, or no change would be
    // found.
    const bool newTitle = icon.title != m_title;
    const bool newToolTip = icon.tooltip != m_toolTip;
    const bool newLabel = icon.label != m_label || icon.labelGuide != m_labelGuide;

    // When only the SVG's content differs and there are pixmaps, this is skipped and m_svg keeps
    // the earlier drawing.
    if (newImage) {
        m_images = icon.images;
        m_svg = icon.symbolicSvg;
        m_pixmaps.clear();
        for (const QImage& image : std::as_const(m_images)) {
            if (!image.isNull()) {
                m_pixmaps.append(sniPixmap(image));
            }
        }
        // Clearing the error first lets a success reset it: the same failure twice running warns
        // once, but warns again after a successful write.
        const QString previousError = std::exchange(m_iconError, QString());
        if (m_svg.isEmpty()) {
            m_icons.clear();
        } else if (auto error = m_icons.write(m_svg)) {
            // The pixmaps still show the strip; only the recolouring by the host is lost.
            m_iconError = *error;
            m_icons.clear();
            // Once, not at every new image of the same refused folder.
            if (m_iconError != previousError) {
                qWarning("solvane: %s; the panel gets pixmaps only", qUtf8Printable(m_iconError));
            }
        }
    }
    m_title = icon.title;
    m_toolTip = icon.tooltip;
    m_label = icon.label;
    m_labelGuide = icon.labelGuide;

    const Changes changes{.icon = newImage, .title = newTitle, .toolTip = newToolTip, .label = newLabel};
    if (m_registered && m_hostHasRead) {
        emitChanges(changes);
    } else {
        // Changes are joined, not queued: two new images before the first read lead to one
        // iconChanged().
        m_heldChanges = m_heldChanges | changes;
    }
}

void StatusNotifierItem::noteHostRead()
{
    if (!m_registered || m_hostHasRead) {
        return;
    }
    // Set at once, so a setIcon() before the queued call runs emits directly; the held changes
    // still follow, and the host may hear of a change twice.
    m_hostHasRead = true;
    // After the reply to this read has gone out.
    QMetaObject::invokeMethod(
        this, [this] { emitChanges(std::exchange(m_heldChanges, Changes{})); }, Qt::QueuedConnection);
}

void StatusNotifierItem::emitChanges(const Changes& changes)
{
    if (changes.icon) {
        emit iconChanged();
    }
    if (changes.title) {
        emit titleChanged();
    }
    if (changes.toolTip) {
        emit toolTipChanged();
    }
    if (changes.label) {
        // Sends the label as it is now, which may be newer than the change that was held.
        emit labelChanged(m_label, m_labelGuide);
    }
}

SniToolTip StatusNotifierItem::toolTip() const
{
    // The text goes into the title field; icon name, pixmaps and description stay empty.
    return {QString(), {}, m_toolTip, QString()};
}

QString StatusNotifierItem::takeActivationToken()
{
    // Reading empties the token, so each one is handed out once.
    return std::exchange(m_activationToken, QString());
}

void StatusNotifierItem::activate(QPoint anchor)
{
    emit activated(anchor);
}

void StatusNotifierItem::provideActivationToken(const QString& token)
{
    // Replaces a token not yet taken. It must arrive before activate() for a slot connected
    // directly to activated() to find it.
    m_activationToken = token;
}

} // namespace solvane::panel
