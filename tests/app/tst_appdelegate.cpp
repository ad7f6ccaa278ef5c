// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The running application over a clock on fakes: opening and closing the popover, what the clock is
// told and when, the click that closes it from elsewhere, reopening, quitting and termination.
// Headless; without a session bus, so the panel has no item; animations step when the test says.

#include "app/AppDelegate.h"
#include "app/PopoverDesktop.h"
#include "app/PopoverHost.h"
#include "support/FakeServices.h"
#include "support/SteppedAnimationDriver.h"

#include <QApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QQuickWindow>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <unistd.h>
#include <utility>
#include <vector>

using solvane::app::AppDelegate;
using solvane::app::PopoverHost;
using solvane::core::DayClock;
using solvane::platform::DesktopSettings;
using namespace solvane::test;

namespace {
// 2026-12-18 12:00:30 UTC.
constexpr double kNoon30 = 1'797'595'230.0;

QDBusConnection noBus()
{
    return QDBusConnection(QStringLiteral("solvane-test-no-bus"));
}

/// A panel seen through the windowing system: answers what the test sets, and counts the looks.
class FakeSurroundings final : public solvane::panel::PanelSurroundings {
public:
    std::optional<QColor> panelBackground(const QRect& trayIcon, std::optional<QPoint> near) override
    {
        looks.emplace_back(trayIcon, near);
        return background;
    }
    std::optional<QColor> trayForeground() override { return foreground; }
    std::optional<QString> gtkThemeName() override { return theme; }
    std::optional<bool> animationsEnabled() override { return animations; }
    void announce() { emit changed(); }

    std::optional<QColor> background;
    std::optional<QColor> foreground;
    std::optional<QString> theme;
    std::optional<bool> animations;
    std::vector<std::pair<QRect, std::optional<QPoint>>> looks;
};

/// The window system's side of the popover: the panel the test puts there, and what the popover
/// asked of it.
class FakePopoverDesktop final : public solvane::app::PopoverDesktop {
public:
    void prepareToMap(QWindow& window) override { prepared.push_back(window.isVisible()); }
    std::optional<solvane::app::TrayDock> trayDock(std::optional<QPoint> near, QRect) override
    {
        asked.push_back(near);
        return panel;
    }

    bool showsOpacity() override { return compositing; }

    std::optional<solvane::app::TrayDock> panel;
    /// Whether a compositing manager runs.
    bool compositing = true;
    /// Whether the window was visible at each preparation.
    std::vector<bool> prepared;
    std::vector<std::optional<QPoint>> asked;
};

/// The delegate over fakes, launched.
struct Rig {
    FakeClockParts parts{kNoon30};
    FakeScheduler& scheduler = parts.scheduler;
    FakeLoginItems& loginItems = parts.loginItems;
    DesktopSettings desktop{noBus(), QStringLiteral("/nonexistent/kdeglobals")};
    std::int64_t steady = 10'000;
    /// Delayed tasks the popover asked for, run when the test says.
    std::vector<std::function<void()>> delayed;
    int quits = 0;
    /// The settings file's text values.
    std::map<std::string, QString> settings;
    FakeSurroundings surroundings;
    FakePopoverDesktop popoverDesktop;
    /// Whether an XEmbed tray is there for the item.
    bool trayThere = false;
    /// What the delegate asked to run after launch: the delay in milliseconds, and the task.
    std::vector<std::pair<int, std::function<void()>>> afterLaunch;
    std::unique_ptr<AppDelegate> delegate;

    /// `currentDesktop`: XDG_CURRENT_DESKTOP as the session has it.
    explicit Rig(const QString& currentDesktop = {})
    {
        delegate = std::make_unique<AppDelegate>(AppDelegate::Parts{
            .clock = parts.services(),
            .bus = noBus(),
            .desktop = desktop,
            .settingText = [this](std::string_view key) -> std::optional<QString> {
                const auto found = settings.find(std::string(key));
                return found == settings.end() ? std::nullopt : std::optional(found->second);
            },
            .surroundings = &surroundings,
            .quit = [this] { ++quits; },
            .popover = {.steadyNow = [this] { return steady; },
                .afterDelay = [this](int, std::function<void()> task) { delayed.push_back(std::move(task)); },
                .placeShown = {},
                .desktop = &popoverDesktop},
            .makePopover = PopoverHost::linked(),
            .panelItem = {.iconFolder = {}, .trayAvailable = [this] { return trayThere; }, .processName = {}},
            .drawIcon = {},
            .afterLaunch
            = [this](int delay, std::function<void()> task) { afterLaunch.emplace_back(delay, std::move(task)); },
            .currentDesktop = currentDesktop,
        });
    }

    [[nodiscard]] DayClock& clock() const { return delegate->clock(); }
    /// Once an opening has made it.
    [[nodiscard]] solvane::app::Popover& popover() const
    {
        if (delegate->popover() == nullptr) {
            qFatal("no popover yet");
        }
        return *delegate->popover();
    }
    [[nodiscard]] QQuickWindow& window() const { return popover().window(); }

    void runDelayed()
    {
        auto tasks = std::exchange(delayed, {});
        for (auto& task : tasks) {
            task();
        }
    }

    /// Runs the delayed tasks, and those they ask for, until none is left; how many rounds it took.
    int settle()
    {
        int rounds = 0;
        for (; !delayed.empty(); ++rounds) {
            runDelayed();
        }
        return rounds;
    }

    /// The interval of the one timer the clock has armed, in seconds.
    [[nodiscard]] double armedInterval() const
    {
        const auto pending = scheduler.pending();
        return pending.size() == 1 ? pending.front()->interval : -1;
    }

    /// Whether the clock runs as for a popover on screen: its one timer a second away.
    [[nodiscard]] bool ticksEverySecond() const { return armedInterval() == 1.0; }

    /// Opens the popover from the panel item, and once it has the keyboard gives it to another
    /// window, with the pointer still on the item as after the item's own click: whether the
    /// popover lost it. The popover is then shown until the delayed tasks run.
    [[nodiscard]] bool openThenFocus(QWindow& elsewhere)
    {
        delegate->togglePopover(QPoint(400, 10));
        if (!QTest::qWaitFor([this] { return window().isActive(); })) {
            return false;
        }
        QCursor::setPos(window().screen(), QPoint(404, 12));
        elsewhere.resize(50, 50);
        elsewhere.show();
        elsewhere.requestActivate();
        return QTest::qWaitFor([this] { return !window().isActive(); });
    }
};
} // namespace

