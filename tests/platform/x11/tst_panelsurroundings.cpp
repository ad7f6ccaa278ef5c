// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The panel surroundings over Qt's X connection: the first look at the screen's edge and at the
// tray's colours is taken as they are made, off the main thread; every later look, and a first one
// that asks about somewhere else, reads the screen afresh.

#include "XScene.h"
#include "panel/X11PanelSurroundings.h"
#include "platform/x11/XcbRequests.h"

#include <QGuiApplication>
#include <QTest>

using solvane::test::XScene;

namespace {
constexpr std::uint32_t kDark = 0x2b2e37;
constexpr std::uint32_t kLight = 0xe0e0e0;
constexpr std::uint32_t kBlue = 0x1040a0;

QColor colour(std::uint32_t pixel)
{
    return QColor::fromRgb(pixel);
}

/// 16-bit red, green and blue of `pixel`, then the error, warning and success colours unset.
std::vector<std::uint32_t> trayColours(std::uint32_t pixel)
{
    const auto channel = [pixel](int shift) { return ((pixel >> shift) & 0xffU) * 0x101U; };
    return {channel(16), channel(8), channel(0), 0, 0, 0, 0, 0, 0, 0, 0, 0};
}

/// A dark panel along the top and a light one along the bottom, and a tray that asks for `ink`.
struct Panels {
    explicit Panels(XScene& scene, std::uint32_t ink) : x(scene)
    {
        const xcb_screen_t* screen = solvane::platform::x11::screenOf(scene.connection(), scene.screenNumber());
        width = screen->width_in_pixels;
        height = screen->height_in_pixels;
        dock(QRect(0, 0, width, 26), kDark);
        dock(QRect(0, height - 26, width, 26), kLight);
        tray = scene.window(QRect(0, 0, 1, 1), 0, XCB_WINDOW_NONE, false);
        scene.own(tray, "_NET_SYSTEM_TRAY_S" + QByteArray::number(scene.screenNumber()));
        scene.setCardinals(tray, "_NET_SYSTEM_TRAY_COLORS", trayColours(ink));
        scene.sync();
    }

    void dock(QRect rect, std::uint32_t pixel)
    {
        x.setWindowType(x.window(rect, pixel), {"_NET_WM_WINDOW_TYPE_DOCK"});
        x.sync();
    }

    XScene& x;
    int width = 0;
    int height = 0;
    xcb_window_t tray = XCB_WINDOW_NONE;
};
} // namespace

class TestPanelSurroundings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void firstLookAtTheEdgeThenAfresh();
    void firstLookElsewhereIsAfresh();
};

void TestPanelSurroundings::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("Qt is not on xcb here");
    }
}

void TestPanelSurroundings::firstLookAtTheEdgeThenAfresh()
{
    XScene x;
    Panels panels(x, 0xffffff);
    const auto surroundings = solvane::panel::x11PanelSurroundings();
    QVERIFY(surroundings != nullptr);
    QCOMPARE(surroundings->panelBackground({}, std::nullopt), std::optional<QColor>(colour(kDark)));
    QCOMPARE(surroundings->trayForeground(), std::optional<QColor>(colour(0xffffff)));

    // A new panel over the top one and new tray colours: the next looks see them.
    panels.dock(QRect(0, 0, panels.width, 26), kBlue);
    x.setCardinals(panels.tray, "_NET_SYSTEM_TRAY_COLORS", trayColours(0x101010));
    x.sync();
    QCOMPARE(surroundings->panelBackground({}, std::nullopt), std::optional<QColor>(colour(kBlue)));
    QCOMPARE(surroundings->trayForeground(), std::optional<QColor>(colour(0x101010)));
}

void TestPanelSurroundings::firstLookElsewhereIsAfresh()
{
    XScene x;
    Panels panels(x, 0xffffff);
    const auto surroundings = solvane::panel::x11PanelSurroundings();
    QVERIFY(surroundings != nullptr);
    // Clicked on the bottom panel: not the top edge that was looked at early.
    QCOMPARE(surroundings->panelBackground({}, QPoint(panels.width / 2, panels.height - 10)),
        std::optional<QColor>(colour(kLight)));
    // The early look is not kept for later either: the edge as it is now.
    panels.dock(QRect(0, 0, panels.width, 26), kBlue);
    QCOMPARE(surroundings->panelBackground({}, std::nullopt), std::optional<QColor>(colour(kBlue)));
}

QTEST_MAIN(TestPanelSurroundings)
#include "tst_panelsurroundings.moc"
