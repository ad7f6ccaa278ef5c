// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The panel's colour read from a real X server's pixels: docks made with known backgrounds,
// bare or inside a window manager's frames, with our icon on them or not, among other windows;
// and the tray's published foreground.

#include "XScene.h"
#include "platform/x11/PanelBackground.h"
#include "support/MetaTypes.h"

#include <QTest>

using solvane::platform::x11::PanelBackground;
using solvane::test::XScene;

namespace {

// Lists of shapes describe scenes. build() turns a scene into real windows on an X server, later
// ones above earlier ones, and a PanelBackground on the same connection is then asked for a
// colour. The tests for a point, an edge and a window compare answers by name, with "nothing"
// standing for no answer, while the tray's test compares 16-bit channels. A scene must be built
// before the question is put, and it lives on a connection opened for that row. One more client,
// held by the test class, keeps the server from resetting between rows.
enum class Kind {
    dock,
    dockOfTwoTypes, ///< a dock that names another type first, as KDE's panels do
    argbDock, ///< a dock of depth 32; the pixel is 0xaarrggbb
    // Has the dock type but is not shown, so no pixel on the screen is its own.
    unmappedDock,
    framedDock, ///< the client inside a frame holds the type, as under a reparenting window manager
    deeplyFramedDock, ///< the client inside a wrapper inside a frame
    normal,
    untyped,
    framedNormal, ///< a managed client without a type, inside a frame
    // Several in succession nest, since each becomes the parent of the next.
    inside, ///< a child of the previous window (of its client, for a framed one)
};

// `rect` is in the screen's coordinates for a top-level window and in the parent's for
// Kind::inside. `pixel` fills every window made for the shape, frame and wrapper included.
struct Shape {
    Kind kind;
    QRect rect;
    std::uint32_t pixel;
};

using Scene = QList<Shape>;

constexpr std::uint32_t kSlate = 0x2b2e37;
constexpr std::uint32_t kWhite = 0xffffff;
constexpr std::uint32_t kRed = 0xc01c28;
constexpr std::uint32_t kBlue = 0x1c71d8;

// On a screen of 1024 by 768 both panels touch an edge over its whole width: 742 + 26 = 768.
// initTestCase() checks that size.
const QRect kTopPanel(0, 0, 1024, 26);
const QRect kBottomPanel(0, 742, 1024, 26);

/// Makes the scene's windows in order; what each row's icon (if any) refers to, by index.
std::vector<xcb_window_t> build(XScene& x, const Scene& scene)
{
    // One entry for each shape, even where a frame and its client make two or three windows, so an
    // index into the scene is an index here too.
    std::vector<xcb_window_t> made;
    // The window that the next Kind::inside goes into. It starts as none, so a scene has to begin
    // with another kind.
    xcb_window_t content = XCB_WINDOW_NONE;
    for (const Shape& shape : scene) {
        // A client fills its frame from the frame's own origin: kBottomPanel at (0, 742) gives a
        // client at (0, 0), still 1024 by 26.
        const QRect inFrame(QPoint(), shape.rect.size());
        xcb_window_t window = XCB_WINDOW_NONE;
        switch (shape.kind) {
        case Kind::dock:
        case Kind::unmappedDock:
            // The two kinds differ only in the last argument, which maps the window or leaves it
            // unmapped.
            window = content = x.window(shape.rect, shape.pixel, XCB_WINDOW_NONE, shape.kind == Kind::dock);
            x.setWindowType(window, {"_NET_WM_WINDOW_TYPE_DOCK"});
            break;
        case Kind::dockOfTwoTypes:
            window = content = x.window(shape.rect, shape.pixel);
            // The dock type comes second, so a reader that looks at the first type alone would
            // miss this dock.
            x.setWindowType(window, {"_KDE_NET_WM_WINDOW_TYPE_OVERRIDE", "_NET_WM_WINDOW_TYPE_DOCK"});
            break;
        case Kind::argbDock:
            window = content = x.argbWindow(shape.rect, shape.pixel);
            x.setWindowType(window, {"_NET_WM_WINDOW_TYPE_DOCK"});
            break;
        case Kind::framedDock:
        case Kind::framedNormal:
            // The frame gets no type. Only the client inside can tell that this is a dock, and for
            // framedNormal nothing does.
            window = x.window(shape.rect, shape.pixel);
            content = x.window(inFrame, shape.pixel, window);
            x.setManaged(content);
            if (shape.kind == Kind::framedDock) {
                x.setWindowType(content, {"_NET_WM_WINDOW_TYPE_DOCK"});
            }
            break;
        case Kind::deeplyFramedDock:
            window = x.window(shape.rect, shape.pixel);
            // The innermost call makes the wrapper, whose id becomes the client's parent. The
            // client is thus a grandchild of the frame, and a search of the frame's direct
            // children would not find it.
            content = x.window(inFrame, shape.pixel, x.window(inFrame, shape.pixel, window));
            x.setManaged(content);
            x.setWindowType(content, {"_NET_WM_WINDOW_TYPE_DOCK"});
            break;
        case Kind::normal:
            window = content = x.window(shape.rect, shape.pixel);
            x.setWindowType(window, {"_NET_WM_WINDOW_TYPE_NORMAL"});
            break;
        case Kind::untyped:
            window = content = x.window(shape.rect, shape.pixel);
            break;
        case Kind::inside:
            // `content` is read as the parent before it is replaced by the new window, which is
            // how nesting comes about.
            window = content = x.window(shape.rect, shape.pixel, content);
            break;
        }
        // For a framed shape this is the frame, not the client.
        made.push_back(window);
    }
    x.sync();
    return made;
}

std::optional<QColor> colour(std::uint32_t pixel)
{
    // The mask drops the byte above the three channels, so 0xff2b2e37 and 0x2b2e37 both give an
    // opaque #2b2e37.
    return QColor::fromRgb(pixel & 0xffffffU);
}

QString named(const std::optional<QColor>& colour)
{
    // A failed comparison then prints "#2b2e37" or "nothing". The word cannot equal a colour's
    // name, so a missing colour never passes for a found one.
    return colour ? colour->name() : QStringLiteral("nothing");
}

} // namespace