class TestAppDelegate : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void launches();
    void opensOnTheProgressScreen_data();
    void opensOnTheProgressScreen();
    void clockIsToldAfterTheClosingEnds();
    void aLaunchWhileClosingOpensAfterwards();
    void reducedMotionClosesAtOnce();
    void followsXfceAnimationSwitch_data();
    void followsXfceAnimationSwitch();
    void fadesOnlyWhereOpacityShows_data();
    void fadesOnlyWhereOpacityShows();
    void closeActionCloses();
    void clickElsewhereCloses();
    void briefLossOfTheKeyboardKeepsItOpen();
    void pressOutsideCloses_data();
    void pressOutsideCloses();
    void anchorsAtTheLimits_data();
    void anchorsAtTheLimits();
    void reopen();
    void reopenAtTheTray_data();
    void reopenAtTheTray();
    void quitAndTerminate();
    void settingsFileEdits();
    void workDayFromTheSettingsFile();
    void badSettingsShownEscaped_data();
    void badSettingsShownEscaped();
    void theWindowFollowsTheView_data();
    void theWindowFollowsTheView();
    void panelLookedAtAgain();
    void withoutAPanel_data();
    void withoutAPanel();
    void panelReadAgainOnceRedrawn_data();
    void panelReadAgainOnceRedrawn();
    void laterChangeStartsOver();
    void dockedIconReadWhereItIs_data();
    void dockedIconReadWhereItIs();

private:
    std::unique_ptr<SteppedAnimationDriver> m_animations;
};

void TestAppDelegate::initTestCase()
{
    m_animations = std::make_unique<SteppedAnimationDriver>();
    m_animations->install();
}

