// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The XEmbed tray icon's window as a tray and a screen reader meet it: under an X server of its own,
// with a tray of the test's that owns the tray selection and takes the dock requests, the window
// that docks carries the accessible label as its names (_NET_WM_NAME as UTF-8, WM_NAME, the title and
// the accessible name), follows a new label, and is named again when the tray restarts and Qt docks
// a new window.

#include "panel/tray/PanelItem.h"
#include "platform/x11/XScene.h"
#include "support/Timeouts.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <array>
#include <cstring>
#include <memory>

using solvane::panel::PanelIcon;
using solvane::panel::PanelItem;
using solvane::platform::x11::XcbReply;
using solvane::test::XScene;

namespace {
using solvane::test::kPromptly;

PanelIcon icon(const QString& label)
{
    QImage image(22, 22, QImage::Format_ARGB32);
    image.fill(Qt::black);
    return {.images = {image},
        .symbolicSvg = {},
        .label = {},
        .labelGuide = {},
        .accessibleLabel = label,
        .title = label,
        .tooltip = QStringLiteral("a tooltip")};
}

/// What an XEmbed tray is to the icons: the owner of `_NET_SYSTEM_TRAY_S<screen>`, announced on the
/// root window, to which they send their dock requests. It embeds nothing.
class FakeTray {
public:
    explicit FakeTray(XScene& scene) : m_scene(scene), m_window(scene.window(QRect(0, 0, 1, 1), 0, 0, false))
    {
        const QByteArray selection = "_NET_SYSTEM_TRAY_S" + QByteArray::number(scene.screenNumber());
        scene.own(m_window, selection);
        m_opcode = scene.atom("_NET_SYSTEM_TRAY_OPCODE");
        xcb_client_message_event_t manager{};
        manager.response_type = XCB_CLIENT_MESSAGE;
        manager.format = 32;
        manager.window = scene.root();
        manager.type = scene.atom("MANAGER");
        manager.data.data32[0] = XCB_CURRENT_TIME;
        manager.data.data32[1] = scene.atom(selection);
        manager.data.data32[2] = m_window;
        xcb_send_event(scene.connection(), 0, scene.root(), XCB_EVENT_MASK_STRUCTURE_NOTIFY,
            reinterpret_cast<const char*>(&manager));
        scene.sync();
    }
    ~FakeTray()
    {
        xcb_destroy_window(m_scene.connection(), m_window);
        m_scene.sync();
    }
    FakeTray(const FakeTray&) = delete;
    FakeTray& operator=(const FakeTray&) = delete;
    FakeTray(FakeTray&&) = delete;
    FakeTray& operator=(FakeTray&&) = delete;

    /// The window of the last dock request so far; none before the first.
    xcb_window_t docked()
    {
        while (const XcbReply<xcb_generic_event_t> event{xcb_poll_for_event(m_scene.connection())}) {
            if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) {
                continue;
            }
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
            constexpr std::uint32_t kRequestDock = 0;
            if (message->window == m_window && message->type == m_opcode && message->data.data32[1] == kRequestDock) {
                m_docked = message->data.data32[2];
            }
        }
        return m_docked;
    }

private:
    XScene& m_scene;
    xcb_window_t m_window;
    xcb_atom_t m_opcode = XCB_ATOM_NONE;
    xcb_window_t m_docked = XCB_WINDOW_NONE;
};

/// A window's names as the tray reads them.
struct Names {
    QString netWmName; ///< _NET_WM_NAME, if it is UTF8_STRING
    QString wmName; ///< WM_NAME, if it is STRING (Latin-1)
    QString title; ///< what Qt holds as the window's title
    QString accessible; ///< the accessible name of the window, as the AT-SPI bridge reads it

    bool operator==(const Names&) const = default;
};

char* toString(const Names& names)
{
    return QTest::toString(QStringLiteral("_NET_WM_NAME %1, WM_NAME %2, title %3, accessible %4")
                               .arg(names.netWmName, names.wmName, names.title, names.accessible));
}

QString textProperty(XScene& scene, xcb_window_t window, const QByteArray& name, const QByteArray& type)
{
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(scene.connection(),
        xcb_get_property(scene.connection(), 0, window, scene.atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
        nullptr));
    if (!reply || reply->type != scene.atom(type) || reply->format != 8) {
        return QStringLiteral("<none>");
    }
    const QByteArray bytes(
        static_cast<const char*>(xcb_get_property_value(reply.get())), xcb_get_property_value_length(reply.get()));
    return type == "UTF8_STRING" ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}

