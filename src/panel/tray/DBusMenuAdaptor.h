// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "panel/tray/DBusMenu.h"

#include <QDBusAbstractAdaptor>
#include <QDBusVariant>

namespace solvane::panel {

/// `com.canonical.dbusmenu` (version 3) on a `DBusMenu`. Type names in the slots are spelled out in
/// full: QtDBus finds the types of adaptor methods by these names.
class DBusMenuAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)

public:
    // `menu` must not be null: it becomes the parent, and the slots use it without a check.
    explicit DBusMenuAdaptor(DBusMenu* menu);

    [[nodiscard]] static uint version() { return 3; }
    // Static, since it depends only on the application's layout direction, which is read afresh at
    // each call.
    [[nodiscard]] static QString textDirection();
    [[nodiscard]] static QString status() { return QStringLiteral("normal"); }
    [[nodiscard]] static QStringList iconThemePath() { return {}; }

public slots:
    // QtDBus takes a non-const reference as an output argument: the reply carries the returned
    // revision first, then `layout`.
    uint GetLayout(
        int parentId, int recursionDepth, const QStringList& propertyNames, solvane::panel::DBusMenuLayoutItem& layout);
    QList<solvane::panel::DBusMenuItem> GetGroupProperties(const QList<int>& ids, const QStringList& propertyNames);
    QDBusVariant GetProperty(int id, const QString& name);
    // Only `id` and `eventId` decide what happens; the other two arguments are there because the
    // signature must match the protocol's.
    void Event(int id, const QString& eventId, const QDBusVariant& data, uint timestamp);
    QList<int> EventGroup(const QList<solvane::panel::DBusMenuEvent>& events);
    bool AboutToShow(int id);
    // `idErrors` is a second output, sent after the returned list.
    QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors);

signals:
    void ItemsPropertiesUpdated(const QList<solvane::panel::DBusMenuItem>& updatedProps,
        const QList<solvane::panel::DBusMenuItemKeys>& removedProps);
    void LayoutUpdated(uint revision, int parent);
    void ItemActivationRequested(int id, uint timestamp);

private:
    // Answers the current D-Bus call with InvalidArgs; does nothing when the slot was called
    // directly.
    void fail(const QString& message);
    void unknownItem(int id);

    // Not owned: the adaptor is the menu's child and is deleted with it.
    DBusMenu* m_menu;
};

} // namespace solvane::panel