void TestAppDelegate::launches()
{
    Rig rig;
    rig.delegate->launch();
    QVERIFY(rig.delegate->panelItem() != nullptr);
    // The popover and its view wait for the first opening.
    QVERIFY(rig.delegate->popover() == nullptr);
    QCOMPARE(rig.ticksEverySecond(), false);
    QVERIFY(rig.armedInterval() > 1.0);
    QVERIFY(rig.delegate->readyPopover());
    QVERIFY(rig.popover().view() != nullptr);
    QCOMPARE(rig.popover().isShown(), false);
    QCOMPARE(rig.window().size(), QSize(300, 282));
    // A tool window, not a popup (whose bits it shares).
    QCOMPARE(rig.window().flags() & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(rig.window().flags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(rig.window().flags().testFlag(Qt::WindowStaysOnTopHint));
}

void TestAppDelegate::opensOnTheProgressScreen_data()
{
    QTest::addColumn<DayClock::Screen>("closedOn");
    QTest::newRow("closed on the progress screen") << DayClock::Screen::progress;
    QTest::newRow("closed on the settings screen") << DayClock::Screen::settings;
    QTest::newRow("closed on the About screen") << DayClock::Screen::about;
}

// Whatever screen it closed on, it opens on the progress screen, with the clock visible, a fresh
// snapshot and the one-second cadence, placed by the click and given the keyboard.
void TestAppDelegate::opensOnTheProgressScreen()
{
    QFETCH(DayClock::Screen, closedOn);
    Rig rig;
    rig.delegate->launch();
    rig.clock().setScreen(closedOn);
    const int reads = rig.loginItems.statusReads;

    rig.delegate->togglePopover(QPoint(400, 10));
    QVERIFY(rig.popover().view() != nullptr);
    QCOMPARE(rig.clock().screen().get(), DayClock::Screen::progress);
    QCOMPARE(rig.ticksEverySecond(), true);
    QCOMPARE(rig.armedInterval(), 1.0);
    QVERIFY(rig.loginItems.statusReads > reads);
    QVERIFY(rig.popover().isShown());
    QVERIFY(rig.window().isVisible());
    QCOMPARE(rig.window().position(), QPoint(250, 14));
    QTRY_VERIFY(rig.window().isActive());
}

// Toggling closes; the clock hears of it once the fade has ended, and goes back to sparse updates.
void TestAppDelegate::clockIsToldAfterTheClosingEnds()
{
    Rig rig;
    rig.delegate->launch();
    rig.delegate->togglePopover(QPoint(400, 10));
    m_animations->step(200);
    QCOMPARE(rig.window().opacity(), 1.0);

    rig.delegate->togglePopover(QPoint(400, 10));
    QVERIFY(rig.popover().isShown());
    QCOMPARE(rig.ticksEverySecond(), true);
    m_animations->step(50);
    QVERIFY(rig.window().opacity() < 1.0 && rig.window().opacity() > 0.0);
    QCOMPARE(rig.ticksEverySecond(), true);
    m_animations->step(60);
    QCOMPARE(rig.popover().isShown(), false);
    QCOMPARE(rig.window().isVisible(), false);
    QCOMPARE(rig.ticksEverySecond(), false);
    QVERIFY(rig.armedInterval() > 1.0);
}

// A second launch that comes while the popover fades out (the keyboard taken by a panel that has
// just started, say) is not lost: the popover opens again once the closing has ended.
void TestAppDelegate::aLaunchWhileClosingOpensAfterwards()
{
    Rig rig;
    rig.delegate->launch();
    rig.delegate->togglePopover(QPoint(400, 10));
    m_animations->step(200);
    rig.delegate->togglePopover(QPoint(400, 10));
    m_animations->step(50);
    QVERIFY(rig.popover().isClosing());

    rig.delegate->reopen(QString());
    QVERIFY(rig.popover().isClosing());
    m_animations->step(60);
    QVERIFY(rig.popover().isShown());
    QCOMPARE(rig.popover().isClosing(), false);
    m_animations->step(200);
    QVERIFY(rig.window().isVisible());
    QCOMPARE(rig.window().opacity(), 1.0);
    QCOMPARE(rig.ticksEverySecond(), true);

    // Once only: the next closing ends closed.
    rig.delegate->togglePopover(QPoint(400, 10));
    m_animations->step(200);
    QCOMPARE(rig.popover().isShown(), false);
}

void TestAppDelegate::reducedMotionClosesAtOnce()
{
    Rig rig;
    rig.delegate->launch();
    // The desktop's setting is read at each opening; here it is off, and the scene follows the
    // desktop. Closing without an animation is what an opening with reduced motion leads to.
    QVERIFY(rig.delegate->readyPopover());
    rig.popover().show(QPoint(400, 10), {}, false, {});
    rig.clock().setVisible(true);
    QCOMPARE(rig.window().opacity(), 1.0);
    rig.popover().performClose();
    QCOMPARE(rig.popover().isShown(), false);
    QCOMPARE(rig.ticksEverySecond(), false);
}

void TestAppDelegate::followsXfceAnimationSwitch_data()
{
    QTest::addColumn<std::optional<bool>>("animations");
    QTest::addColumn<std::optional<bool>>("changedTo");
    QTest::addColumn<bool>("reducedBefore");
    QTest::addColumn<bool>("reducedAfter");
    const std::optional<bool> unsaid;
    QTest::newRow("unsaid, then off") << unsaid << std::optional(false) << false << true;
    QTest::newRow("on, then off") << std::optional(true) << std::optional(false) << false << true;
    QTest::newRow("off, then on") << std::optional(false) << std::optional(true) << true << false;
    QTest::newRow("off, then unsaid (the manager gone)") << std::optional(false) << unsaid << true << false;
}

// Xfce's switch for animations, as the XSETTINGS publish it: off, the screens and the popover's
// opening change at once, as with the portal's or KDE's setting; its change followed while running.
void TestAppDelegate::followsXfceAnimationSwitch()
{
    QFETCH(std::optional<bool>, animations);
    QFETCH(std::optional<bool>, changedTo);
    QFETCH(bool, reducedBefore);
    QFETCH(bool, reducedAfter);
    Rig rig;
    rig.popoverDesktop.compositing = true;
    rig.surroundings.animations = animations;
    rig.delegate->launch();

    const auto opensWithAFade = [this, &rig] {
        rig.delegate->togglePopover(QPoint(400, 10));
        const bool faded = rig.window().opacity() < 1.0;
        m_animations->step(200);
        rig.delegate->togglePopover(QPoint(400, 10));
        m_animations->step(200);
        return faded;
    };
    const auto viewReduces = [&rig] { return rig.popover().view()->property("reduceMotion").toBool(); };
    QCOMPARE(opensWithAFade(), !reducedBefore);
    QCOMPARE(viewReduces(), reducedBefore);

    rig.surroundings.animations = changedTo;
    rig.surroundings.announce();
    QCOMPARE(viewReduces(), reducedAfter);
    QCOMPARE(opensWithAFade(), !reducedAfter);
}

void TestAppDelegate::fadesOnlyWhereOpacityShows_data()
{
    QTest::addColumn<bool>("compositing");
    QTest::newRow("with a compositing manager") << true;
    QTest::newRow("without one") << false;
}

// Without a compositing manager a window's opacity does not show: the popover opens and closes at
// once instead of animating what nobody sees, at the frame rate, on the X server.
void TestAppDelegate::fadesOnlyWhereOpacityShows()
{
    QFETCH(bool, compositing);
    Rig rig;
    rig.popoverDesktop.compositing = compositing;
    rig.delegate->launch();
    rig.delegate->togglePopover(QPoint(400, 10));
    QCOMPARE(rig.window().opacity() < 1.0, compositing);
    m_animations->step(200);
    QCOMPARE(rig.window().opacity(), 1.0);
    rig.delegate->togglePopover(QPoint(400, 10));
    QCOMPARE(rig.popover().isShown(), compositing);
    m_animations->step(200);
    QCOMPARE(rig.popover().isShown(), false);
}

// The view's close action (Escape) closes the popover and leaves the screen as it is.
void TestAppDelegate::closeActionCloses()
{
    Rig rig;
    rig.delegate->launch();
    rig.delegate->togglePopover(QPoint(400, 10));
    rig.clock().setScreen(DayClock::Screen::about);
    QQuickItem* view = rig.popover().view();
    QVERIFY(view != nullptr);
    auto* bridge = view->property("clock").value<QObject*>();
    QVERIFY(QMetaObject::invokeMethod(bridge, "close"));
    m_animations->step(200);
    QCOMPARE(rig.popover().isShown(), false);
    QCOMPARE(rig.ticksEverySecond(), false);
    QCOMPARE(rig.clock().screen().get(), DayClock::Screen::about);
}

// Another window taking the keyboard closes the popover; the click on the panel item that did it
// does not open it again; a later click, or one somewhere else, does.
void TestAppDelegate::clickElsewhereCloses()
{
    Rig rig;
    rig.delegate->launch();
    // The pointer is on the item when its click takes the keyboard away.
    QWindow elsewhere;
    QVERIFY(rig.openThenFocus(elsewhere));
    // Not at once: a late report of an old deactivation must not close a popover that has just
    // opened again and is about to be active.
    QCOMPARE(rig.popover().isShown(), true);
    rig.runDelayed();
    m_animations->step(200);
    QCOMPARE(rig.popover().isShown(), false);
    QCOMPARE(rig.ticksEverySecond(), false);

    rig.steady += 100;
    rig.delegate->togglePopover(QPoint(400, 10));
    QCOMPARE(rig.popover().isShown(), false);
    // The same moment, a click far from where the pointer was: not the same click.
    rig.delegate->togglePopover(QPoint(900, 10));
    QCOMPARE(rig.popover().isShown(), true);
    rig.delegate->togglePopover(QPoint(900, 10));
    m_animations->step(200);

    QCursor::setPos(rig.window().screen(), QPoint(404, 12));
    rig.delegate->togglePopover(QPoint(400, 10));
    QTRY_VERIFY(rig.window().isActive());
    elsewhere.requestActivate();
    QTRY_VERIFY(!rig.window().isActive());
    rig.runDelayed();
    m_animations->step(200);
    rig.steady += PopoverHost::kSameClick;
    rig.delegate->togglePopover(QPoint(400, 10));
    QCOMPARE(rig.popover().isShown(), true);
}

// Where the popover holds the pointer (X11), a press anywhere outside its shape reaches it, with
// the keyboard still its own (the root window, a panel): that closes it, and until its release
// counts as the click that closed it, so that the item's activation by the same click does not
// open it again.
void TestAppDelegate::pressOutsideCloses_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<bool>("closes");

    QTest::newRow("the root window below it") << QPoint(150, 400) << true;
    QTest::newRow("left of it") << QPoint(-20, 100) << true;
    QTest::newRow("on the panel above it") << QPoint(100, -10) << true;
    // Not (0, 0), which QTest takes for the middle of the window.
    QTest::newRow("a corner cut off by the shape") << QPoint(2, 0) << true;
    QTest::newRow("inside") << QPoint(150, 100) << false;
    QTest::newRow("just inside the corner's curve") << QPoint(8, 1) << false;
}

void TestAppDelegate::pressOutsideCloses()
{
    QFETCH(QPoint, press);
    QFETCH(bool, closes);
    Rig rig;
    rig.delegate->launch();
    rig.delegate->togglePopover(QPoint(400, 10));
    m_animations->step(200);
    const QPoint onScreen = rig.window().mapToGlobal(press);
    QCursor::setPos(rig.window().screen(), onScreen);
    QTest::mousePress(&rig.window(), Qt::LeftButton, {}, press);
    rig.steady += 50;
    // Until its release the click may still reach the item, should the window go first.
    QCOMPARE(rig.popover().justClosedByAClickAt(onScreen), closes);
    // Released to the popover, it has gone nowhere else: the next activation is a new click.
    QTest::mouseRelease(&rig.window(), Qt::LeftButton, {}, press);
    QVERIFY(!rig.popover().justClosedByAClickAt(onScreen));
    m_animations->step(200);
    QCOMPARE(rig.popover().isShown(), !closes);
    QCOMPARE(rig.ticksEverySecond(), !closes);
}

// A loss of the activation that ends before it settles leaves the popover open.
void TestAppDelegate::briefLossOfTheKeyboardKeepsItOpen()
{
    Rig rig;
    rig.delegate->launch();
    QWindow elsewhere;
    QVERIFY(rig.openThenFocus(elsewhere));
    rig.window().requestActivate();
    QTRY_VERIFY(rig.window().isActive());
    rig.runDelayed();
    m_animations->step(200);
    QCOMPARE(rig.popover().isShown(), true);
    QCOMPARE(rig.ticksEverySecond(), true);
}

void TestAppDelegate::anchorsAtTheLimits_data()
{
    QTest::addColumn<QPoint>("anchor");

    constexpr int least = std::numeric_limits<int>::min();
    constexpr int most = std::numeric_limits<int>::max();
    QTest::newRow("least ints") << QPoint(least, least);
    QTest::newRow("greatest ints") << QPoint(most, most);
    QTest::newRow("least x, greatest y") << QPoint(least, most);
}

// Any process of the user's may call the item's Activate with any pair of ints, also just after a
// click elsewhere closed the popover, when the click is compared with where the pointer was.
void TestAppDelegate::anchorsAtTheLimits()
{
    QFETCH(QPoint, anchor);
    Rig rig;
    rig.delegate->launch();
    QWindow elsewhere;
    QVERIFY(rig.openThenFocus(elsewhere));
    rig.runDelayed();
    m_animations->step(200);
    QCOMPARE(rig.popover().isShown(), false);

    rig.delegate->togglePopover(anchor);
    QCOMPARE(rig.popover().isShown(), true);
    const QRect screen = rig.window().screen()->availableGeometry();
    QVERIFY2(screen.contains(rig.window().geometry()),
        qPrintable(QStringLiteral("%1,%2").arg(rig.window().x()).arg(rig.window().y())));
}

// Starting the application again opens a closed popover, by the last click, and leaves an open
// one as it is.
void TestAppDelegate::reopen()
{
    Rig rig;
    rig.delegate->launch();
    rig.delegate->reopen({});
    QVERIFY(rig.popover().isShown());
    QCOMPARE(rig.ticksEverySecond(), true);
    rig.delegate->reopen({});
    QVERIFY(rig.popover().isShown());

    rig.delegate->togglePopover(QPoint(400, 10));
    m_animations->step(200);
    rig.steady += 1'000;
    rig.delegate->togglePopover(QPoint(1000, 10));
    m_animations->step(200);
    rig.delegate->togglePopover(QPoint(1000, 10));
    m_animations->step(200);
    rig.delegate->reopen({});
    QCOMPARE(rig.window().position().x(), rig.window().screen()->availableGeometry().right() + 1 - 300);
}

// With no click yet, or a last click off the panel that holds the tray (the panel has moved), a
// reopening goes to the tray's end of the panel; a click on it still places the popover. Every
// opening readies the window before it maps.
void TestAppDelegate::reopenAtTheTray_data()
{
    QTest::addColumn<std::optional<QPoint>>("click");
    QTest::addColumn<QRect>("panel");
    QTest::addColumn<QPoint>("expected");

    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect top(available.left(), available.top(), available.width(), 27);
    const QRect bottom(available.left(), available.bottom() - 26, available.width(), 27);
    const int rightEnd = available.right() + 1 - 300;
    QTest::newRow("no click yet, top panel") << std::optional<QPoint>() << top << QPoint(rightEnd, top.bottom() + 1);
    QTest::newRow("no click yet, bottom panel")
        << std::optional<QPoint>() << bottom << QPoint(rightEnd, bottom.top() - 282);
    QTest::newRow("the panel moved from the click")
        << std::optional(QPoint(available.left() + 400, available.top() + 10)) << bottom
        << QPoint(rightEnd, bottom.top() - 282);
    // Clear of the panel clicked, which reserves no space here (trayer's way).
    QTest::newRow("a click on the panel") << std::optional(QPoint(available.left() + 400, available.top() + 10)) << top
                                          << QPoint(available.left() + 250, top.bottom() + 1);
}

void TestAppDelegate::reopenAtTheTray()
{
    QFETCH(std::optional<QPoint>, click);
    QFETCH(QRect, panel);
    QFETCH(QPoint, expected);
    Rig rig;
    rig.delegate->launch();
    rig.popoverDesktop.panel = solvane::app::TrayDock{panel, {}, {}};
    if (click) {
        // The click's popover opens and closes.
        rig.delegate->togglePopover(*click);
        m_animations->step(200);
        rig.delegate->togglePopover(*click);
        m_animations->step(200);
        QCOMPARE(rig.popover().isShown(), false);
    }
    rig.delegate->reopen({});
    QVERIFY(rig.popover().isShown());
    QCOMPARE(rig.window().position(), expected);
    QCOMPARE(rig.popoverDesktop.asked.back(), click);
    QCOMPARE(rig.popoverDesktop.prepared, std::vector<bool>(click ? 2 : 1, false));
}

void TestAppDelegate::quitAndTerminate()
{
    Rig rig;
    rig.delegate->launch();
    QVERIFY(rig.delegate->readyPopover());
    auto* bridge = rig.popover().view()->property("clock").value<QObject*>();
    QVERIFY(QMetaObject::invokeMethod(bridge, "quit"));
    QCOMPARE(rig.quits, 1);

    QCOMPARE(rig.scheduler.pending().size(), std::size_t{1});
    rig.delegate->terminate();
    QVERIFY(rig.scheduler.pending().empty());
    QCOMPARE(rig.parts.defaultCenter.handlers.size() + rig.parts.workspaceCenter.handlers.size(), std::size_t{0});
    // Once: a second call and the destructor change nothing.
    rig.delegate->terminate();
}

void TestAppDelegate::settingsFileEdits()
{
    Rig rig;
    rig.settings["panelGlyph"] = QStringLiteral("dark");
    rig.delegate->launch();
    QCOMPARE(rig.clock().showPercentage().get(), true);
    QCOMPARE(rig.delegate->panelAppearance().ink.glyph, solvane::panel::GlyphSetting::dark);
    QCOMPARE(rig.delegate->panelAppearance().shape, solvane::panel::ShapeSetting::automatic);

    // The user edits the file while the application runs.
    rig.parts.preferences.values["showMenuBarPercentage"] = false;
    rig.settings["panelGlyph"] = QStringLiteral("auto");
    rig.settings["panelShape"] = QStringLiteral("wide");
    rig.delegate->settingsChanged();
    QCOMPARE(rig.clock().showPercentage().get(), false);
    QCOMPARE(rig.delegate->panelAppearance().ink.glyph, solvane::panel::GlyphSetting::automatic);
    QCOMPARE(rig.delegate->panelAppearance().shape, solvane::panel::ShapeSetting::wide);
    // What came from the file is not written back to it.
    QVERIFY(rig.parts.preferences.writes.empty());

    // A change of the file that leaves the preference as it was publishes nothing.
    int published = 0;
    const auto subscription = rig.clock().showPercentage().subscribe([&](bool) { ++published; });
    published = 0;
    rig.delegate->settingsChanged();
    QCOMPARE(published, 0);
}

namespace {
/// What `action` writes on standard error (descriptor 2).
QString standardErrorOf(const std::function<void()>& action)
{
    QTemporaryFile file;
    if (!file.open()) {
        qFatal("no temporary file");
    }
    std::fflush(stderr);
    const int saved = ::dup(2);
    ::dup2(file.handle(), 2);
    action();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    file.seek(0);
    return QString::fromUtf8(file.readAll());
}
} // namespace

void TestAppDelegate::badSettingsShownEscaped_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("shown");

    // The file is the user's, or another program's: what it holds goes to the terminal as the
    // command line shows its arguments.
    QTest::newRow("ESC in the days") << QByteArray("dayWindowDays") << QByteArray("Mon\x1b[31mRED")
                                     << QByteArray("Mon\\x1b[31mRED");
    QTest::newRow("a C1 CSI in the window") << QByteArray("dayWindow")
                                            << QByteArray("\xc2\x9b"
                                                          "31m")
                                            << QByteArray("\\xc2\\x9b31m");
    QTest::newRow("no UTF-8") << QByteArray("count") << QByteArray("\xff\xfe") << QByteArray("\\xff\\xfe");
    QTest::newRow("100 KB: its first 256 bytes")
        << QByteArray("span") << QByteArray(100'000, 'x') << QByteArray(256, 'x') + "…";
}

void TestAppDelegate::badSettingsShownEscaped()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, shown);
    Rig rig;
    rig.delegate->launch();
    if (key == "dayWindowDays") {
        rig.parts.preferences.texts["dayWindow"] = "09:00-17:30";
    }
    rig.parts.preferences.texts[key.toStdString()] = value.toStdString();
    const QString warning = standardErrorOf([&] { rig.delegate->settingsChanged(); });
    const QString expected = QString::fromUtf8("solvane: the settings file's " + key + ' ' + shown + ": ");
    QVERIFY2(warning.startsWith(expected) && warning.count('\n') == 1, qPrintable(warning));
}