Names namesOf(XScene& scene, xcb_window_t window)
{
    Names names{.netWmName = textProperty(scene, window, "_NET_WM_NAME", "UTF8_STRING"),
        .wmName = textProperty(scene, window, "WM_NAME", "STRING"),
        .title = {},
        .accessible = {}};
    if (QWidget* widget = QWidget::find(window)) {
        names.title = widget->windowTitle();
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget)) {
            names.accessible = accessible->text(QAccessible::Name);
        }
    }
    return names;
}

/// The names `label` should give; WM_NAME is STRING only for a Latin-1 label (Qt writes others as
/// COMPOUND_TEXT).
Names namesFor(const QString& label)
{
    const bool latin1 = QString::fromLatin1(label.toLatin1()) == label;
    return {
        .netWmName = label, .wmName = latin1 ? label : QStringLiteral("<none>"), .title = label, .accessible = label};
}
} // namespace

class TestTrayIconWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void namedWithTheLabel_data();
    void namedWithTheLabel();
    void namedAgainWhenTheTrayRestarts();
    void placedWhereTheTrayPutsIt_data();
    void placedWhereTheTrayPutsIt();

private:
    std::unique_ptr<XScene> m_scene;
    QTemporaryDir m_icons;
    std::unique_ptr<PanelItem> m_item;

    [[nodiscard]] PanelItem& newItem();
};

void TestTrayIconWindow::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("needs Qt on an X server (QT_QPA_PLATFORM=xcb)");
    }
    // The name Qt adds to every window title it writes to _NET_WM_NAME: the label must be all of it.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Solvane"));
    m_scene = std::make_unique<XScene>();
    QVERIFY(m_scene->isConnected());
    QVERIFY(m_icons.isValid());
}

void TestTrayIconWindow::init()
{
    m_item.reset();
}

void TestTrayIconWindow::cleanup()
{
    m_item.reset();
}

PanelItem& TestTrayIconWindow::newItem()
{
    // No bus: no watcher, so the tray icon is the form.
    m_item = std::make_unique<PanelItem>(
        QDBusConnection::connectToBus(QStringLiteral("disabled:"), QStringLiteral("none")),
        PanelItem::Options{.iconFolder = m_icons.path(), .trayAvailable = {}, .processName = {}});
    return *m_item;
}

void TestTrayIconWindow::namedWithTheLabel_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("next");

    QTest::newRow("ASCII") << QStringLiteral("Solvane, 42 percent of today elapsed, 13h 55m remaining")
                           << QStringLiteral("Solvane, 42 percent of today elapsed, 13h 54m remaining");
    QTest::newRow("Latin-1") << QStringLiteral("Solvane, 42 pour cent écoulés, 13 h 55 min restantes")
                             << QStringLiteral("Solvane, 43 pour cent écoulés, 13 h 40 min restantes");
    QTest::newRow("beyond Latin-1") << QStringLiteral("Solvane — 42 % дня прошло, осталось 13 ч 55 мин")
                                    << QStringLiteral("Solvane — 43 % дня прошло, осталось 13 ч 40 мин");
}

void TestTrayIconWindow::namedWithTheLabel()
{
    QFETCH(QString, label);
    QFETCH(QString, next);

    FakeTray tray(*m_scene);
    PanelItem& item = newItem();
    item.show(icon(label));
    QCOMPARE(item.kind(), PanelItem::Kind::trayIcon);
    QTRY_VERIFY_WITH_TIMEOUT(tray.docked() != XCB_WINDOW_NONE, kPromptly);
    // The tray may have been seen only now, after the icon was shown: Qt made its window then,
    // and may dock a second one when it hears the tray's announcement late. The tray has the last.
    QTRY_COMPARE_WITH_TIMEOUT(namesOf(*m_scene, tray.docked()), namesFor(label), kPromptly);
    const xcb_window_t window = tray.docked();

    // Every new label, as the day goes on.
    item.update(icon(next));
    QCOMPARE(namesOf(*m_scene, window), namesFor(next));
}

