// A panel item showing a fixed moment of the day, for the end-to-end run under a real panel: says
// on stdout which form the item took and where each activation asked the popover to anchor.

#include "panel/StatusItem.h"
#include "platform/desktop/DesktopSettings.h"
#include "platform/settings/SettingsPreferenceStore.h"

#include <QApplication>
#include <QDBusConnection>

#include <cstdio>

using namespace solvane;

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const platform::SettingsPreferenceStore settings(platform::SettingsPreferenceStore::defaultFilePath());
    const platform::DesktopSettings desktop;
    panel::PanelAppearance appearance = panel::appearanceFor(desktop.colorScheme(), settings.textValue("panelGlyph"));

    panel::PanelItem item(QDBusConnection::sessionBus());
    panel::StatusItem status(item, appearance);
    const auto draw = [&status] { status.updateStatus(0.42, 42, "13h 55m remaining", false); };
    QObject::connect(&item, &panel::PanelItem::kindChanged, [&](panel::PanelItem::Kind kind) {
        std::printf("item %s\n",
            kind == panel::PanelItem::Kind::statusNotifierItem ? "statusNotifierItem"
                : kind == panel::PanelItem::Kind::trayIcon     ? "trayIcon"
                                                               : "none");
        std::fflush(stdout);
        draw();
    });
    QObject::connect(&item, &panel::PanelItem::activated, [](QPoint anchor) {
        std::printf("activated %d %d\n", anchor.x(), anchor.y());
        std::fflush(stdout);
    });
    QObject::connect(&item, &panel::PanelItem::quitRequested, &application, &QApplication::quit);

    // The desktop's scheme arrives without blocking: the strip is drawn again when it does.
    QObject::connect(&desktop, &platform::DesktopSettings::colorSchemeChanged, [&] {
        status.setAppearance(panel::appearanceFor(desktop.colorScheme(), settings.textValue("panelGlyph")));
        draw();
    });
    item.show(panel::panelIcon(panel::StripRenderer(), 0.42, 42, "13h 55m remaining", false,
        panel::chooseInk(appearance.background, appearance.scheme, appearance.glyph)));
    draw();
    return QApplication::exec();
}
