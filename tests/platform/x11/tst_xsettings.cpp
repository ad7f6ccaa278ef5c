// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The XSETTINGS followed live on a real X server, on a connection of the test's own whose events
// an XcbEventPump hands over: Debian's xsettingsd serving a file that is edited and reloaded, and
// hand-made managers that take the selection over, write bytes of either order, or spoil them.

#include "XScene.h"
#include "XSettingsBytes.h"
#include "platform/x11/XSettings.h"
#include "platform/x11/XcbEventPump.h"
#include "support/ChildProcess.h"
#include "support/Timeouts.h"

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using solvane::platform::x11::XcbEventPump;
using solvane::platform::x11::XSettings;
using solvane::platform::x11::XSettingValue;
using solvane::test::XScene;
using solvane::test::XSettingsBytes;

namespace {
using solvane::test::kPromptly;

/// XSettings on a connection of its own, with the pump that feeds it.
struct Listener {
    XScene x;
    XSettings settings{x.connection(), x.screenNumber()};
    XcbEventPump pump{x.connection(), [this](const xcb_generic_event_t& event) { settings.handleEvent(event); }};
    QSignalSpy changed{&settings, &XSettings::changed};
};

/// An XSETTINGS manager made by hand on the scene's connection: a window that owns the selection,
/// holds the property and announces itself to the root window as the protocol asks.
class HandMadeManager {
public:
    explicit HandMadeManager(XScene& x) : m_x(x), m_window(x.window(QRect(0, 0, 1, 1), 0, XCB_WINDOW_NONE, false)) { }

    void write(const QByteArray& bytes)
    {
        const xcb_atom_t property = m_x.atom("_XSETTINGS_SETTINGS");
        xcb_change_property(m_x.connection(), XCB_PROP_MODE_REPLACE, m_window, property, property, 8,
            static_cast<std::uint32_t>(bytes.size()), bytes.constData());
        m_x.sync();
    }

    void takeOver()
    {
        const xcb_atom_t selection = m_x.atom("_XSETTINGS_S" + QByteArray::number(m_x.screenNumber()));
        xcb_set_selection_owner(m_x.connection(), m_window, selection, XCB_CURRENT_TIME);
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = m_x.root();
        message.type = m_x.atom("MANAGER");
        message.data.data32[0] = XCB_CURRENT_TIME;
        message.data.data32[1] = selection;
        message.data.data32[2] = m_window;
        xcb_send_event(
            m_x.connection(), 0, m_x.root(), XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&message));
        m_x.sync();
    }

    void destroy()
    {
        xcb_destroy_window(m_x.connection(), m_window);
        m_x.sync();
    }

private:
    XScene& m_x;
    xcb_window_t m_window;
};

QByteArray themed(const QByteArray& name, bool msbFirst = false)
{
    return XSettingsBytes(msbFirst).string("Net/ThemeName", name).bytes();
}

bool writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size();
}
} // namespace

class TestXSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void followsXsettingsd();
    void handMadeManager_data();
    void handMadeManager();
    void followsTheNewOwner();
    void rewrittenAsBeforeIsNoChange();
    void eventsTakenInWithAReplyArrive();
    void withoutTheScreen();

private:
    /// An X server resets when its last client leaves, and refuses new ones meanwhile: this client
    /// stays from the first test to the last.
    std::unique_ptr<XScene> m_stayingClient;
};

void TestXSettings::initTestCase()
{
    m_stayingClient = std::make_unique<XScene>();
    QVERIFY2(m_stayingClient->isConnected(), "no X server in DISPLAY");
}