void TestAppDelegate::workDayFromTheSettingsFile()
{
    // 2026-12-18, a Friday, 12:00:30 UTC: 181 of the window's 510 minutes gone.
    using solvane::core::Span;
    Rig rig;
    rig.delegate->launch();
    // The calendar day is a span too: the panel's texts are its own.
    QCOMPARE(rig.clock().span(), Span{});
    auto& stored = rig.parts.preferences.texts;

    stored["dayWindow"] = "09:00-17:30";
    stored["dayWindowDays"] = "Mon-Fri";
    // Followed only once chosen: the work day alone is not what the panel measures.
    QCOMPARE(standardErrorOf([&] { rig.delegate->settingsChanged(); }), QString());
    QCOMPARE(rig.clock().span()->kind, Span::Kind::day);
    stored["span"] = "window";
    QCOMPARE(standardErrorOf([&] { rig.delegate->settingsChanged(); }), QString());
    QCOMPARE(rig.clock().span()->window, (solvane::core::DailyWindow{540, 1050, 0x1f}));
    QVERIFY(rig.clock().spanSnapshot().get());
    QCOMPARE(rig.clock().spanSnapshot().get()->state(), solvane::core::SpanSnapshot::State::during);
    QCOMPARE(rig.clock().spanSnapshot().get()->percentage(), 35);

    // A bad value: one warning, the calendar day, and the file as it was.
    stored["dayWindow"] = "9 to 5";
    const QString warning = standardErrorOf([&] { rig.delegate->settingsChanged(); });
    QVERIFY2(warning.startsWith("solvane: ") && warning.contains("dayWindow 9 to 5: expected HH:MM-HH:MM")
            && warning.contains("default") && warning.count('\n') == 1,
        qPrintable(warning));
    QCOMPARE(rig.clock().span()->kind, Span::Kind::day);
    QCOMPARE(standardErrorOf([&] { rig.delegate->settingsChanged(); }), QString());
    stored["dayWindow"] = "09:00-17:30";
    stored["dayWindowDays"] = "weekdays";
    QVERIFY(standardErrorOf([&] { rig.delegate->settingsChanged(); }).contains("dayWindowDays weekdays"));
    // The days are the default, every day; the window stands.
    QCOMPARE(rig.clock().span()->window, (solvane::core::DailyWindow{540, 1050, 0x7f}));
    stored.erase("dayWindow");
    stored["dayWindowDays"] = "Mon-Fri";
    QVERIFY(standardErrorOf([&] { rig.delegate->settingsChanged(); }).contains("dayWindowDays needs a dayWindow"));
    // An escape sequence in a value reaches the terminal as text.
    stored["span"] = "\x1b[2Jweek";
    QVERIFY(standardErrorOf([&] { rig.delegate->settingsChanged(); }).contains("span \\x1b[2Jweek"));
    QVERIFY(rig.parts.preferences.textWrites.empty());
    QVERIFY(rig.parts.preferences.writes.empty());

    // Removed: the day again, and its cadence.
    stored.erase("dayWindowDays");
    stored["span"] = "window";
    stored["dayWindow"] = "22:00-06:00";
    rig.delegate->settingsChanged();
    QCOMPARE(rig.clock().spanSnapshot().get()->state(), solvane::core::SpanSnapshot::State::before);
    stored.erase("dayWindow");
    QCOMPARE(standardErrorOf([&] { rig.delegate->settingsChanged(); }), QString());
    QCOMPARE(rig.clock().span(), Span{});
}

