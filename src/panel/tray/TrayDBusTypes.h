// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDBusArgument>
#include <QDBusVariant>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace solvane::panel {

/// One icon image of a status notifier item, D-Bus `(iiay)`.
struct SniPixmap {
    int width = 0;
    int height = 0;
    /// ARGB32, four bytes a pixel in network byte order (alpha first), rows top to bottom.
    QByteArray bytes;
};
using SniPixmaps = QList<SniPixmap>;

/// A status notifier item's tooltip, D-Bus `(sa(iiay)ss)`.
struct SniToolTip {
    QString iconName;
    SniPixmaps pixmaps;
    QString title;
    QString description;
};

/// A menu item and its children, D-Bus `(ia{sv}av)`; each child is a variant holding the same
/// structure.
struct DBusMenuLayoutItem {
    int id = 0;
    QVariantMap properties;
    QList<DBusMenuLayoutItem> children;
};

/// A menu item's properties, D-Bus `(ia{sv})`.
struct DBusMenuItem {
    int id = 0;
    QVariantMap properties;
};
using DBusMenuItems = QList<DBusMenuItem>;

/// The names of properties removed from an item, D-Bus `(ias)`.
struct DBusMenuItemKeys {
    int id = 0;
    QStringList names;
};
using DBusMenuItemKeysList = QList<DBusMenuItemKeys>;

/// One event of `EventGroup`, D-Bus `(isvu)`.
struct DBusMenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};
using DBusMenuEvents = QList<DBusMenuEvent>;

/// Registers the types above with Qt's D-Bus type system; needed before any of them is sent or
/// received. Safe to call any number of times.
void registerTrayDBusTypes();

/// The image as the item sends it; an empty pixel array for a null image.
[[nodiscard]] SniPixmap sniPixmap(const QImage& image);

QDBusArgument& operator<<(QDBusArgument& argument, const SniPixmap& pixmap);
const QDBusArgument& operator>>(const QDBusArgument& argument, SniPixmap& pixmap);
QDBusArgument& operator<<(QDBusArgument& argument, const SniToolTip& toolTip);
const QDBusArgument& operator>>(const QDBusArgument& argument, SniToolTip& toolTip);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuLayoutItem& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuLayoutItem& item);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItem& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItem& item);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemKeys& keys);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemKeys& keys);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuEvent& event);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuEvent& event);

} // namespace solvane::panel

Q_DECLARE_METATYPE(solvane::panel::SniPixmap)
Q_DECLARE_METATYPE(solvane::panel::SniToolTip)
Q_DECLARE_METATYPE(solvane::panel::DBusMenuLayoutItem)
Q_DECLARE_METATYPE(solvane::panel::DBusMenuItem)
Q_DECLARE_METATYPE(solvane::panel::DBusMenuItemKeys)
Q_DECLARE_METATYPE(solvane::panel::DBusMenuEvent)
