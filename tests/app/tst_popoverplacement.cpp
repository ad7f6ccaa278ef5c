// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// Where the popover opens for a click on the panel item: below a top panel, above a bottom one,
// centred on the click, and always inside the screen's free area and clear of the panel clicked,
// wherever the panel says the click was, at any scale; and where it opens with no click, at the
// tray's end of the panel.

#include "app/PopoverPlacement.h"
#include "support/MetaTypes.h"

#include <QTest>

#include <limits>

using solvane::app::clearOfPanel;
using solvane::app::edgeOf;
using solvane::app::isNear;
using solvane::app::logicalCover;
using solvane::app::popoverAtTopRight;
using solvane::app::popoverAtTray;
using solvane::app::popoverGeometry;
using solvane::app::roundedWindowShape;
using solvane::app::ScreenEdge;
using solvane::app::trayCornerGeometry;
using solvane::app::TrayDock;

class TestPopoverPlacement : public QObject {
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void clickOnAPanel_data();
    void clickOnAPanel();
    void coverInLogicalPixels_data();
    void coverInLogicalPixels();
    void trayCorner_data();
    void trayCorner();
    void topRight_data();
    void topRight();
    void atTheTray_data();
    void atTheTray();
    void nearness_data();
    void nearness();
    void roundedShape_data();
    void roundedShape();
};

void TestPopoverPlacement::placement_data()
{
    QTest::addColumn<QPoint>("anchor");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");

    // A 1920 × 1080 screen with a 32-high panel at the top: free from y = 32.
    const QRect belowTopPanel(0, 32, 1920, 1048);
    QTest::newRow("top panel, middle") << QPoint(960, 16) << belowTopPanel << QRect(810, 32, 300, 282);
    QTest::newRow("top panel, right corner") << QPoint(1900, 16) << belowTopPanel << QRect(1620, 32, 300, 282);
    QTest::newRow("top panel, left corner") << QPoint(10, 16) << belowTopPanel << QRect(0, 32, 300, 282);
    // Without a work area (no window manager) the gap keeps the popover off the click.
    QTest::newRow("no work area") << QPoint(960, 16) << QRect(0, 0, 1920, 1080) << QRect(810, 20, 300, 282);

    // A 48-high panel at the bottom: free up to y = 1031.
    const QRect aboveBottomPanel(0, 0, 1920, 1032);
    QTest::newRow("bottom panel") << QPoint(1800, 1056) << aboveBottomPanel << QRect(1620, 750, 300, 282);
    QTest::newRow("bottom panel, no work area")
        << QPoint(1800, 1056) << QRect(0, 0, 1920, 1080) << QRect(1620, 770, 300, 282);

    // A second screen to the right of the first, panel at its top.
    QTest::newRow("second screen") << QPoint(1930, 10) << QRect(1920, 28, 1280, 996) << QRect(1920, 28, 300, 282);
    // A vertical panel on the left: the click is near the top, the popover keeps clear of the panel.
    QTest::newRow("left panel") << QPoint(20, 300) << QRect(48, 0, 1872, 1080) << QRect(48, 304, 300, 282);
    // A screen smaller than the popover: the top-left corner stays on it.
    QTest::newRow("tiny screen") << QPoint(100, 10) << QRect(0, 0, 200, 200) << QRect(0, 0, 300, 282);

    // Any process of the user's can call Activate with any pair of ints: the popover still lands
    // on the screen, in the corner nearest the point.
    constexpr int least = std::numeric_limits<int>::min();
    constexpr int most = std::numeric_limits<int>::max();
    QTest::newRow("least ints") << QPoint(least, least) << belowTopPanel << QRect(0, 32, 300, 282);
    QTest::newRow("greatest ints") << QPoint(most, most) << belowTopPanel << QRect(1620, 798, 300, 282);
    QTest::newRow("least x, greatest y") << QPoint(least, most) << belowTopPanel << QRect(0, 798, 300, 282);
    QTest::newRow("greatest x, least y") << QPoint(most, least) << belowTopPanel << QRect(1620, 32, 300, 282);
    // A screen at negative coordinates, left of and above the primary one.
    QTest::newRow("least ints, screen at negative coordinates")
        << QPoint(least, least) << QRect(-1920, -1080, 1920, 1080) << QRect(-1920, -1080, 300, 282);
}

void TestPopoverPlacement::placement()
{
    QFETCH(QPoint, anchor);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    QCOMPARE(popoverGeometry(anchor, QSize(300, 282), available, 4), expected);
}