void TestAppDelegate::theWindowFollowsTheView_data()
{
    QTest::addColumn<QRect>("panel");
    QTest::addColumn<bool>("below");

    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::newRow("top panel") << QRect(available.left(), available.top(), available.width(), 27) << true;
    QTest::newRow("bottom panel") << QRect(available.left(), available.bottom() - 26, available.width(), 27) << false;
}

// Rows of further spans make the view taller: the window takes its height and its rounded shape,
// and stays by the panel, also when they change while it is open; without them it is 300 x 282.
void TestAppDelegate::theWindowFollowsTheView()
{
    QFETCH(QRect, panel);
    QFETCH(bool, below);
    Rig rig;
    rig.delegate->launch();
    rig.popoverDesktop.panel = solvane::app::TrayDock{panel, {}, {}};
    auto& stored = rig.parts.preferences.texts;
    stored["alsoShow"] = "week,month,year";
    rig.delegate->settingsChanged();
    rig.delegate->reopen({});
    QVERIFY(rig.popover().isShown());

    const auto check = [&](int height) {
        QCOMPARE(rig.window().size(), QSize(300, height));
        QCOMPARE(rig.window().minimumSize(), QSize(300, height));
        QCOMPARE(rig.window().maximumSize(), QSize(300, height));
        QCOMPARE(rig.window().mask().boundingRect(), QRect(0, 0, 300, height));
        // By the panel: right under a top one, right above a bottom one.
        if (below) {
            QCOMPARE(rig.window().y(), panel.bottom() + 1);
        } else {
            QCOMPARE(rig.window().geometry().bottom() + 1, panel.top());
        }
    };
    check(282 + 10 + 3 * 24);

    // While shown.
    stored["alsoShow"] = "week";
    rig.delegate->settingsChanged();
    check(282 + 10 + 24);
    stored.erase("alsoShow");
    rig.delegate->settingsChanged();
    check(282);
}