Q_DECLARE_METATYPE(Scene)

class TestPanelBackground : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // QtTest calls the slot ending in _data first for its rows, then the test once for each row.
    void atPoint_data();
    void atPoint();
    void atEdge_data();
    void atEdge();
    void atWindow_data();
    void atWindow();
    void trayForeground_data();
    void trayForeground();
    void withoutTheScreen();

private:
    /// An X server resets when its last client leaves, and refuses new ones meanwhile: this client
    /// stays from the first test to the last, while each row's scene comes and goes.
    std::unique_ptr<XScene> m_stayingClient;
};

void TestPanelBackground::initTestCase()
{
    m_stayingClient = std::make_unique<XScene>();
    QVERIFY2(m_stayingClient->isConnected(), "no X server in DISPLAY");
    // The rectangles below are written for this size. QtTest runs no test when initTestCase()
    // fails, so another screen size stops everything here.
    QCOMPARE(m_stayingClient->size(), QSize(1024, 768));
}

void TestPanelBackground::atPoint_data()
{
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QRect>("exclude");
    QTest::addColumn<std::optional<QColor>>("expected");

    // The panel's middle row. The point lies inside `ourIcon`, which spans x 400 to 599, so the
    // icon's pixels surround it.
    const QPoint onPanel(500, 13);
    const QRect ourIcon(400, 0, 200, 26);
    QTest::newRow("on a dock") << Scene{{Kind::dock, kTopPanel, kSlate}} << onPanel << QRect() << colour(kSlate);
    // Our icon covers most of the band around it.
    QTest::newRow("our icon, counted") << Scene{{Kind::dock, kTopPanel, kSlate}, {Kind::inside, ourIcon, kWhite}}
                                       << onPanel << QRect() << colour(kWhite);
    // The same scene as the row above. The dock sits at the origin, so the icon's rectangle means
    // the same on the dock and on the screen.
    QTest::newRow("our icon, left out") << Scene{{Kind::dock, kTopPanel, kSlate}, {Kind::inside, ourIcon, kWhite}}
                                        << onPanel << ourIcon << colour(kSlate);
    // The panel's last row is y 25, so this point is on the bare root window.
    QTest::newRow("off the dock") << Scene{{Kind::dock, kTopPanel, kSlate}} << QPoint(500, 400) << QRect()
                                  << std::optional<QColor>();
    // Same place and colour as the first row's dock; only the type differs.
    QTest::newRow("on a normal window") << Scene{{Kind::normal, kTopPanel, kSlate}} << onPanel << QRect()
                                        << std::optional<QColor>();
    QTest::newRow("on a window without a type")
        << Scene{{Kind::untyped, kTopPanel, kSlate}} << onPanel << QRect() << std::optional<QColor>();
    QTest::newRow("on an unmapped dock") << Scene{{Kind::unmappedDock, kTopPanel, kSlate}} << onPanel << QRect()
                                         << std::optional<QColor>();
    QTest::newRow("on a dock of two types")
        << Scene{{Kind::dockOfTwoTypes, kTopPanel, kSlate}} << onPanel << QRect() << colour(kSlate);
    QTest::newRow("on a dock in a frame")
        << Scene{{Kind::framedDock, kTopPanel, kSlate}} << onPanel << QRect() << colour(kSlate);
    QTest::newRow("on a dock two levels inside a frame")
        << Scene{{Kind::deeplyFramedDock, kTopPanel, kSlate}} << onPanel << QRect() << colour(kSlate);
    // Looking inside a frame must not be enough: the client found there has to be a dock.
    QTest::newRow("on a managed window without a type in a frame")
        << Scene{{Kind::framedNormal, kTopPanel, kSlate}} << onPanel << QRect() << std::optional<QColor>();
    // The red window is above the dock but ends at x 299, short of the point at 500. A window on
    // top elsewhere must not hide the dock.
    QTest::newRow("on a normal window over a dock, beside it")
        << Scene{{Kind::dock, kTopPanel, kSlate}, {Kind::normal, QRect(0, 0, 300, 300), kRed}} << onPanel << QRect()
        << colour(kSlate);
    // Both docks contain the point. The later one is above, and its pixels are those on the
    // screen.
    QTest::newRow("on the upper of two docks")
        << Scene{{Kind::dock, kTopPanel, kRed}, {Kind::dock, kTopPanel, kBlue}} << onPanel << QRect() << colour(kBlue);
    // The pixel is 0xff2b2e37, fully opaque, so the expected colour is plain slate.
    QTest::newRow("on a dock of depth 32")
        << Scene{{Kind::argbDock, kTopPanel, 0xff000000 | kSlate}} << onPanel << QRect() << colour(kSlate);
    // The dock spans x -100 to 1123 and y 742 to 781, beyond the screen on three sides. An X
    // server refuses to return an image that reaches off the screen, so only the visible part can
    // be read.
    QTest::newRow("on a dock partly off the screen")
        << Scene{{Kind::dock, QRect(-100, 742, 1224, 40), kSlate}} << QPoint(10, 760) << QRect() << colour(kSlate);
    // Beyond the band around the point, another colour covers most of the dock.
    QTest::newRow("on a dock as large as the screen")
        << Scene{{Kind::dock, QRect(0, 0, 1024, 768), kSlate}, {Kind::inside, QRect(300, 0, 724, 768), kRed}}
        << QPoint(50, 384) << QRect() << colour(kSlate);
    // Red fills 500 of the dock's 768 rows, yet the point is 200 rows below its end. Counting the
    // whole dock would give red.
    QTest::newRow("on a tall dock at the left")
        << Scene{{Kind::dock, QRect(0, 0, 48, 768), kSlate}, {Kind::inside, QRect(0, 0, 48, 500), kRed}}
        << QPoint(24, 700) << QRect() << colour(kSlate);
}