// A click on the panel item, the panel's window known in device pixels: the popover lies clear of
// every device pixel of the panel, whether or not the panel reserves its space, at 1× and 2×.
void TestPopoverPlacement::clickOnAPanel_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QRect>("dock");
    QTest::addColumn<QMargins>("strut");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("anchor");
    QTest::addColumn<QRect>("expected");

    // trayer by default: along the whole bottom, 26 px high, no strut; the icon's click comes at
    // its lower edge (the icon's bottom row).
    const QRect trayer(0, 1054, 1920, 26);
    const QRect wholeScreen(0, 0, 1920, 1080);
    QTest::newRow("trayer at the bottom, no strut")
        << 1.0 << trayer << QMargins() << wholeScreen << QPoint(1901, 1077) << QRect(1620, 772, 300, 282);
    // The same in logical pixels at 2× (960 × 540): the panel from logical row 527.
    QTest::newRow("trayer at the bottom, no strut, 2x")
        << 2.0 << trayer << QMargins() << QRect(0, 0, 960, 540) << QPoint(950, 538) << QRect(660, 245, 300, 282);
    // A panel that starts on an odd device row, half-way into a logical one: that row is the
    // panel's, so the popover ends a logical row higher (device row 1051).
    QTest::newRow("27 high, odd row, 2x") << 2.0 << QRect(0, 1053, 1920, 27) << QMargins() << QRect(0, 0, 960, 540)
                                          << QPoint(950, 538) << QRect(660, 244, 300, 282);
    QTest::newRow("trayer at the top, no strut")
        << 1.0 << QRect(0, 0, 1920, 28) << QMargins() << wholeScreen << QPoint(1900, 10) << QRect(1620, 28, 300, 282);
    // Where the panel reserves its space the free area says as much already.
    QTest::newRow("bottom panel with its strut")
        << 1.0 << QRect(0, 1040, 1920, 40) << QMargins(0, 0, 0, 40) << QRect(0, 0, 1920, 1040) << QPoint(1800, 1060)
        << QRect(1620, 758, 300, 282);
    QTest::newRow("left panel, no strut")
        << 1.0 << QRect(0, 0, 48, 1080) << QMargins() << wholeScreen << QPoint(24, 300) << QRect(48, 304, 300, 282);
    // No panel known: the free area alone, which lets the popover cover a bottom panel's item
    // but for the gap.
    QTest::newRow("no panel known") << 1.0 << QRect() << QMargins() << wholeScreen << QPoint(1901, 1077)
                                    << QRect(1620, 791, 300, 282);
}

void TestPopoverPlacement::clickOnAPanel()
{
    QFETCH(double, scale);
    QFETCH(QRect, dock);
    QFETCH(QMargins, strut);
    QFETCH(QRect, available);
    QFETCH(QPoint, anchor);
    QFETCH(QRect, expected);
    const QRect screen = logicalCover(QRect(0, 0, 1920, 1080), scale);
    const TrayDock panel{logicalCover(dock, scale), {}, strut};
    const QRect placed = popoverGeometry(anchor, QSize(300, 282), clearOfPanel(available, panel, screen), 4);
    QCOMPARE(placed, expected);
    // What reaches the screen: the window's device pixels and the panel's share none.
    const QRect onScreen(QPoint(static_cast<int>(placed.left() * scale), static_cast<int>(placed.top() * scale)),
        QSize(static_cast<int>(placed.width() * scale), static_cast<int>(placed.height() * scale)));
    QVERIFY2(!onScreen.intersects(dock) || !dock.isValid(), "the popover covers the panel");
}

void TestPopoverPlacement::coverInLogicalPixels_data()
{
    QTest::addColumn<QRect>("device");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("1x") << QRect(3, 1053, 1917, 27) << 1.0 << QRect(3, 1053, 1917, 27);
    QTest::newRow("2x, even edges") << QRect(0, 1054, 1920, 26) << 2.0 << QRect(0, 527, 960, 13);
    QTest::newRow("2x, odd edges") << QRect(3, 1053, 1916, 27) << 2.0 << QRect(1, 526, 959, 14);
    QTest::newRow("1.5x") << QRect(0, 1053, 1920, 27) << 1.5 << QRect(0, 702, 1280, 18);
    QTest::newRow("negative coordinates, 2x") << QRect(-3, -3, 2, 2) << 2.0 << QRect(-2, -2, 2, 2);
    QTest::newRow("null") << QRect() << 2.0 << QRect();
    QTest::newRow("no scale") << QRect(0, 0, 10, 10) << 0.0 << QRect();
    QTest::newRow("not a number") << QRect(0, 0, 10, 10) << std::numeric_limits<double>::quiet_NaN() << QRect();
}

void TestPopoverPlacement::coverInLogicalPixels()
{
    QFETCH(QRect, device);
    QFETCH(double, scale);
    QTEST(logicalCover(device, scale), "expected");
}

