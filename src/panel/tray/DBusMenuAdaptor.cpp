// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "panel/tray/DBusMenuAdaptor.h"

#include <QDBusError>
#include <QGuiApplication>

namespace solvane::panel {

// The menu is both the parent and the target of the calls. QtDBus finds adaptors among the
// children of the exported object, so the adaptor has to be a child of the very DBusMenu that is
// registered on the bus.
DBusMenuAdaptor::DBusMenuAdaptor(DBusMenu* menu) : QDBusAbstractAdaptor(menu), m_menu(menu)
{
    // QtDBus has to know the layout, item and event types before a call that carries them can be
    // marshalled.
    registerTrayDBusTypes();
}

QString DBusMenuAdaptor::textDirection()
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr");
}

// Sending an error reply makes QtDBus drop what the slot returns. It does not end the slot, so a
// caller still has to return some value after it.
void DBusMenuAdaptor::fail(const QString& message)
{
    // Also called directly, without a message to answer.
    // The call's context belongs to the exported object, not to its adaptor.
    if (m_menu->calledFromDBus()) {
        m_menu->sendErrorReply(QDBusError::InvalidArgs, message);
    }
}

void DBusMenuAdaptor::unknownItem(int id)
{
    fail(QStringLiteral("the menu has no item %1").arg(id));
}

// The returned revision and `layout` form the reply. For an unknown parent `layout` stays as it
// came in, and the error replaces both.
uint DBusMenuAdaptor::GetLayout(
    int parentId, int recursionDepth, const QStringList& propertyNames, DBusMenuLayoutItem& layout)
{
    if (auto item = m_menu->layout(parentId, recursionDepth, propertyNames)) {
        layout = *std::move(item);
    } else {
        unknownItem(parentId);
    }
    return DBusMenu::revision();
}

QList<DBusMenuItem> DBusMenuAdaptor::GetGroupProperties(const QList<int>& ids, const QStringList& propertyNames)
{
    // Unknown ids are left out, as the protocol allows.
    DBusMenuItems items;
    // Depth 0 asks for the item without its children, as only its properties are wanted. The
    // answer keeps the order of the ids.
    for (const int id : ids) {
        if (auto item = m_menu->layout(id, 0, propertyNames)) {
            items.append({item->id, item->properties});
        }
    }
    return items;
}

// Narrows the layout to the one name, so two different failures can be told apart: no such item,
// or an item without that property.
QDBusVariant DBusMenuAdaptor::GetProperty(int id, const QString& name)
{
    const auto item = m_menu->layout(id, 0, {name});
    if (!item) {
        unknownItem(id);
        return {};
    }
    if (!item->properties.contains(name)) {
        fail(QStringLiteral("item %1 has no property %2").arg(id).arg(name));
        return {};
    }
    return QDBusVariant(item->properties.value(name));
}

void DBusMenuAdaptor::Event(int id, const QString& eventId, const QDBusVariant& /*data*/, uint /*timestamp*/)
{
    if (!m_menu->event(id, eventId)) {
        unknownItem(id);
    }
}

// Ids 1 and 7 give a normal reply listing 7, while 7 and 9 give an error, as nothing was
// delivered. An empty list is no error.
QList<int> DBusMenuAdaptor::EventGroup(const QList<DBusMenuEvent>& events)
{
    QList<int> idErrors;
    for (const auto& event : events) {
        if (!m_menu->event(event.id, event.eventId)) {
            idErrors.append(event.id);
        }
    }
    if (!events.isEmpty() && idErrors.size() == events.size()) {
        fail(QStringLiteral("none of the events is for an item of the menu"));
    }
    return idErrors;
}

bool DBusMenuAdaptor::AboutToShow(int id)
{
    if (!DBusMenu::isItem(id)) {
        unknownItem(id);
    }
    // The layout is fixed: the host never needs to fetch it again.
    return false;
}

// Unknown ids go out through `idErrors`. The returned list, the menus to fetch again, is empty
// because the layout is fixed.
QList<int> DBusMenuAdaptor::AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors)
{
    for (const int id : ids) {
        if (!DBusMenu::isItem(id)) {
            idErrors.append(id);
        }
    }
    return {};
}

} // namespace solvane::panel