void TestPanelBackground::atPoint()
{
    QFETCH(Scene, scene);
    QFETCH(QPoint, point);
    QFETCH(QRect, exclude);
    QFETCH(std::optional<QColor>, expected);
    XScene x;
    build(x, scene);
    // Declared after `x`, so it is gone before the connection it uses.
    const PanelBackground panel(x.connection(), x.screenNumber());
    QCOMPARE(named(panel.atPoint(point, exclude)), named(expected));
}

void TestPanelBackground::atEdge_data()
{
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<QRect>("exclude");
    QTest::addColumn<std::optional<QColor>>("expected");

    const QRect ourIcon(400, 0, 200, 26);
    QTest::newRow("a dock at the top") << Scene{{Kind::dock, kTopPanel, kSlate}} << QRect() << colour(kSlate);
    QTest::newRow("a dock at the bottom") << Scene{{Kind::dock, kBottomPanel, kSlate}} << QRect() << colour(kSlate);
    // Stacked both ways round in this row and the next, with the same answer: the place on the
    // screen decides, not which dock was made last.
    QTest::newRow("the top one of two, above")
        << Scene{{Kind::dock, kBottomPanel, kRed}, {Kind::dock, kTopPanel, kBlue}} << QRect() << colour(kBlue);
    QTest::newRow("the top one of two, beneath")
        << Scene{{Kind::dock, kTopPanel, kBlue}, {Kind::dock, kBottomPanel, kRed}} << QRect() << colour(kBlue);
    QTest::newRow("a dock in a frame at the bottom")
        << Scene{{Kind::framedDock, kBottomPanel, kSlate}} << QRect() << colour(kSlate);
    // This dock also touches the top and bottom edges with its short sides, which must not make it
    // a top or bottom panel.
    QTest::newRow("a tall dock at the left edge only")
        << Scene{{Kind::dock, QRect(0, 0, 48, 768), kSlate}} << QRect() << std::optional<QColor>();
    QTest::newRow("a dock in the middle of the screen")
        << Scene{{Kind::dock, QRect(0, 300, 1024, 26), kSlate}} << QRect() << std::optional<QColor>();
    QTest::newRow("a normal window at the top")
        << Scene{{Kind::normal, kTopPanel, kSlate}} << QRect() << std::optional<QColor>();
    // The band goes around our icon when it is on the dock, else around the dock's middle.
    QTest::newRow("our icon, counted around the middle")
        << Scene{{Kind::dock, kTopPanel, kSlate}, {Kind::inside, ourIcon, kWhite}} << QRect() << colour(kWhite);
    // The dock's middle is near x 512 and the icon spans 400 to 599. Around the same spot, leaving
    // the icon out turns the answer from white to slate.
    QTest::newRow("our icon, left out") << Scene{{Kind::dock, kTopPanel, kSlate}, {Kind::inside, ourIcon, kWhite}}
                                        << ourIcon << colour(kSlate);
    // This rectangle starts at y 300, far beneath the dock, so it says nothing about where on the
    // dock to look.
    QTest::newRow("our icon elsewhere") << Scene{{Kind::dock, kTopPanel, kSlate}} << QRect(400, 300, 200, 26)
                                        << colour(kSlate);
}

