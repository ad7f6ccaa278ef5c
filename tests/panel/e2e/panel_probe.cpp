// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The application as it runs, but at a fixed moment: 42 % of today in the user's zone. For the
// end-to-end runs in real panels: says on stdout which form the item took ("item KIND"), which host
// shows it ("host NAME") and where each activation asked the popover to anchor ("activated X Y", or
// "activated from the menu" for the menu's "Open", which has no point).

#include "app/AppDelegate.h"
#include "app/Application.h"
#include "app/PopoverHost.h"
#include "core/DaySnapshot.h"
#include "platform/zone/UserTimeZone.h"

#include <QApplication>
#include <QQuickWindow>

#include <chrono>
#include <cstdio>

using namespace solvane;

namespace {
const char* kindName(panel::PanelItem::Kind kind)
{
    switch (kind) {
    case panel::PanelItem::Kind::statusNotifierItem:
        return "statusNotifierItem";
    case panel::PanelItem::Kind::trayIcon:
        return "trayIcon";
    case panel::PanelItem::Kind::none:
        break;
    }
    return "none";
}

void say(const QByteArray& line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}
} // namespace

int main(int argc, char* argv[])
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    const auto now = [] {
        const double system
            = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        const core::DaySnapshot today(system, *platform::userCalendar());
        // Just past 42 %, so that rounding anywhere still gives 42.
        return today.start() + 0.4205 * (today.end() - today.start());
    };
    app::RunningApplication running(QDBusConnection::sessionBus(), app::PopoverHost::linked(), now);
    panel::PanelItem& item = *running.delegate().panelItem();
    say(QByteArray("item ") + kindName(item.kind()));
    QObject::connect(&item, &panel::PanelItem::kindChanged,
        [](panel::PanelItem::Kind kind) { say(QByteArray("item ") + kindName(kind)); });
    QObject::connect(&item, &panel::PanelItem::hostChanged, [&item] { say("host " + item.hostProcess().toUtf8()); });
    QObject::connect(&item, &panel::PanelItem::activated,
        [](QPoint anchor) { say(QStringLiteral("activated %1 %2").arg(anchor.x()).arg(anchor.y()).toUtf8()); });
    // The menu's "Open", which has no point: the application places the popover by the panel.
    QObject::connect(&item, &panel::PanelItem::openRequested, [] { say("activated from the menu"); });
    QObject::connect(&item, &panel::PanelItem::quitRequested, &application, &QApplication::quit);
    return QApplication::exec();
}