// Without a click position (sway): the corner of the free area at the end of the panel that
// takes the most room, where the tray is.
void TestPopoverPlacement::trayCorner_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");

    const QRect screen(0, 0, 1920, 1080);
    QTest::newRow("top bar") << screen << QRect(0, 30, 1920, 1050) << QRect(1620, 30, 300, 282);
    QTest::newRow("bottom bar") << screen << QRect(0, 0, 1920, 1050) << QRect(1620, 768, 300, 282);
    QTest::newRow("left bar") << screen << QRect(48, 0, 1872, 1080) << QRect(48, 798, 300, 282);
    QTest::newRow("right bar") << screen << QRect(0, 0, 1872, 1080) << QRect(1572, 798, 300, 282);
    QTest::newRow("no bar") << screen << screen << QRect(1620, 0, 300, 282);
    // A thin bar at the top and the main one at the bottom: the larger one holds the tray.
    QTest::newRow("two bars") << screen << QRect(0, 20, 1920, 1020) << QRect(1620, 758, 300, 282);
    // The second output, right of the first, its bar at the top.
    QTest::newRow("second output") << QRect(1920, 0, 1280, 1024) << QRect(1920, 30, 1280, 994)
                                   << QRect(2900, 30, 300, 282);
    QTest::newRow("smaller than the popover")
        << QRect(0, 0, 200, 200) << QRect(0, 30, 200, 170) << QRect(0, 30, 300, 282);
}

void TestPopoverPlacement::trayCorner()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    QCOMPARE(trayCornerGeometry(screen, available, QSize(300, 282)), expected);
}

// With no panel to open by: the top-right corner of the free area.
void TestPopoverPlacement::topRight_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("whole screen") << QRect(0, 0, 1920, 1080) << QRect(1620, 0, 300, 282);
    QTest::newRow("below a top bar") << QRect(0, 30, 1920, 1050) << QRect(1620, 30, 300, 282);
    QTest::newRow("beside a right bar") << QRect(0, 0, 1872, 1080) << QRect(1572, 0, 300, 282);
    QTest::newRow("second output") << QRect(1920, 0, 1280, 1024) << QRect(2900, 0, 300, 282);
    QTest::newRow("smaller than the popover") << QRect(0, 30, 200, 170) << QRect(0, 30, 300, 282);
}

void TestPopoverPlacement::topRight()
{
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    QCOMPARE(popoverAtTopRight(QSize(300, 282), available), expected);
}

void TestPopoverPlacement::atTheTray_data()
{
    QTest::addColumn<TrayDock>("panel");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<ScreenEdge>("edge");
    QTest::addColumn<QRect>("expected");

    const QRect belowTop(0, 27, 1920, 1053);
    const QRect aboveBottom(0, 0, 1920, 1053);
    const QRect top(0, 0, 1920, 27);
    const QRect bottom(0, 1053, 1920, 27);
    const QMargins topStrut(0, 27, 0, 0);
    const QMargins bottomStrut(0, 0, 0, 27);
    // The tray's window tells which end; without one, the right end, where panels keep it.
    QTest::newRow("top panel, no tray window")
        << TrayDock{top, {}, topStrut} << belowTop << ScreenEdge::top << QRect(1620, 27, 300, 282);
    QTest::newRow("top panel, tray on the right")
        << TrayDock{top, QRect(1700, 0, 100, 27), topStrut} << belowTop << ScreenEdge::top << QRect(1620, 27, 300, 282);
    QTest::newRow("top panel, tray on the left")
        << TrayDock{top, QRect(100, 0, 100, 27), topStrut} << belowTop << ScreenEdge::top << QRect(0, 27, 300, 282);
    QTest::newRow("bottom panel") << TrayDock{bottom, {}, bottomStrut} << aboveBottom << ScreenEdge::bottom
                                  << QRect(1620, 771, 300, 282);
    // Without a window manager nothing reserves the panel's space: the panel's own place decides.
    QTest::newRow("bottom panel, no strut, no work area")
        << TrayDock{bottom, {}, {}} << QRect(0, 0, 1920, 1080) << ScreenEdge::bottom << QRect(1620, 771, 300, 282);
    QTest::newRow("top panel, no strut, no work area")
        << TrayDock{top, {}, {}} << QRect(0, 0, 1920, 1080) << ScreenEdge::top << QRect(1620, 27, 300, 282);
    // A short panel in the middle of the top edge (a dock of launchers with the tray).
    QTest::newRow("short top panel") << TrayDock{QRect(600, 0, 700, 40), {}, {}} << QRect(0, 0, 1920, 1080)
                                     << ScreenEdge::top << QRect(1000, 40, 300, 282);
    // The strut wins over the panel's place: a thick panel reaching past the middle.
    QTest::newRow("strut over place") << TrayDock{QRect(0, 500, 1920, 580), {}, QMargins(0, 0, 0, 580)}
                                      << QRect(0, 0, 1920, 500) << ScreenEdge::bottom << QRect(1620, 218, 300, 282);
    // Vertical panels: beside them, at the bottom end unless the tray is in the upper half.
    QTest::newRow("left panel") << TrayDock{QRect(0, 0, 48, 1080), {}, QMargins(48, 0, 0, 0)}
                                << QRect(48, 0, 1872, 1080) << ScreenEdge::left << QRect(48, 798, 300, 282);
    QTest::newRow("right panel, tray at the top")
        << TrayDock{QRect(1872, 0, 48, 1080), QRect(1872, 10, 48, 100), QMargins(0, 0, 48, 0)}
        << QRect(0, 0, 1872, 1080) << ScreenEdge::right << QRect(1572, 0, 300, 282);
    // A panel wider than the screen's free area still leaves the popover on it.
    QTest::newRow("panel off the screen's side")
        << TrayDock{QRect(-500, 0, 3000, 27), {}, topStrut} << belowTop << ScreenEdge::top << QRect(1620, 27, 300, 282);
}