void TestPanelBackground::atEdge()
{
    QFETCH(Scene, scene);
    QFETCH(QRect, exclude);
    QFETCH(std::optional<QColor>, expected);
    XScene x;
    build(x, scene);
    const PanelBackground panel(x.connection(), x.screenNumber());
    QCOMPARE(named(panel.atEdge(exclude)), named(expected));
}

void TestPanelBackground::atWindow_data()
{
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<int>("icon"); // the index of our icon's window in the scene
    QTest::addColumn<std::optional<QColor>>("expected");

    // Relative to the window it goes into. In a panel 26 high it leaves one row free above and
    // beneath.
    const QRect icon(500, 1, 24, 24);
    QTest::newRow("in a dock") << Scene{{Kind::dock, kTopPanel, kSlate}, {Kind::inside, icon, kWhite}} << 1
                               << colour(kSlate);
    // The icon's parent is the tray, not the dock, so the dock is found only by going further up.
    // On the screen the icon is at (410, 1).
    QTest::newRow("in the tray inside a dock") << Scene{{Kind::dock, kTopPanel, kSlate},
        {Kind::inside, QRect(400, 0, 300, 26), kSlate}, {Kind::inside, QRect(10, 1, 24, 24), kWhite}}
                                               << 2 << colour(kSlate);
    // The icon goes into the client, while entry 0 of the built windows is the frame, so the
    // icon's index stays 1.
    QTest::newRow("in a dock in a frame")
        << Scene{{Kind::framedDock, kBottomPanel, kSlate}, {Kind::inside, icon, kWhite}} << 1 << colour(kSlate);
    // The band around a large icon is mostly icon: left out, what is left decides.
    QTest::newRow("large, in a dock") << Scene{{Kind::dock, kTopPanel, kSlate},
        {Kind::inside, QRect(400, 0, 200, 26), kWhite}}
                                      << 1 << colour(kSlate);
    QTest::newRow("in a normal window") << Scene{{Kind::normal, kTopPanel, kSlate}, {Kind::inside, icon, kWhite}} << 1
                                        << std::optional<QColor>();
    // The icon itself is mapped, but a window under an unmapped parent is not shown.
    QTest::newRow("in an unmapped dock") << Scene{{Kind::unmappedDock, kTopPanel, kSlate}, {Kind::inside, icon, kWhite}}
                                         << 1 << std::optional<QColor>();
    // The icon is a top-level window lying over the dock. It covers the same pixels as in the
    // first row, but no dock is among its parents.
    QTest::newRow("not embedded") << Scene{{Kind::dock, kTopPanel, kSlate}, {Kind::untyped, icon, kWhite}} << 1
                                  << std::optional<QColor>();
}