void TestAppDelegate::panelLookedAtAgain()
{
    Rig rig;
    rig.surroundings.background = QColor(0xf0, 0xf0, 0xf0);
    rig.surroundings.theme = QStringLiteral("Adwaita-dark");
    rig.delegate->launch();
    QCOMPARE(rig.surroundings.looks.size(), std::size_t{1});
    // No click yet: the panel along an edge.
    QCOMPARE(rig.surroundings.looks.back().second, std::nullopt);
    const auto& ink = rig.delegate->panelAppearance().ink;
    QCOMPARE(ink.panelBackground, std::optional(QColor(0xf0, 0xf0, 0xf0)));
    QCOMPARE(ink.gtkThemeName, std::optional(QStringLiteral("Adwaita-dark")));
    QCOMPARE(solvane::panel::chooseInk(ink).ink, solvane::panel::darkInk());

    // Redraws within the interval use what was seen, the tray's colours too; the first after it
    // looks again.
    rig.surroundings.foreground = QColor(0xee, 0xee, 0xee);
    rig.steady += AppDelegate::kResampleInterval - 1;
    QVERIFY(rig.scheduler.fire());
    rig.scheduler.runPosted();
    QCOMPARE(rig.surroundings.looks.size(), std::size_t{1});
    QCOMPARE(rig.delegate->panelAppearance().ink.trayForeground, std::optional<QColor>());
    rig.steady += 1;
    rig.surroundings.background = QColor(0x20, 0x20, 0x20);
    QVERIFY(rig.scheduler.fire());
    rig.scheduler.runPosted();
    QCOMPARE(rig.surroundings.looks.size(), std::size_t{2});
    QCOMPARE(rig.delegate->panelAppearance().ink.trayForeground, std::optional(QColor(0xee, 0xee, 0xee)));
    QCOMPARE(solvane::panel::chooseInk(rig.delegate->panelAppearance().ink).ink, solvane::panel::lightInk());

    // A change of theme is looked at at once, and again while the panel may still be drawing
    // itself: where nothing changes, as many times as a panel is given.
    rig.surroundings.announce();
    QCOMPARE(rig.surroundings.looks.size(), std::size_t{3});
    const auto afterTheme = std::size_t{3} + AppDelegate::kSettleReadings;
    QCOMPARE(rig.settle(), AppDelegate::kSettleReadings);
    QCOMPARE(rig.surroundings.looks.size(), afterTheme);

    // A click on the item says which panel it is in: looked at once the popover is open, which
    // does not wait for it.
    rig.delegate->togglePopover(QPoint(250, 10));
    QVERIFY(rig.popover().isShown());
    QCOMPARE(rig.surroundings.looks.size(), afterTheme);
    rig.runDelayed();
    QCOMPARE(rig.surroundings.looks.size(), afterTheme + 1);
    QCOMPARE(rig.surroundings.looks.back().second, std::optional(QPoint(250, 10)));
    // Another opening at the same place looks at nothing new.
    rig.delegate->togglePopover(QPoint(250, 10));
    m_animations->step(200);
    QVERIFY(!rig.popover().isShown());
    rig.delegate->togglePopover(QPoint(250, 10));
    QVERIFY(rig.popover().isShown());
    rig.runDelayed();
    QCOMPARE(rig.surroundings.looks.size(), afterTheme + 1);
}