void TestPopoverPlacement::atTheTray()
{
    QFETCH(TrayDock, panel);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    const QRect screen(0, 0, 1920, 1080);
    QTEST(edgeOf(panel, screen), "edge");
    QCOMPARE(popoverAtTray(panel, QSize(300, 282), screen, available), expected);
}

void TestPopoverPlacement::nearness_data()
{
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<QPoint>("b");
    QTest::addColumn<bool>("near");

    constexpr int least = std::numeric_limits<int>::min();
    constexpr int most = std::numeric_limits<int>::max();
    QTest::newRow("the same point") << QPoint(400, 10) << QPoint(400, 10) << true;
    QTest::newRow("48 across and down together") << QPoint(400, 10) << QPoint(430, 28) << true;
    QTest::newRow("49 across and down together") << QPoint(400, 10) << QPoint(430, 29) << false;
    QTest::newRow("either way") << QPoint(430, 29) << QPoint(400, 10) << false;
    // The click's point is any pair of ints a bus peer sends; the pointer's is on a screen.
    QTest::newRow("least ints and a pointer") << QPoint(least, least) << QPoint(404, 12) << false;
    QTest::newRow("greatest ints and a pointer") << QPoint(most, most) << QPoint(-4, -12) << false;
    QTest::newRow("opposite corners of the ints") << QPoint(least, least) << QPoint(most, most) << false;
    QTest::newRow("least ints twice") << QPoint(least, least) << QPoint(least, least) << true;
}

void TestPopoverPlacement::nearness()
{
    QFETCH(QPoint, a);
    QFETCH(QPoint, b);
    QTEST(isNear(a, b, 48), "near");
}

// The corners are cut symmetrically and no further than the radius; the edges between them stay.
void TestPopoverPlacement::roundedShape_data()
{
    QTest::addColumn<int>("radius");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("inside");

    for (const QPoint corner : {QPoint(0, 0), QPoint(299, 0), QPoint(0, 281), QPoint(299, 281)}) {
        const QString at = QStringLiteral("(%1, %2)").arg(corner.x()).arg(corner.y());
        QTest::addRow("r 8, corner %s", qPrintable(at)) << 8 << corner << false;
        QTest::addRow("r 0, corner %s", qPrintable(at)) << 0 << corner << true;
    }
    // Along the top edge: cut within the radius, whole past it.
    QTest::newRow("r 8, (1, 1)") << 8 << QPoint(1, 1) << false;
    QTest::newRow("r 8, (2, 2)") << 8 << QPoint(2, 2) << true;
    QTest::newRow("r 8, (8, 0)") << 8 << QPoint(8, 0) << true;
    QTest::newRow("r 8, (0, 8)") << 8 << QPoint(0, 8) << true;
    QTest::newRow("r 8, (291, 0)") << 8 << QPoint(291, 0) << true;
    QTest::newRow("r 8, (298, 280)") << 8 << QPoint(298, 280) << false;
    QTest::newRow("r 8, middle of the bottom edge") << 8 << QPoint(150, 281) << true;
    QTest::newRow("r 8, outside") << 8 << QPoint(300, 10) << false;
    // A radius past half the window is held at half.
    QTest::newRow("r 1000, middle of the top edge") << 1000 << QPoint(150, 0) << true;
    QTest::newRow("r 1000, left end of the middle row") << 1000 << QPoint(0, 141) << true;
}

void TestPopoverPlacement::roundedShape()
{
    QFETCH(int, radius);
    QFETCH(QPoint, point);
    QTEST(roundedWindowShape(QSize(300, 282), radius).contains(point), "inside");
}

QTEST_APPLESS_MAIN(TestPopoverPlacement)

#include "tst_popoverplacement.moc"