void TestXSettings::followsXsettingsd()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xsettingsd"));
    QVERIFY2(!program.isEmpty(), "xsettingsd is not installed (`./scripts/setup.sh test` installs it)");
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("xsettingsd.conf"));
    QVERIFY(writeFile(file,
        "Net/ThemeName \"Adwaita\"\nXft/DPI 98304\nGtk/Colour (4369, 8738, 13107, 65535)\nNet/EnableAnimations 1\n"));

    Listener listener;
    QCOMPARE(listener.settings.themeName(), std::nullopt);

    auto manager = solvane::test::child(program, {QStringLiteral("--config=") + file});
    manager->setProcessChannelMode(QProcess::ForwardedChannels);
    manager->start();
    QVERIFY(manager->waitForStarted());
    QVERIFY2(listener.changed.wait(kPromptly), "the new manager was not heard");
    QCOMPARE(listener.settings.themeName(), QStringLiteral("Adwaita"));
    QCOMPARE(listener.settings.animationsEnabled(), std::optional(true));
    QCOMPARE(listener.settings.value(QStringLiteral("Xft/DPI")), std::optional<XSettingValue>(98'304));
    QCOMPARE(listener.settings.value(QStringLiteral("Gtk/Colour")),
        std::optional<XSettingValue>(QColor::fromRgba64(4369, 8738, 13107, 65535)));

    // Another reader, started now, knows the settings at once.
    QCOMPARE(Listener().settings.themeName(), QStringLiteral("Adwaita"));

    listener.changed.clear();
    // Xfce's animation switch turned off, as its settings daemon publishes it.
    QVERIFY(writeFile(file,
        "Net/ThemeName \"Adwaita-dark\"\nXft/DPI 98304\nGtk/Colour (4369, 8738, 13107, 65535)\n"
        "Net/EnableAnimations 0\n"));
    ::kill(static_cast<pid_t>(manager->processId()), SIGHUP);
    QVERIFY2(listener.changed.wait(kPromptly), "the reload was not heard");
    QCOMPARE(listener.settings.themeName(), QStringLiteral("Adwaita-dark"));
    QCOMPARE(listener.settings.animationsEnabled(), std::optional(false));

    listener.changed.clear();
    solvane::test::stop(manager);
    QVERIFY2(listener.changed.wait(kPromptly), "the manager's end was not heard");
    QCOMPARE(listener.settings.themeName(), std::nullopt);
    QCOMPARE(listener.settings.animationsEnabled(), std::nullopt);
    QVERIFY(listener.settings.values().empty());
}

void TestXSettings::handMadeManager_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::optional<QString>>("theme");

    QTest::newRow("least significant byte first") << themed("Yaru") << std::optional<QString>(QStringLiteral("Yaru"));
    QTest::newRow("most significant byte first")
        << themed("Yaru", true) << std::optional<QString>(QStringLiteral("Yaru"));
    QTest::newRow("a number where the name should be")
        << XSettingsBytes().integer("Net/ThemeName", 3).bytes() << std::optional<QString>();
    QTest::newRow("truncated") << themed("Yaru").chopped(2) << std::optional<QString>();
    QTest::newRow("empty") << QByteArray() << std::optional<QString>();
    // Larger than any read piece: the property comes in several.
    QTest::newRow("200 kilobytes")
        << XSettingsBytes().string("Net/ThemeName", "Yaru").string("Big", QByteArray(200'000, 'x')).bytes()
        << std::optional<QString>(QStringLiteral("Yaru"));
}

void TestXSettings::handMadeManager()
{
    QFETCH(QByteArray, bytes);
    QFETCH(std::optional<QString>, theme);
    XScene x;
    HandMadeManager manager(x);
    manager.write(themed("Before"));
    manager.takeOver();
    Listener listener;
    QCOMPARE(listener.settings.themeName(), QStringLiteral("Before"));

    manager.write(bytes);
    QVERIFY2(listener.changed.wait(kPromptly), "the new property was not heard");
    QCOMPARE(listener.settings.themeName(), theme);
}

void TestXSettings::followsTheNewOwner()
{
    XScene x;
    HandMadeManager first(x);
    first.write(themed("First"));
    first.takeOver();
    Listener listener;
    QCOMPARE(listener.settings.themeName(), QStringLiteral("First"));

    HandMadeManager second(x);
    second.write(themed("Second"));
    second.takeOver();
    QVERIFY2(listener.changed.wait(kPromptly), "the new owner was not heard");
    QCOMPARE(listener.settings.themeName(), QStringLiteral("Second"));

    // The owner's window goes, and with it the selection.
    listener.changed.clear();
    second.destroy();
    QVERIFY2(listener.changed.wait(kPromptly), "the owner's end was not heard");
    QCOMPARE(listener.settings.themeName(), std::nullopt);
}

void TestXSettings::rewrittenAsBeforeIsNoChange()
{
    XScene x;
    HandMadeManager manager(x);
    manager.write(XSettingsBytes().string("Net/ThemeName", "Adwaita").bytes());
    manager.takeOver();
    Listener listener;

    // The manager's serial moves on at every write, the values stay.
    manager.write(XSettingsBytes().serial(8).string("Net/ThemeName", "Adwaita").bytes());
    // Once the server has answered the listener, the event of that write is in its queue.
    listener.x.sync();
    listener.pump.drain();
    QCOMPARE(listener.changed.count(), 0);
    QCOMPARE(listener.settings.themeName(), QStringLiteral("Adwaita"));
}

void TestXSettings::eventsTakenInWithAReplyArrive()
{
    XScene x;
    HandMadeManager manager(x);
    manager.write(themed("Before"));
    manager.takeOver();
    Listener listener;

    // Waiting for a reply, xcb takes the write's event off the socket into its queue: the socket
    // has nothing more to say, and the event must still come through.
    manager.write(themed("After"));
    listener.x.sync();
    QVERIFY2(listener.changed.wait(kPromptly), "the queued event was not handed over");
    QCOMPARE(listener.settings.themeName(), QStringLiteral("After"));
}

void TestXSettings::withoutTheScreen()
{
    XScene x;
    HandMadeManager manager(x);
    manager.write(themed("Adwaita"));
    manager.takeOver();
    const XSettings settings(x.connection(), 7);
    QVERIFY(settings.values().empty());
    const XSettings nowhere(nullptr, 0);
    QVERIFY(nowhere.values().empty());
}

QTEST_GUILESS_MAIN(TestXSettings)
#include "tst_xsettings.moc"
