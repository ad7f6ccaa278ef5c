// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// useScreenColormap() on a real X server: a window with a colormap of its own on the screen's
// visual, as Qt makes them, ends with the screen's; windows that need their own keep it. And
// compositorRuns(), from the compositing manager's selection.

#include "XScene.h"
#include "platform/x11/PopupWindow.h"

#include <QTest>

#include <memory>

using solvane::platform::x11::compositorRuns;
using solvane::platform::x11::useScreenColormap;
using solvane::platform::x11::XcbReply;
using solvane::test::XScene;

namespace {

/// An unmapped top-level window on the screen's visual, as Qt makes one on xcb: with a colormap
/// of its own when `ownColormap`, else the screen's.
xcb_window_t window(XScene& x, const xcb_screen_t& screen, bool ownColormap)
{
    xcb_colormap_t colormap = screen.default_colormap;
    if (ownColormap) {
        colormap = xcb_generate_id(x.connection());
        xcb_create_colormap(x.connection(), XCB_COLORMAP_ALLOC_NONE, colormap, x.root(), screen.root_visual);
    }
    const xcb_window_t id = xcb_generate_id(x.connection());
    const std::uint32_t values[] = {XCB_BACK_PIXMAP_NONE, 0, colormap};
    xcb_create_window(x.connection(), screen.root_depth, id, x.root(), 10, 10, 120, 90, 0,
        XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.root_visual, XCB_CW_BACK_PIXMAP | XCB_CW_BORDER_PIXEL | XCB_CW_COLORMAP,
        values);
    return id;
}

xcb_colormap_t colormapOf(xcb_connection_t* connection, xcb_window_t window)
{
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    return attributes ? attributes->colormap : XCB_NONE;
}

} // namespace

class TestPopupWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void screenColormap_data();
    void screenColormap();
    void leavesOthersAlone();
    void compositorFromItsSelection();

private:
    // One connection for all: the server resets when its last client leaves, and refuses the
    // next one for a moment.
    std::unique_ptr<XScene> m_x;
};

void TestPopupWindow::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "no X server: run under under_xvfb.py");
    m_x = std::make_unique<XScene>();
    QVERIFY(m_x->isConnected());
}

void TestPopupWindow::screenColormap_data()
{
    QTest::addColumn<bool>("ownColormap");
    QTest::newRow("a colormap of its own") << true;
    QTest::newRow("the screen's already") << false;
}

void TestPopupWindow::screenColormap()
{
    QFETCH(bool, ownColormap);
    XScene& x = *m_x;
    const xcb_screen_t& screen = *solvane::platform::x11::screenOf(x.connection(), x.screenNumber());
    const xcb_window_t made = window(x, screen, ownColormap);
    QVERIFY(useScreenColormap(x.connection(), made));
    QCOMPARE(colormapOf(x.connection(), made), screen.default_colormap);
    xcb_destroy_window(x.connection(), made);
    x.sync();
}

// A window of another visual keeps the colormap it needs; a gone window is a failure.
void TestPopupWindow::leavesOthersAlone()
{
    XScene& x = *m_x;
    const xcb_window_t argb = x.argbWindow(QRect(0, 0, 40, 40), 0xff000000);
    if (argb == XCB_WINDOW_NONE) {
        QSKIP("no 32-bit visual");
    }
    const xcb_colormap_t own = colormapOf(x.connection(), argb);
    QVERIFY(useScreenColormap(x.connection(), argb));
    QCOMPARE(colormapOf(x.connection(), argb), own);

    xcb_destroy_window(x.connection(), argb);
    x.sync();
    QVERIFY(!useScreenColormap(x.connection(), argb));
    QVERIFY(!useScreenColormap(x.connection(), XCB_WINDOW_NONE));
}

// A compositing manager runs while someone owns the screen's selection, and only that screen's.
void TestPopupWindow::compositorFromItsSelection()
{
    XScene& x = *m_x;
    QVERIFY(!compositorRuns(x.connection(), x.screenNumber()));
    const xcb_window_t manager = x.window(QRect(0, 0, 1, 1), 0, XCB_WINDOW_NONE, false);
    x.own(manager, "_NET_WM_CM_S" + QByteArray::number(x.screenNumber() + 1));
    x.sync();
    QVERIFY(!compositorRuns(x.connection(), x.screenNumber()));
    x.own(manager, "_NET_WM_CM_S" + QByteArray::number(x.screenNumber()));
    x.sync();
    QVERIFY(compositorRuns(x.connection(), x.screenNumber()));
    // The selection goes with its owner's window.
    xcb_destroy_window(x.connection(), manager);
    x.sync();
    QVERIFY(!compositorRuns(x.connection(), x.screenNumber()));
    QVERIFY(!compositorRuns(nullptr, 0));
}

QTEST_APPLESS_MAIN(TestPopupWindow)

#include "tst_popupwindow.moc"