void TestTrayIconWindow::namedAgainWhenTheTrayRestarts()
{
    const QString label = QStringLiteral("Solvane, 42 percent of today elapsed, 13h 55m remaining");
    auto tray = std::make_unique<FakeTray>(*m_scene);
    PanelItem& item = newItem();
    item.show(icon(label));
    QTRY_COMPARE_WITH_TIMEOUT(namesOf(*m_scene, tray->docked()), namesFor(label), kPromptly);
    const xcb_window_t first = tray->docked();

    // Qt takes its window away with the tray and docks a new one into the next tray.
    tray.reset();
    QTRY_VERIFY_WITH_TIMEOUT(QWidget::find(first) == nullptr, kPromptly);
    tray = std::make_unique<FakeTray>(*m_scene);
    QTRY_VERIFY_WITH_TIMEOUT(tray->docked() != XCB_WINDOW_NONE, kPromptly);
    QTRY_COMPARE_WITH_TIMEOUT(namesOf(*m_scene, tray->docked()), namesFor(label), kPromptly);
    const xcb_window_t second = tray->docked();
    QVERIFY(second != first);

    const QString next = QStringLiteral("Solvane, 43 percent of today elapsed, 13h 40m remaining");
    item.update(icon(next));
    QCOMPARE(namesOf(*m_scene, second), namesFor(next));
}

void TestTrayIconWindow::placedWhereTheTrayPutsIt_data()
{
    QTest::addColumn<QRect>("trayAfter");
    QTest::addColumn<QRect>("iconAfter");
    QTest::addColumn<QRect>("placedAfter");

    // The tray's window at (200, 0), 100 × 24, the icon 24 × 24 at (10, 0) in it.
    const QRect tray(200, 0, 100, 24);
    const QRect icon(10, 0, 24, 24);
    QTest::newRow("docked") << tray << icon << QRect(210, 0, 24, 24);
    QTest::newRow("the tray moved") << QRect(300, 96, 100, 24) << icon << QRect(310, 96, 24, 24);
    QTest::newRow("the tray grew to the left") << QRect(176, 0, 124, 24) << icon << QRect(186, 0, 24, 24);
    QTest::newRow("the icon moved and resized") << tray << QRect(40, 2, 20, 20) << QRect(240, 2, 20, 20);
}

void TestTrayIconWindow::placedWhereTheTrayPutsIt()
{
    QFETCH(QRect, trayAfter);
    QFETCH(QRect, iconAfter);
    QFETCH(QRect, placedAfter);

    FakeTray tray(*m_scene);
    const xcb_window_t trayWindow = m_scene->window(QRect(200, 0, 100, 24), 0xdcdad5);
    PanelItem& item = newItem();
    QSignalSpy placed(&item, &PanelItem::trayIconPlaced);
    item.show(icon(QStringLiteral("Solvane")));
    xcb_connection_t* connection = m_scene->connection();
    const auto configure = [&](xcb_window_t window, QRect rect) {
        const std::array<std::uint32_t, 4> values{static_cast<std::uint32_t>(rect.x()),
            static_cast<std::uint32_t>(rect.y()), static_cast<std::uint32_t>(rect.width()),
            static_cast<std::uint32_t>(rect.height())};
        xcb_configure_window(connection, window,
            XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
            values.data());
        m_scene->sync();
    };
    // What a tray does with each dock request: the icon into a window of its own, sized, shown.
    // Qt may dock a second window soon after the first (when it hears the tray's announcement
    // late), and the tray takes that one too.
    xcb_window_t docked = XCB_WINDOW_NONE;
    const auto embedLatest = [&] {
        const xcb_window_t latest = tray.docked();
        if (latest != XCB_WINDOW_NONE && latest != docked) {
            docked = latest;
            xcb_reparent_window(connection, docked, trayWindow, 10, 0);
            configure(docked, QRect(10, 0, 24, 24));
            xcb_map_window(connection, docked);
            m_scene->sync();
        }
        return docked;
    };
    QTRY_VERIFY_WITH_TIMEOUT(embedLatest() != XCB_WINDOW_NONE, kPromptly);
    const auto lastPlace = [&placed] { return placed.isEmpty() ? QRect() : placed.constLast().at(0).toRect(); };
    QTRY_COMPARE_WITH_TIMEOUT((embedLatest(), lastPlace()), QRect(210, 0, 24, 24), kPromptly);
    QCOMPARE(item.trayIconGeometry(), QRect(210, 0, 24, 24));

    configure(trayWindow, trayAfter);
    configure(docked, iconAfter);
    QTRY_COMPARE_WITH_TIMEOUT(lastPlace(), placedAfter, kPromptly);
    QCOMPARE(item.trayIconGeometry(), placedAfter);
    // A tray that goes gives its icons back to the root window (its save-set) rather than taking
    // them down with it.
    xcb_reparent_window(connection, docked, m_scene->root(), 0, 0);
    xcb_destroy_window(connection, trayWindow);
    m_scene->sync();
}

QTEST_MAIN(TestTrayIconWindow)

#include "tst_trayiconwindow.moc"