void TestPanelBackground::atWindow()
{
    QFETCH(Scene, scene);
    QFETCH(int, icon);
    QFETCH(std::optional<QColor>, expected);
    XScene x;
    const auto windows = build(x, scene);
    const PanelBackground panel(x.connection(), x.screenNumber());
    QCOMPARE(named(panel.atWindow(windows.at(static_cast<std::size_t>(icon)))), named(expected));
}

void TestPanelBackground::trayForeground_data()
{
    QTest::addColumn<bool>("ownsTray");
    QTest::addColumn<std::vector<std::uint32_t>>("colours");
    QTest::addColumn<std::optional<QColor>>("expected");

    // Only the first three values are expected back. 0x8000 and 0xeeee differ from 0x0101, so
    // swapped channels show, and 0x8000 would not survive a detour through 8 bits, which gives
    // 0x8080.
    const std::vector<std::uint32_t> published{0xeeee, 0x8000, 0x0101, 0xffff, 0, 0, 0xffff, 0xffff, 0, 0, 0xffff, 0};
    QTest::newRow("published") << true << published << std::optional(QColor::fromRgba64(0xeeee, 0x8000, 0x0101));
    QTest::newRow("the foreground alone") << true << std::vector<std::uint32_t>{0, 0x4444, 0xffff}
                                          << std::optional(QColor::fromRgba64(0, 0x4444, 0xffff));
    // Values too large count as the largest. 0x10000 is the telling one: cut to 16 bits it would
    // be 0, whereas 0x1ffff would come out as 0xffff either way.
    QTest::newRow("beyond 16 bits") << true << std::vector<std::uint32_t>{0x1ffff, 0, 0x10000}
                                    << std::optional(QColor::fromRgba64(0xffff, 0, 0xffff));
    QTest::newRow("fewer than three values")
        << true << std::vector<std::uint32_t>{0xffff, 0xffff} << std::optional<QColor>();
    QTest::newRow("not published") << true << std::vector<std::uint32_t>{} << std::optional<QColor>();
    // The colours are on the window, but without the selection nothing leads to it.
    QTest::newRow("no tray") << false << published << std::optional<QColor>();
}

void TestPanelBackground::trayForeground()
{
    QFETCH(bool, ownsTray);
    QFETCH(std::vector<std::uint32_t>, colours);
    QFETCH(std::optional<QColor>, expected);
    XScene x;
    const xcb_window_t tray = x.window(QRect(0, 0, 1, 1), 0, XCB_WINDOW_NONE, false);
    if (ownsTray) {
        x.own(tray, "_NET_SYSTEM_TRAY_S" + QByteArray::number(x.screenNumber()));
    }
    // An empty list leaves the property unset, which is the case of a tray that publishes nothing.
    if (!colours.empty()) {
        x.setCardinals(tray, "_NET_SYSTEM_TRAY_COLORS", colours);
    }
    x.sync();
    const auto found = PanelBackground(x.connection(), x.screenNumber()).trayForeground();
    // QCOMPARE returns from the test when it fails, so `found` holds a colour wherever it is read
    // below.
    QCOMPARE(found.has_value(), expected.has_value());
    if (expected) {
        // Compared with all 16 bits of each channel, as the name would show only 8.
        QCOMPARE(found->rgba64(), expected->rgba64());
    }
}

void TestPanelBackground::withoutTheScreen()
{
    XScene x;
    // With a working connection and screen this scene has a dock and an icon to find, so an empty
    // answer is not due to an empty screen.
    const auto windows = build(x, {{Kind::dock, kTopPanel, kSlate}, {Kind::inside, QRect(10, 1, 24, 24), kWhite}});
    // A screen number the server does not have, then no connection at all. Both objects must be
    // constructible and answer every question with nothing.
    for (const PanelBackground& panel : {PanelBackground(x.connection(), 7), PanelBackground(nullptr, 0)}) {
        QCOMPARE(panel.atPoint(QPoint(500, 13)), std::optional<QColor>());
        QCOMPARE(panel.atEdge(), std::optional<QColor>());
        QCOMPARE(panel.atWindow(windows[1]), std::optional<QColor>());
        QCOMPARE(panel.trayForeground(), std::optional<QColor>());
    }
}

QTEST_APPLESS_MAIN(TestPanelBackground)
#include "tst_panelbackground.moc"
