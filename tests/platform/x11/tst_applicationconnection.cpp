// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The application's own X connection: on Qt's xcb platform the panel and the XSETTINGS are read
// over it, and the settings' events come through Qt's event loop; on any other platform there is
// nothing, at once. Run once on each platform.

#include "XScene.h"
#include "XSettingsBytes.h"
#include "platform/x11/ApplicationConnection.h"
#include "support/Timeouts.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

using solvane::platform::x11::applicationConnection;
using solvane::platform::x11::applicationPanelBackground;
using solvane::platform::x11::applicationXSettings;
using solvane::platform::x11::XcbReply;
using solvane::platform::x11::XSettings;
using solvane::test::XScene;
using solvane::test::XSettingsBytes;

namespace {
using solvane::test::kPromptly;

// Decides which tests run: the first two skip when this is false, the third when it is true, so
// one run covers one side only.
bool onXcb()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// An X server keeps a separate event mask for each client on a window, and `your_event_mask` is
// the one of the client that asks. Qt's own selection therefore shows only when `connection` is
// Qt's. A request without a reply counts as 0.
std::uint32_t rootEventMask(xcb_connection_t* connection, xcb_window_t root)
{
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, root), nullptr));
    return attributes ? attributes->your_event_mask : 0;
}
} // namespace

class TestApplicationConnection : public QObject {
    Q_OBJECT

private slots:
    void panelOverQtsConnection();
    void settingsThroughQtsEventLoop();
    void nothingElsewhere();
};

void TestApplicationConnection::panelOverQtsConnection()
{
    if (!onXcb()) {
        QSKIP("Qt is not on xcb here");
    }
    XScene x;
    const xcb_window_t dock = x.window(QRect(0, 0, 1024, 26), 0x2b2e37);
    x.setWindowType(dock, {"_NET_WM_WINDOW_TYPE_DOCK"});
    // The dock is made on another connection than the one that reads it, so its requests must have
    // reached the server before the panel is looked for.
    x.sync();

    const auto connection = applicationConnection();
    QVERIFY(connection.has_value());
    QCOMPARE(connection->screen, x.screenNumber());
    const auto panel = applicationPanelBackground();
    QVERIFY(panel.has_value());
    QCOMPARE(panel->atPoint(QPoint(500, 13)), std::optional<QColor>(QColor(0x2b, 0x2e, 0x37)));
}

void TestApplicationConnection::settingsThroughQtsEventLoop()
{
    if (!onXcb()) {
        QSKIP("Qt is not on xcb here");
    }
    xcb_connection_t* qts = applicationConnection()->connection;
    XScene x;
    // Taken before the settings exist. A client's new mask on a window replaces its old one, so
    // the settings must add their bit to Qt's; the comparison below would show any bit lost.
    const std::uint32_t qtsRootMask = rootEventMask(qts, x.root());

    const auto settings = applicationXSettings();
    QVERIFY(settings != nullptr);
    QCOMPARE(settings->themeName(), std::nullopt);
    // What Qt selected on the root window for itself is still selected.
    QCOMPARE(rootEventMask(qts, x.root()), qtsRootMask | XCB_EVENT_MASK_STRUCTURE_NOTIFY);

    // A manager made by hand on another connection: its announcement and its property's change
    // reach the settings through Qt's event loop.
    QSignalSpy changed(settings.get(), &XSettings::changed);
    const xcb_window_t manager = x.window(QRect(0, 0, 1, 1), 0, XCB_WINDOW_NONE, false);
    const xcb_atom_t property = x.atom("_XSETTINGS_SETTINGS");
    // Replaces the whole property. The same atom serves as its name and its type, and at format 8
    // the length is a count of bytes. The request may wait in the connection's buffer until
    // `x.sync()`.
    const auto write = [&](const QByteArray& theme) {
        const QByteArray bytes = XSettingsBytes().string("Net/ThemeName", theme).bytes();
        xcb_change_property(x.connection(), XCB_PROP_MODE_REPLACE, manager, property, property, 8,
            static_cast<std::uint32_t>(bytes.size()), bytes.constData());
    };
    // Written before the selection is taken and announced, so a listener that reads on the
    // announcement finds the theme already there.
    write("Adwaita");
    const xcb_atom_t selection = x.atom("_XSETTINGS_S" + QByteArray::number(x.screenNumber()));
    xcb_set_selection_owner(x.connection(), manager, selection, XCB_CURRENT_TIME);
    xcb_client_message_event_t message{};
    // Zeroed first, so `data32[0]`, the timestamp, stays 0, which is `XCB_CURRENT_TIME`. The next
    // two fields name the selection and its owner.
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = x.root();
    message.type = x.atom("MANAGER");
    message.data.data32[1] = selection;
    message.data.data32[2] = manager;
    // Goes to the clients that selected structure events on the root window, which is the bit
    // checked for above.
    xcb_send_event(
        x.connection(), 0, x.root(), XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&message));
    x.sync();
    QVERIFY2(changed.wait(kPromptly), "the manager was not heard");
    QCOMPARE(settings->themeName(), QStringLiteral("Adwaita"));

    // No second announcement this time: the settings can hear this only by watching the manager's
    // window for property changes.
    write("Adwaita-dark");
    x.sync();
    QVERIFY2(changed.wait(kPromptly), "the change was not heard");
    QCOMPARE(settings->themeName(), QStringLiteral("Adwaita-dark"));
}

void TestApplicationConnection::nothingElsewhere()
{
    if (onXcb()) {
        QSKIP("Qt is on xcb here");
    }
    QCOMPARE(applicationConnection().has_value(), false);
    QCOMPARE(applicationPanelBackground().has_value(), false);
    QCOMPARE(applicationXSettings(), nullptr);
}

// Creates the GUI application whose platform `onXcb()` asks for.
QTEST_MAIN(TestApplicationConnection)
#include "tst_applicationconnection.moc"
