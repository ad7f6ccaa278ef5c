// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "panel/tray/TrayDBusTypes.h"

#include <QDBusContext>
#include <QObject>
#include <QString>

#include <optional>

namespace solvane::panel {

/// The item's menu as a `com.canonical.dbusmenu` object: "Open Solvane" and "Quit Solvane".
/// Some hosts show nothing for an item without a menu, and some open the menu on a left click.
/// The layout never changes, so its revision stays 1. A QDBusContext, publicly: QtDBus gives the
/// call being answered to the exported object only, and only finds a public base.
class DBusMenu : public QObject, public QDBusContext {
    Q_OBJECT

public:
    enum ItemId : int { root = 0, open = 1, quit = 2 };

    explicit DBusMenu(QObject* parent = nullptr);

    [[nodiscard]] static QString openText();
    [[nodiscard]] static QString quitText();

    [[nodiscard]] static uint revision() { return 1; }

    /// The item `id` with its children down to `depth` levels (−1: all), with only the properties
    /// named (none named: all). Nothing for an unknown id.
    [[nodiscard]] std::optional<DBusMenuLayoutItem> layout(int id, int depth, const QStringList& names) const;

    /// Handles an event from the host. False for an unknown item; events other than "clicked" are
    /// accepted and ignored.
    bool event(int id, const QString& eventId);

    [[nodiscard]] static bool isItem(int id) { return id == root || id == open || id == quit; }

    using QObject::event;

signals:
    void openRequested();
    void quitRequested();
};

} // namespace solvane::panel
