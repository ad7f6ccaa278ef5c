// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "panel/tray/DBusMenu.h"

#include <QCoreApplication>

namespace solvane::panel {

namespace {
// Describes a fixed menu of a root with two entries, Open and Quit, and turns clicks on them into
// signals. layout() builds the requested item from entry() and passes its properties through this
// filter, where an empty list of names keeps everything; event() handles what the user does.
// Labels are translated anew for each layout, so no menu state is held here.
QVariantMap onlyNamed(QVariantMap properties, const QStringList& names)
{
    if (names.isEmpty()) {
        return properties;
    }
    for (auto it = properties.begin(); it != properties.end();) {
        // erase() already returns the next position; advancing the erased iterator instead would
        // be invalid.
        it = names.contains(it.key()) ? std::next(it) : properties.erase(it);
    }
    return properties;
}

DBusMenuLayoutItem entry(int id, const QString& label)
{
    return {id,
        {{QStringLiteral("label"), label}, {QStringLiteral("enabled"), true}, {QStringLiteral("visible"), true}}, {}};
}
} // namespace

DBusMenu::DBusMenu(QObject* parent) : QObject(parent)
{
}

QString DBusMenu::openText()
{
    return QCoreApplication::translate("solvane::panel::DBusMenu", "Open Solvane");
}

QString DBusMenu::quitText()
{
    return QCoreApplication::translate("solvane::panel::DBusMenu", "Quit Solvane");
}

std::optional<DBusMenuLayoutItem> DBusMenu::layout(int id, int depth, const QStringList& names) const
{
    DBusMenuLayoutItem item;
    switch (id) {
    case root:
        item = {root, {{QStringLiteral("children-display"), QStringLiteral("submenu")}}, {}};
        // Depth 0 asks for the root alone. Any other value, negative ones included, brings both
        // entries, because the tree has just one level below the root.
        if (depth != 0) {
            for (const auto& child : {entry(open, openText()), entry(quit, quitText())}) {
                // Children are filtered here, since the filter after the switch touches only the
                // item's own properties.
                item.children.append({child.id, onlyNamed(child.properties, names), {}});
            }
        }
        break;
    case open:
        item = entry(open, openText());
        break;
    case quit:
        item = entry(quit, quitText());
        break;
    default:
        return std::nullopt;
    }
    item.properties = onlyNamed(item.properties, names);
    return item;
}

// The result tells whether the id is known, not whether something happened: an event other than
// "clicked" on a known id returns true and emits nothing.
bool DBusMenu::event(int id, const QString& eventId)
{
    if (!isItem(id)) {
        return false;
    }
    if (eventId == QLatin1String("clicked")) {
        if (id == open) {
            emit openRequested();
        } else if (id == quit) {
            emit quitRequested();
        }
    }
    return true;
}

} // namespace solvane::panel
