// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The item's first image, drawn once and for the host that reads it: the application launched on a
// private session bus whose watcher the test runs, on a connection of its own, under the process
// name of each host. A draw before the host is known would be thrown away, or worse, read. The
// panel is looked at once for it: each look is a few round trips to the X server and a screenshot.

#include "app/AppDelegate.h"
#include "panel/PanelHost.h"
#include "panel/PanelSurroundings.h"
#include "panel/tray/BusCalls.h"
#include "panel/tray/FakeWatcher.h"
#include "panel/tray/StatusNotifierItem.h"
#include "support/FakeServices.h"
#include "support/PrivateBus.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

using solvane::app::AppDelegate;
using solvane::panel::HostTraits;
using solvane::panel::PanelAppearance;
using solvane::test::FakeWatcher;
using solvane::test::FakeWatcherAdaptor;

namespace {
// 2026-12-18 12:00:30 UTC.
constexpr double kNoon30 = 1'797'595'230.0;

/// A dark panel, which counts the looks at it.
class CountedSurroundings final : public solvane::panel::PanelSurroundings {
public:
    std::optional<QColor> panelBackground(const QRect& /*trayIcon*/, std::optional<QPoint> /*near*/) override
    {
        ++looks;
        return QColor(0x20, 0x20, 0x20);
    }
    std::optional<QColor> trayForeground() override { return std::nullopt; }
    std::optional<QString> gtkThemeName() override { return std::nullopt; }
    std::optional<bool> animationsEnabled() override { return std::nullopt; }

    int looks = 0;
};
} // namespace

class TestLaunchDraw : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void drawnOnceForTheHostBeforeRegistering_data();
    void drawnOnceForTheHostBeforeRegistering();

private:
    solvane::test::PrivateBus m_bus;
};

void TestLaunchDraw::initTestCase()
{
    const QString error = m_bus.startAs("DBUS_SESSION_BUS_ADDRESS");
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestLaunchDraw::drawnOnceForTheHostBeforeRegistering_data()
{
    QTest::addColumn<QString>("host");
    QTest::newRow("xfce4-panel, one pixmap") << QStringLiteral("xfce4-panel");
    QTest::newRow("waybar, the wide strip") << QStringLiteral("waybar");
    QTest::newRow("Plasma, a symbolic icon too") << QStringLiteral("plasmashell");
    QTest::newRow("a host we do not know") << QStringLiteral("some-panel");
}

void TestLaunchDraw::drawnOnceForTheHostBeforeRegistering()
{
    QFETCH(QString, host);
    QTemporaryDir icons;
    QVERIFY(icons.isValid());
    FakeWatcher watcher(QStringLiteral("watcher-%1").arg(QTest::currentDataTag()));
    QVERIFY(watcher.start());

    solvane::test::FakeClockParts parts(kNoon30);
    const solvane::platform::DesktopSettings desktop(
        QDBusConnection(QStringLiteral("no-bus")), QStringLiteral("/nonexistent/kdeglobals"));
    std::vector<HostTraits> drawnFor;
    CountedSurroundings surroundings;
    AppDelegate delegate(AppDelegate::Parts{
        .clock = parts.services(),
        .bus = QDBusConnection::sessionBus(),
        .desktop = desktop,
        .settingText = {},
        .surroundings = &surroundings,
        .quit = {},
        .popover = {},
        .makePopover = {},
        .panelItem = {.iconFolder = icons.path(),
            .trayAvailable = [] { return false; },
            .processName = [host](quint32) { return host; }},
        .drawIcon =
            [&drawnFor](double fraction, std::int64_t percentage, std::int64_t remaining, bool showPercentage,
                const PanelAppearance& appearance) {
                drawnFor.push_back(appearance.host);
                return solvane::panel::panelIcon(
                    solvane::panel::StripRenderer(), fraction, percentage, remaining, showPercentage, appearance);
            },
        .afterLaunch = {},
        .currentDesktop = {},
    });

    // What the watcher has when the item registers is what a host reads first.
    auto* adaptor = watcher.findChild<FakeWatcherAdaptor*>();
    QVERIFY(adaptor != nullptr);
    std::vector<HostTraits> drawnAtRegistration;
    int looksAtRegistration = -1;
    connect(adaptor, &FakeWatcherAdaptor::StatusNotifierItemRegistered, this, [&] {
        drawnAtRegistration = drawnFor;
        looksAtRegistration = surroundings.looks;
    });

    delegate.launch();
    QCOMPARE(delegate.panelItem()->kind(), solvane::panel::PanelItem::Kind::statusNotifierItem);
    QTRY_COMPARE(watcher.registrations.size(), 1);
    const std::vector<HostTraits> once{solvane::panel::hostTraitsOf(host.toStdString())};
    QCOMPARE(drawnAtRegistration, once);
    QCOMPARE(drawnFor, once);
    // Drawn once, before the registration: the pixmaps a host reads now are those it found then.
    const QVariant pixmaps = solvane::test::readProperty(QDBusConnection::sessionBus(),
        watcher.registrations.constFirst(), QStringLiteral("/StatusNotifierItem"),
        QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("IconPixmap"));
    const auto argument = pixmaps.value<QDBusArgument>();
    QCOMPARE(argument.currentSignature(), QStringLiteral("a(iiay)"));
    int images = 0;
    argument.beginArray();
    while (!argument.atEnd()) {
        int width = 0;
        int height = 0;
        QByteArray bytes;
        argument.beginStructure();
        argument >> width >> height >> bytes;
        argument.endStructure();
        QVERIFY(width > 0 && height > 0 && !bytes.isEmpty());
        ++images;
    }
    argument.endArray();
    QVERIFY(images > 0);
    QCOMPARE(looksAtRegistration, 1);
    delegate.terminate();
}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestLaunchDraw test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_launchdraw.moc"
