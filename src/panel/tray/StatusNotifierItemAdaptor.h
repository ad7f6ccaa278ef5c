// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Identity.h"
#include "panel/tray/StatusNotifierItem.h"

#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>

namespace solvane::panel {

/// `org.kde.StatusNotifierItem` on a `StatusNotifierItem`.
class StatusNotifierItemAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconName READ iconName)
    Q_PROPERTY(QString IconThemePath READ iconThemePath)
    Q_PROPERTY(solvane::panel::SniPixmaps IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ noName)
    Q_PROPERTY(solvane::panel::SniPixmaps OverlayIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionIconName READ noName)
    Q_PROPERTY(solvane::panel::SniPixmaps AttentionIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionMovieName READ noName)
    Q_PROPERTY(solvane::panel::SniToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)
    // The Ayatana extension: a text some hosts (GNOME Shell's AppIndicator extension) show beside
    // the image.
    Q_PROPERTY(QString XAyatanaLabel READ label)
    Q_PROPERTY(QString XAyatanaLabelGuide READ labelGuide)

public:
    // The item becomes the QObject parent and so deletes the adaptor, which has to be created on
    // the heap. The constructor registers the D-Bus types before it links the item's four change
    // signals to the bus signals below.
    explicit StatusNotifierItemAdaptor(StatusNotifierItem* item);

    [[nodiscard]] static QString id() { return QString::fromLatin1(core::kApplicationId); }
    [[nodiscard]] static QString category() { return QStringLiteral("ApplicationStatus"); }
    // A constant, like the attention and overlay values, so no change of it ever has to be
    // announced.
    [[nodiscard]] static QString status() { return QStringLiteral("Active"); }
    [[nodiscard]] QString title() const
    {
        // Reading the title counts as a host having read the item, which is what lets changes held
        // back since registration be announced. The name, theme path, tooltip and label getters do
        // not count as such a read.
        m_item->noteHostRead();
        return m_item->title();
    }
    [[nodiscard]] static int windowId() { return 0; }
    [[nodiscard]] QString iconName() const { return m_item->iconName(); }
    [[nodiscard]] QString iconThemePath() const { return m_item->iconThemePath(); }
    [[nodiscard]] SniPixmaps iconPixmap() const
    {
        // Hosts that take the image without asking for the title are noticed here.
        m_item->noteHostRead();
        return m_item->pixmaps();
    }
    // Shared by the overlay, attention and movie names: an empty string says there is none.
    [[nodiscard]] static QString noName() { return {}; }
    [[nodiscard]] static SniPixmaps noPixmaps() { return {}; }
    [[nodiscard]] SniToolTip toolTip() const { return m_item->toolTip(); }
    [[nodiscard]] QString label() const { return m_item->label(); }
    [[nodiscard]] QString labelGuide() const { return m_item->labelGuide(); }
    /// The item activates on a click; the menu is for the context menu.
    [[nodiscard]] static bool itemIsMenu() { return false; }
    [[nodiscard]] static QDBusObjectPath menu()
    {
        return QDBusObjectPath(QString::fromLatin1(StatusNotifierItem::kMenuPath));
    }

public slots:
    // Qt exports public slots as D-Bus methods, so the name and parameter types are the wire
    // signature, here `ii`; a call with 10 and 20 reaches the item as the point (10, 20).
    void Activate(int x, int y);
    void SecondaryActivate(int x, int y);
    void ContextMenu(int x, int y);
    void Scroll(int delta, const QString& orientation);
    // Has to arrive before the activation it is meant for, since the item keeps it for the next
    // one.
    void ProvideXdgActivationToken(const QString& token);

signals:
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewToolTip();
    void NewStatus(const QString& status);
    // Carries both new texts, unlike the signals without arguments, after which a host must read
    // the property again.
    void XAyatanaNewLabel(const QString& label, const QString& guide);

private:
    // Also the parent; not owned here.
    StatusNotifierItem* m_item;
};

} // namespace solvane::panel