void TestAppDelegate::panelReadAgainOnceRedrawn_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QColor>("before");
    // The panel's colour at each reading after the change: at once, then kPanelSettle apart.
    QTest::addColumn<QList<QColor>>("seen");
    QTest::addColumn<bool>("darkInkAtLast");

    const QColor dark(0x2b, 0x2b, 0x2b);
    const QColor light(0xf0, 0xf0, 0xf0);
    const QColor between(0x80, 0x80, 0x80);
    for (const char* trigger : {"xfconf", "theme", "scheme"}) {
        // Xfce's dark mode switched off: the reading at once still sees the dark panel.
        QTest::addRow("%s: redrawn after the first look", trigger)
            << QString::fromLatin1(trigger) << dark << QList<QColor>{dark, light, light} << true;
        // Drawn already by the time it is told: confirmed by the second reading after it.
        QTest::addRow("%s: redrawn before", trigger)
            << QString::fromLatin1(trigger) << dark << QList<QColor>{light, light, light} << true;
    }
    // Readings of the old look that agree confirm nothing: the panel has not redrawn yet.
    QTest::newRow("xfconf: redrawn slowly")
        << QStringLiteral("xfconf") << dark << QList<QColor>{dark, dark, dark, light, light} << true;
    QTest::newRow("xfconf: redrawn in steps")
        << QStringLiteral("xfconf") << dark << QList<QColor>{dark, between, light, light} << true;
    QTest::newRow("xfconf: to dark") << QStringLiteral("xfconf") << light << QList<QColor>{light, dark, dark} << false;
    // One that never settles, or never changes, is read kSettleReadings times after the one at once.
    QList<QColor> flickering;
    QList<QColor> unchanged;
    for (int reading = 0; reading <= AppDelegate::kSettleReadings; ++reading) {
        flickering.append(reading % 2 == 0 ? dark : light);
        unchanged.append(dark);
    }
    QTest::newRow("xfconf: never settles")
        << QStringLiteral("xfconf") << light << flickering << (AppDelegate::kSettleReadings % 2 == 1);
    QTest::newRow("xfconf: nothing to see") << QStringLiteral("xfconf") << dark << unchanged << false;
}

void TestAppDelegate::panelReadAgainOnceRedrawn()
{
    QFETCH(QString, trigger);
    QFETCH(QColor, before);
    QFETCH(QList<QColor>, seen);
    QFETCH(bool, darkInkAtLast);

    Rig rig;
    rig.surroundings.background = before;
    rig.delegate->launch();
    const std::size_t looked = rig.surroundings.looks.size();

    rig.surroundings.background = seen.front();
    if (trigger == u"xfconf") {
        // What DesktopSettings raises for xfconfd's PropertyChanged on the xfce4-panel channel.
        emit rig.desktop.panelSettingChanged();
    } else if (trigger == u"theme") {
        rig.surroundings.announce();
    } else {
        emit rig.desktop.colorSchemeChanged();
    }
    QCOMPARE(rig.surroundings.looks.size(), looked + 1);
    // Each reading waits kPanelSettle on the scheduler, and none waits on another's clock.
    for (qsizetype reading = 1; reading < seen.size(); ++reading) {
        QCOMPARE(rig.delayed.size(), std::size_t{1});
        rig.surroundings.background = seen.at(reading);
        rig.runDelayed();
        QCOMPARE(rig.surroundings.looks.size(), looked + 1 + static_cast<std::size_t>(reading));
    }
    QVERIFY(rig.delayed.empty());
    QCOMPARE(rig.delegate->panelAppearance().ink.panelBackground, std::optional(seen.back()));
    QCOMPARE(solvane::panel::chooseInk(rig.delegate->panelAppearance().ink).ink,
        darkInkAtLast ? solvane::panel::darkInk() : solvane::panel::lightInk());
}

void TestAppDelegate::laterChangeStartsOver()
{
    Rig rig;
    rig.surroundings.background = QColor(0x2b, 0x2b, 0x2b);
    rig.delegate->launch();
    emit rig.desktop.panelSettingChanged();
    rig.runDelayed();
    const std::size_t first = rig.surroundings.looks.size();
    // Another change among the first's readings: those stop, the new one's go on.
    emit rig.desktop.panelSettingChanged();
    QCOMPARE(rig.delayed.size(), std::size_t{2});
    rig.surroundings.background = QColor(0xf0, 0xf0, 0xf0);
    rig.runDelayed();
    QCOMPARE(rig.surroundings.looks.size(), first + 2);
    QCOMPARE(rig.settle(), 1);
    QCOMPARE(rig.surroundings.looks.size(), first + 3);
}

void TestAppDelegate::dockedIconReadWhereItIs_data()
{
    QTest::addColumn<QList<QRect>>("placed");
    // Whether each placement reads the panel again.
    QTest::addColumn<QList<bool>>("reads");

    const QRect top(300, 0, 24, 24);
    QTest::newRow("docked") << QList<QRect>{top} << QList<bool>{true};
    QTest::newRow("told twice") << QList<QRect>{top, top} << QList<bool>{true, false};
    QTest::newRow("the tray moved") << QList<QRect>{top, top.translated(0, 576)} << QList<bool>{true, true};
    QTest::newRow("the tray grew") << QList<QRect>{top, QRect(276, 0, 24, 24)} << QList<bool>{true, true};
    QTest::newRow("resized by the tray") << QList<QRect>{top, QRect(300, 0, 28, 28)} << QList<bool>{true, true};
    // Taken out of a tray that went: nowhere to read.
    QTest::newRow("undocked") << QList<QRect>{top, QRect()} << QList<bool>{true, false};
}

void TestAppDelegate::dockedIconReadWhereItIs()
{
    QFETCH(QList<QRect>, placed);
    QFETCH(QList<bool>, reads);

    Rig rig;
    // The screen's edge is dark, the tray light: seen once the tray has drawn the icon's cell.
    rig.surroundings.background = QColor(0x1e, 0x1e, 0x1e);
    rig.delegate->launch();
    for (qsizetype at = 0; at < placed.size(); ++at) {
        const std::size_t before = rig.surroundings.looks.size();
        emit rig.delegate->panelItem()->trayIconPlaced(placed.at(at));
        // trayer's light colour, a shade apart at each place, so that each reading sees it new.
        rig.surroundings.background = QColor(0xdc, 0xda, 0xd5).darker(100 + static_cast<int>(at));
        // At once, once the tray has drawn the icon's cell, and once more to confirm.
        QCOMPARE(rig.settle(), reads.at(at) ? 2 : 0);
        QCOMPARE(rig.surroundings.looks.size(), before + (reads.at(at) ? 3 : 0));
        if (reads.at(at)) {
            QCOMPARE(solvane::panel::chooseInk(rig.delegate->panelAppearance().ink).ink, solvane::panel::darkInk());
        }
    }
}

namespace {
enum class TrayComes { never, beforeTheDelay, afterTheDelay };
} // namespace
Q_DECLARE_METATYPE(TrayComes)

void TestAppDelegate::withoutAPanel_data()
{
    QTest::addColumn<QString>("currentDesktop");
    QTest::addColumn<TrayComes>("trayComes");
    QTest::addColumn<QString>("advice");

    const QString gnome = QStringLiteral("gnome-shell-extension-appindicator");
    const QString elsewhere = QStringLiteral("solvane status --watch");
    QTest::newRow("GNOME without the extension") << QStringLiteral("GNOME") << TrayComes::never << gnome;
    QTest::newRow("GNOME in a list") << QStringLiteral("ubuntu:GNOME") << TrayComes::never << gnome;
    QTest::newRow("a bare window manager") << QString() << TrayComes::never << elsewhere;
    QTest::newRow("another desktop") << QStringLiteral("openbox") << TrayComes::never << elsewhere;
    QTest::newRow("a tray before the delay") << QString() << TrayComes::beforeTheDelay << QString();
    QTest::newRow("a tray after the delay") << QStringLiteral("GNOME") << TrayComes::afterTheDelay << gnome;
}

// Without any panel for the item, the popover opens once by itself, kNoTrayDelay after launch, in
// the top-right corner of the work area, with a note of why and what to do, which goes to
// standard error too; a tray that comes first leaves all as it was, and one that comes later
// takes the item and the note away.
void TestAppDelegate::withoutAPanel()
{
    QFETCH(QString, currentDesktop);
    QFETCH(TrayComes, trayComes);
    QFETCH(QString, advice);
    Rig rig(currentDesktop);
    rig.delegate->launch();
    QCOMPARE(rig.delegate->panelItem()->hasItem(), false);
    QCOMPARE(rig.afterLaunch.size(), std::size_t{1});
    QCOMPARE(rig.afterLaunch.front().first, AppDelegate::kNoTrayDelay);
    QCOMPARE(AppDelegate::kNoTrayDelay, 5'000);
    if (trayComes == TrayComes::beforeTheDelay) {
        rig.trayThere = true;
        rig.delegate->panelItem()->trayAnnounced();
        QCOMPARE(rig.delegate->panelItem()->kind(), solvane::panel::PanelItem::Kind::trayIcon);
    }

    const QString said = standardErrorOf([&] { rig.afterLaunch.front().second(); });
    if (advice.isEmpty()) {
        QCOMPARE(said, QString());
        QVERIFY(rig.delegate->popover() == nullptr);
        QCOMPARE(rig.delegate->notice(), QString());
        return;
    }
    const QString notice = rig.delegate->notice();
    QVERIFY2(notice.contains(advice), qPrintable(notice));
    QVERIFY(notice.startsWith(QStringLiteral("No panel item: ")));
    QCOMPARE(said, QStringLiteral("solvane: %1\n").arg(notice));
    QVERIFY(rig.popover().isShown());
    QCOMPARE(rig.clock().screen().get(), DayClock::Screen::progress);
    QCOMPARE(rig.ticksEverySecond(), true);

    // The view shows the note under the day, the window as tall as the view with it.
    QQuickItem* view = rig.popover().view();
    auto* bridge = view->property("clock").value<QObject*>();
    QCOMPARE(bridge->property("notice").toString(), notice);
    auto* line = view->findChild<QQuickItem*>(QStringLiteral("notice"));
    QVERIFY(line != nullptr);
    QVERIFY(line->isVisible());
    QCOMPARE(line->property("text").toString(), notice);
    const int grown = view->property("noticeHeight").toInt();
    // Wrapped across the 256 px of the screen: two lines at least, each taller than 12 px.
    QVERIFY2(grown > 14 + 2 * 12, qPrintable(QString::number(grown)));
    QCOMPARE(rig.window().size(), QSize(300, 282 + grown));
    const QRect available = rig.window().screen()->availableGeometry();
    QCOMPARE(rig.window().geometry().topRight(), available.topRight());

    // Once: closed, it stays closed; a later launch opens it where it was, the note still in it.
    rig.popover().performClose();
    m_animations->step(200);
    QCOMPARE(rig.popover().isShown(), false);
    rig.delegate->reopen({});
    QVERIFY(rig.popover().isShown());
    QCOMPARE(rig.window().geometry().topRight(), available.topRight());
    QCOMPARE(bridge->property("notice").toString(), notice);

    if (trayComes == TrayComes::afterTheDelay) {
        rig.trayThere = true;
        rig.delegate->panelItem()->trayAnnounced();
        QCOMPARE(rig.delegate->panelItem()->kind(), solvane::panel::PanelItem::Kind::trayIcon);
        QCOMPARE(rig.delegate->notice(), QString());
        QCOMPARE(bridge->property("notice").toString(), QString());
        QCOMPARE(line->isVisible(), false);
        QCOMPARE(rig.window().size(), QSize(300, 282));
    }
}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);
    TestAppDelegate test;
    const int status = QTest::qExec(&test, argc, argv);
    return status;
}

#include "tst_appdelegate.moc"
