// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The day clock over fakes: construction, the publishing contract, the cadences, the six
// notifications, stop, and the login item.

#include "core/DayClock.h"
#include "core/UpdateSchedule.h"
#include "support/FakeServices.h"
#include "support/MetaTypes.h"
#include "support/Utc.h"

#include <QTest>

#include <algorithm>
#include <cerrno>

using solvane::core::DayClock;
using solvane::core::DaySnapshot;
using solvane::core::LoginItemFailure;
using solvane::core::LoginItemStatus;
using solvane::core::Subscription;
namespace names = solvane::core::notifications;
using namespace solvane::test;

namespace {
// 2026-12-18 12:00:30 UTC: percent 50, the next whole minute 30 s away.
constexpr double kNoon30 = 1'797'595'230.0;
// Midnight UTC of the same day, a whole multiple of 86400 (20805 days). kNoon30 lies 43230 s after
// it, which is 12 h and 30 s. Other instants are written as offsets from this value.
constexpr double kMidnight = 1'797'552'000.0;

/// A clock over fakes, with everything it asks of them logged.
struct Rig {
    CallLog log;
    FakeClockParts parts{kNoon30, &log};
    FakeTime& time = parts.time;
    FakeScheduler& scheduler = parts.scheduler;
    FakeNotificationCenter& defaultCenter = parts.defaultCenter;
    FakeNotificationCenter& workspaceCenter = parts.workspaceCenter;
    FakePreferenceStore& preferences = parts.preferences;
    FakeLoginItems& loginItems = parts.loginItems;
    // Declared last, so it is destroyed first, while the fakes handed to it and the log still
    // exist.
    std::unique_ptr<DayClock> clock;

    DayClock& start()
    {
        clock = std::make_unique<DayClock>(parts.services());
        log.clear();
        return *clock;
    }

    // Also checks that re-arming replaces the old timer instead of adding a second one. The result
    // describes the timer pending now, so ask again after anything that re-arms.
    [[nodiscard]] const FakeScheduler::Timer& onlyPendingTimer() const
    {
        const auto pending = scheduler.pending();
        if (pending.size() != 1) {
            // The QTest macros return from the calling function without a value, which this return
            // type does not allow, so a wrong count ends the whole run.
            qFatal("expected exactly one pending timer, found %zu", pending.size());
        }
        return *pending.front();
    }

    /// Fires the pending timer, after moving the fake time to when it is due, and runs the task.
    void elapse()
    {
        time.now += onlyPendingTimer().interval;
        scheduler.fire();
        scheduler.runPosted();
    }
};

/// The clock's published properties that its subscribers hear, by name, in order, from this
/// fixture's construction on: the current values, delivered at subscription, are left out.
struct Heard {
    CallLog names;
    Subscription streams;

    explicit Heard(const DayClock& clock)
    {
        const auto as = [this](const char* name) { return [this, name](const auto&) { names.emplace_back(name); }; };
        std::vector<Subscription> all;
        all.push_back(clock.snapshot().subscribe(as("snapshot")));
        all.push_back(clock.screen().subscribe(as("screen")));
        all.push_back(clock.loginStatus().subscribe(as("login status")));
        all.push_back(clock.loginError().subscribe(as("login error")));
        all.push_back(clock.showPercentage().subscribe(as("show percentage")));
        streams = Subscription::all(std::move(all));
        names.clear();
    }
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;
};
} // namespace

class TestDayClock : public QObject {
    Q_OBJECT

private slots:
    void constructionOrder();
    void preferenceAtStart_data();
    void preferenceAtStart();
    // Each operation assigns its own property, and only that one: its subscribers hear the new
    // value, once. (How an assignment is delivered is Published's own test.)
    void refreshPublishesTheSnapshot();
    void setScreenPublishesTheScreen();
    void refreshLoginStatusPublishesTheStatus();
    void setLoginErrorPublishesTheError();
    void setShowPercentagePublishesAndWritesEveryTime();
    void subscriptions();
    void cadence_data();
    void cadence();
    void timerOnlyPostsAndRollsOver();
    void showingReadsTheLoginStatusAndTicksEverySecond();
    void hidingGoesBackToTheHiddenCadence();
    void notifications_data();
    void notifications();
    void stopAndDestruction();
    void launchAtLogin_data();
    void launchAtLogin();
    void launchAtLoginAnsweredLater_data();
    void launchAtLoginAnsweredLater();
    void followsASpan();
    void announcesMoments();
    void momentsOffKeepTheWakeUps();
};

void TestDayClock::constructionOrder()
{
    // What the start must hold, whatever order the constructor does its work in.
    Rig rig;
    rig.preferences.values["showMenuBarPercentage"] = false;
    rig.clock = std::make_unique<DayClock>(rig.parts.services());
    const CallLog& log = rig.log;
    const auto first = [&log](const char* entry) { return std::find(log.begin(), log.end(), entry) - log.begin(); };

    // A snapshot of the day exists before the first timer is armed: a timer that fired at once
    // would find one. It is armed once, for the snapshot's next update.
    QVERIFY(first("calendar") < first("arm"));
    QCOMPARE(std::count(log.begin(), log.end(), "arm"), 1);
    QCOMPARE(rig.scheduler.pending().size(), std::size_t{1});
    const DayClock& clock = *rig.clock;
    QCOMPARE(clock.snapshot().get(), DaySnapshot(kNoon30, FixedOffsetCalendar()));
    // The preference is read once, and nothing is written at start: no preference, no login item.
    QCOMPARE(std::count(log.begin(), log.end(), "read showMenuBarPercentage"), 1);
    QCOMPARE(clock.showPercentage().get(), false);
    QVERIFY(rig.preferences.writes.empty());
    QVERIFY(rig.loginItems.requests.empty());
    QCOMPARE(clock.screen().get(), DayClock::Screen::progress);
    QCOMPARE(clock.loginError().get(), std::nullopt);
}

void TestDayClock::preferenceAtStart_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<std::optional<bool>>("value"); // when stored: empty for something not a boolean
    QTest::addColumn<bool>("shown");
    QTest::newRow("absent: shown") << false << std::optional<bool>() << true;
    QTest::newRow("false: hidden") << true << std::optional(false) << false;
    QTest::newRow("true: shown") << true << std::optional(true) << true;
    QTest::newRow("not a boolean: shown") << true << std::optional<bool>() << true;
}

void TestDayClock::preferenceAtStart()
{
    QFETCH(bool, stored);
    QFETCH(std::optional<bool>, value);
    Rig rig;
    if (stored) {
        rig.preferences.values["showMenuBarPercentage"] = value;
    }
    QTEST(rig.start().showPercentage().get(), "shown");
    QVERIFY(rig.preferences.writes.empty());
}

void TestDayClock::refreshPublishesTheSnapshot()
{
    Rig rig;
    DayClock& clock = rig.start();
    const Heard heard(clock);
    rig.time.now += 1;
    clock.refresh();
    QCOMPARE(clock.snapshot().get(), DaySnapshot(kNoon30 + 1, FixedOffsetCalendar()));
    QCOMPARE(heard.names, (CallLog{"snapshot"}));
}

void TestDayClock::setScreenPublishesTheScreen()
{
    Rig rig;
    DayClock& clock = rig.start();
    const Heard heard(clock);
    clock.setScreen(DayClock::Screen::settings);
    QCOMPARE(clock.screen().get(), DayClock::Screen::settings);
    QCOMPARE(heard.names, (CallLog{"screen"}));
}

void TestDayClock::refreshLoginStatusPublishesTheStatus()
{
    Rig rig;
    DayClock& clock = rig.start();
    const Heard heard(clock);
    rig.loginItems.current = LoginItemStatus::enabled;
    clock.refreshLoginStatus();
    QCOMPARE(clock.loginStatus().get(), LoginItemStatus::enabled);
    QCOMPARE(heard.names, (CallLog{"login status"}));
}

void TestDayClock::setLoginErrorPublishesTheError()
{
    Rig rig;
    DayClock& clock = rig.start();
    const Heard heard(clock);
    const LoginItemFailure failure{LoginItemFailure::Kind::entryNotWritten, EACCES, "Permission denied"};
    clock.setLoginError(failure);
    QCOMPARE(clock.loginError().get(), std::optional(failure));
    QCOMPARE(heard.names, (CallLog{"login error"}));
}

void TestDayClock::setShowPercentagePublishesAndWritesEveryTime()
{
    Rig rig;
    DayClock& clock = rig.start();
    const Heard heard(clock);
    clock.setShowPercentage(false);
    clock.setShowPercentage(false);
    QCOMPARE(clock.showPercentage().get(), false);
    // Written and heard on every assignment, also when unchanged.
    QCOMPARE(rig.preferences.writes,
        (std::vector<std::pair<std::string, bool>>{
            {"showMenuBarPercentage", false}, {"showMenuBarPercentage", false}}));
    QCOMPARE(heard.names, (CallLog{"show percentage", "show percentage"}));
}

void TestDayClock::subscriptions()
{
    Rig rig;
    DayClock& clock = rig.start();
    std::vector<std::pair<std::int64_t, bool>> pairs;
    Subscription combined = solvane::core::combineLatest(clock.snapshot(), clock.showPercentage(),
        [&pairs](const DaySnapshot& snapshot, bool show) { pairs.emplace_back(snapshot.percentage(), show); });
    // The latest pair at once, then one delivery per assignment of either.
    QCOMPARE(pairs.size(), std::size_t{1});
    QCOMPARE(pairs.back(), std::make_pair(std::int64_t{50}, true));

    clock.refresh();
    clock.refresh();
    QCOMPARE(pairs.size(), std::size_t{3});
    clock.setShowPercentage(false);
    QCOMPARE(pairs.size(), std::size_t{4});
    QCOMPARE(pairs.back(), std::make_pair(std::int64_t{50}, false));

    // Cancelled by destroying the handle.
    combined = Subscription();
    clock.refresh();
    clock.setShowPercentage(true);
    QCOMPARE(pairs.size(), std::size_t{4});

    // A subscriber that cancels another during a delivery: the other is not called after that.
    int second = 0;
    Subscription b;
    Subscription a = clock.screen().subscribe([&b](DayClock::Screen) { b.cancel(); });
    b = clock.screen().subscribe([&second](DayClock::Screen) { ++second; });
    QCOMPARE(second, 1);
    clock.setScreen(DayClock::Screen::about);
    QCOMPARE(second, 1);
}

void TestDayClock::cadence_data()
{
    QTest::addColumn<double>("now");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<double>("interval");
    QTest::addColumn<double>("tolerance");

    // Hidden, the clock arms what the update schedule says (its own test has the cases); visible,
    // it ticks every second.
    QTest::newRow("hidden, 12:00:30") << kNoon30 << false << 30.02 << 0.05;
    QTest::newRow("visible, 12:00:30") << kNoon30 << true << 1.0 << 0.1;
    QTest::newRow("visible, 23:59:59.5") << kMidnight + 86'399.5 << true << 1.0 << 0.1;
}

void TestDayClock::cadence()
{
    QFETCH(double, now);
    QFETCH(bool, visible);
    Rig rig;
    rig.time.now = now;
    DayClock& clock = rig.start();
    if (visible) {
        clock.setVisible(true);
    }
    const auto& timer = rig.onlyPendingTimer();
    QTEST(timer.interval, "interval");
    QTEST(timer.tolerance, "tolerance");
}

void TestDayClock::timerOnlyPostsAndRollsOver()
{
    Rig rig;
    rig.time.now = kMidnight + 86'400 - 30;
    DayClock& clock = rig.start();
    int deliveries = 0;
    const Subscription s = clock.snapshot().subscribe([&deliveries](const DaySnapshot&) { ++deliveries; });

    // The action does nothing to the clock itself: it posts one task, which refreshes.
    rig.time.now += rig.onlyPendingTimer().interval;
    rig.scheduler.fire();
    // Still only the delivery made on subscribing. Firing has queued the work but not run it.
    QCOMPARE(deliveries, 1);
    QCOMPARE(rig.scheduler.posted.size(), std::size_t{1});
    QCOMPARE(rig.scheduler.runPosted(), 1);
    QCOMPARE(deliveries, 2);

    // 23:59:30 + 30.02 s: the new day, and the next timer armed from its snapshot.
    QCOMPARE(clock.snapshot().get().percentage(), std::int64_t{0});
    QCOMPARE(clock.snapshot().get().start(), kMidnight + 86'400);
    // At 0.02 s past midnight 86399.98 s remain, or 1439.9997 minutes. The result is 1440, so the
    // part minute is not cut off.
    QCOMPARE(clock.snapshot().get().remainingMinutes(), std::int64_t{1440});
    // 59.98 s to the next minute plus the margin, give or take the rounding of the instant.
    QVERIFY(std::abs(rig.onlyPendingTimer().interval - 60.0) < 1e-6);
}

void TestDayClock::showingReadsTheLoginStatusAndTicksEverySecond()
{
    // Opened, the popover shows the login status as it is now and the day as of the moment it
    // opened, the status first; the one timer then ticks every second.
    Rig rig;
    DayClock& clock = rig.start();
    const Heard heard(clock);
    rig.loginItems.current = LoginItemStatus::enabled;
    rig.time.now += 5;
    clock.setVisible(true);
    QCOMPARE(heard.names, (CallLog{"login status", "snapshot"}));
    QCOMPARE(clock.loginStatus().get(), LoginItemStatus::enabled);
    QCOMPARE(clock.snapshot().get(), DaySnapshot(kNoon30 + 5, FixedOffsetCalendar()));
    QCOMPARE(rig.onlyPendingTimer().interval, 1.0);
    QCOMPARE(rig.onlyPendingTimer().tolerance, 0.1);
}

void TestDayClock::hidingGoesBackToTheHiddenCadence()
{
    // Closed, the day is refreshed but the login status is left alone, and the one timer is the
    // update schedule's hidden one again.
    Rig rig;
    DayClock& clock = rig.start();
    clock.setVisible(true);
    const Heard heard(clock);
    const int reads = rig.loginItems.statusReads;
    rig.time.now += 5;
    clock.setVisible(false);
    QCOMPARE(heard.names, (CallLog{"snapshot"}));
    QCOMPARE(rig.loginItems.statusReads, reads);
    QCOMPARE(clock.snapshot().get(), DaySnapshot(kNoon30 + 5, FixedOffsetCalendar()));
    // 12:00:35: 25 s to the next minute, plus the margin.
    QCOMPARE(rig.onlyPendingTimer().interval, 25.02);
    QCOMPARE(rig.onlyPendingTimer().tolerance, 0.05);
}

void TestDayClock::notifications_data()
{
    QTest::addColumn<QString>("name");
    // Which centre the clock must observe for this name. The test also posts the name to the other
    // centre and expects nobody to be listening there.
    QTest::addColumn<bool>("workspace");
    QTest::addColumn<int>("statusReads");
    QTest::newRow("clock set") << QString(names::kSystemClockDidChange.data()) << false << 0;
    QTest::newRow("time zone") << QString(names::kSystemTimeZoneDidChange.data()) << false << 0;
    QTest::newRow("new day") << QString(names::kCalendarDayChanged.data()) << false << 0;
    QTest::newRow("wake") << QString(names::kWorkspaceDidWake.data()) << true << 0;
    QTest::newRow("session active") << QString(names::kWorkspaceSessionDidBecomeActive.data()) << true << 0;
    QTest::newRow("application active") << QString(names::kApplicationDidBecomeActive.data()) << false << 1;
}

void TestDayClock::notifications()
{
    QFETCH(QString, name);
    QFETCH(bool, workspace);
    Rig rig;
    DayClock& clock = rig.start();
    int deliveries = 0;
    const Subscription s = clock.snapshot().subscribe([&deliveries](const DaySnapshot&) { ++deliveries; });
    // Construction has already read the status once, so only the difference from here on counts.
    const int readsBefore = rig.loginItems.statusReads;

    FakeNotificationCenter& center = workspace ? rig.workspaceCenter : rig.defaultCenter;
    FakeNotificationCenter& other = workspace ? rig.defaultCenter : rig.workspaceCenter;
    QCOMPARE(other.notify(name.toStdString()), 0);
    QCOMPARE(center.notify(name.toStdString()), 1);
    // The handler only posts; the task refreshes, then for activation re-reads the login status.
    QCOMPARE(deliveries, 1);
    QCOMPARE(rig.scheduler.runPosted(), 1);
    QCOMPARE(deliveries, 2);
    QTEST(rig.loginItems.statusReads - readsBefore, "statusReads");
    // The refresh re-armed the timer: still one pending.
    QCOMPARE(rig.scheduler.pending().size(), std::size_t{1});
}

void TestDayClock::stopAndDestruction()
{
    Rig rig;
    DayClock& clock = rig.start();
    const auto tokens = [](const FakeNotificationCenter& centre) {
        std::vector<std::uint64_t> all;
        for (const auto& [token, handler] : centre.handlers) {
            all.push_back(token);
        }
        return all;
    };
    const auto defaultTokens = tokens(rig.defaultCenter);
    const auto workspaceTokens = tokens(rig.workspaceCenter);
    QCOMPARE(defaultTokens.size() + workspaceTokens.size(), std::size_t{6});
    clock.stop();
    QVERIFY(rig.scheduler.pending().empty());
    QVERIFY(rig.defaultCenter.handlers.empty());
    QVERIFY(rig.workspaceCenter.handlers.empty());
    // Removed in registration order, each from its own centre.
    QCOMPARE(rig.defaultCenter.removed, defaultTokens);
    QCOMPARE(rig.workspaceCenter.removed, workspaceTokens);
    QCOMPARE(rig.defaultCenter.notify(names::kSystemClockDidChange), 0);

    // A task posted before the clock went does nothing afterwards, and arms nothing.
    Rig other;
    other.start();
    other.defaultCenter.notify(names::kApplicationDidBecomeActive);
    other.scheduler.fire();
    other.clock.reset();
    const auto armed = other.scheduler.timers.size();
    const int reads = other.loginItems.statusReads;
    QCOMPARE(other.scheduler.runPosted(), 2);
    QCOMPARE(other.scheduler.timers.size(), armed);
    QCOMPARE(other.loginItems.statusReads, reads);
}

void TestDayClock::launchAtLogin_data()
{
    QTest::addColumn<LoginItemStatus>("before");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<LoginItemStatus>("afterRegister");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<LoginItemStatus>("status");
    QTest::addColumn<bool>("switchedOn");
    QTest::addColumn<QString>("error");

    using S = LoginItemStatus;
    QTest::newRow("enable") << S::notRegistered << true << S::enabled << "" << S::enabled << true << "";
    QTest::newRow("enable, awaiting approval")
        << S::notRegistered << true << S::requiresApproval << "" << S::requiresApproval << true << "";
    QTest::newRow("enable refused") << S::notRegistered << true << S::enabled << "Read-only file system"
                                    << S::notRegistered << false << "Read-only file system";
    QTest::newRow("disable") << S::enabled << false << S::enabled << "" << S::notRegistered << false << "";
    QTest::newRow("disable refused") << S::enabled << false << S::enabled << "Permission denied" << S::enabled << true
                                     << "Permission denied";
    QTest::newRow("not found reads as off")
        << S::notFound << true << S::notFound << "Permission denied" << S::notFound << false << "Permission denied";
}

void TestDayClock::launchAtLogin()
{
    QFETCH(LoginItemStatus, before);
    QFETCH(bool, enable);
    QFETCH(LoginItemStatus, afterRegister);
    QFETCH(QString, refusal);
    Rig rig;
    rig.loginItems.current = before;
    rig.loginItems.statusAfterRegister = afterRegister;
    // The failure reaches the clock's subscribers as the service gave it, every part of it.
    const auto failureOf = [](const QString& text) {
        return text.isEmpty()
            ? std::nullopt
            : std::optional(LoginItemFailure{LoginItemFailure::Kind::folderNotWritten, EACCES, text.toStdString()});
    };
    rig.loginItems.refusal = failureOf(refusal);
    DayClock& clock = rig.start();
    CallLog published;
    const Subscription errors
        = clock.loginError().subscribe([&published](const auto&) { published.push_back("error"); });
    const Subscription statuses = clock.loginStatus().subscribe([&published](auto) { published.push_back("status"); });
    published.clear();

    clock.setLaunchAtLogin(enable);
    QTEST(clock.loginStatus().get(), "status");
    QTEST(clock.launchAtLogin(), "switchedOn");
    QFETCH(QString, error);
    QCOMPARE(clock.loginError().get(), failureOf(error));
    // The error (if any) first, then the status, re-read in every case.
    QCOMPARE(published, (refusal.isEmpty() ? CallLog{"status"} : CallLog{"error", "status"}));

    // A later success leaves the earlier error in place until the alert clears it.
    rig.loginItems.refusal.reset();
    clock.setLaunchAtLogin(enable);
    QCOMPARE(clock.loginError().get(), failureOf(error));
}

void TestDayClock::launchAtLoginAnsweredLater_data()
{
    QTest::addColumn<LoginItemStatus>("settledStatus");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("granted") << LoginItemStatus::enabled << "";
    QTest::newRow("refused") << LoginItemStatus::notRegistered << "Starting at login was not allowed.";
}

void TestDayClock::launchAtLoginAnsweredLater()
{
    // A service that asks the desktop: the call returns at once, its answer comes later and
    // shows as an answer within the call would, the refusal in the alert's error.
    QFETCH(LoginItemStatus, settledStatus);
    QFETCH(QString, refusal);
    Rig rig;
    DayClock& clock = rig.start();
    QVERIFY(rig.loginItems.settled);
    clock.setLaunchAtLogin(true);
    QCOMPARE(clock.loginError().get(), std::nullopt);

    rig.loginItems.current = settledStatus;
    const std::optional<LoginItemFailure> error = refusal.isEmpty()
        ? std::nullopt
        : std::optional(
            LoginItemFailure{.kind = LoginItemFailure::Kind::unspecified, .systemText = refusal.toStdString()});
    rig.loginItems.settled(error);
    QCOMPARE(clock.loginStatus().get(), settledStatus);
    QCOMPARE(clock.loginError().get(), error);

    // An answer after the clock has gone reaches nothing.
    const auto settled = rig.loginItems.settled;
    rig.clock.reset();
    settled(LoginItemFailure{.kind = LoginItemFailure::Kind::unspecified, .systemText = "late"});
}

void TestDayClock::followsASpan()
{
    // A window of 09:00-17:30 on weekdays, in UTC, from Thursday 2026-12-17 17:00 to Monday:
    // every refresh lands just after a whole minute, a whole percent of the window or a change of
    // its state, and no change of state is missed.
    Rig rig;
    rig.time.now = solvane::test::utc(2026, 12, 17, 17);
    solvane::core::Span span;
    span.kind = solvane::core::Span::Kind::window;
    span.window = {9 * 60, 17 * 60 + 30, 0x1f};
    rig.clock = std::make_unique<DayClock>(DayClock::Services{
        .now = [&rig] { return rig.time.read(); },
        .currentCalendar = [] { return std::make_unique<FixedOffsetCalendar>(); },
        .scheduler = rig.scheduler,
        .defaultCenter = rig.defaultCenter,
        .workspaceCenter = rig.workspaceCenter,
        .preferences = rig.preferences,
        .loginItems = rig.loginItems,
        .span = span,
    });
    DayClock& clock = *rig.clock;

    // Both snapshots of one refresh are of the same instant, the span's assigned first.
    std::vector<std::string> order;
    const auto spans = clock.spanSnapshot().subscribe([&](const auto&) { order.push_back("span"); });
    const auto days = clock.snapshot().subscribe([&](const auto&) { order.push_back("day"); });
    order.clear();
    rig.elapse();
    QCOMPARE(order, (std::vector<std::string>{"span", "day"}));

    using State = solvane::core::SpanSnapshot::State;
    std::vector<std::pair<State, double>> changes;
    State last = clock.spanSnapshot().get()->state();
    int wakeUps = 0;
    while (rig.time.now < solvane::test::utc(2026, 12, 21, 10)) {
        const auto before = *clock.spanSnapshot().get();
        rig.elapse();
        ++wakeUps;
        const auto& now = *clock.spanSnapshot().get();
        QVERIFY(rig.onlyPendingTimer().interval <= 60.02);
        if (now.state() != last) {
            // Within the margin after the announced change.
            QVERIFY2(rig.time.now >= before.stateEnds() && rig.time.now - before.stateEnds() <= 0.05,
                qPrintable(QString::number(rig.time.now, 'f', 3)));
            changes.emplace_back(now.state(), before.stateEnds());
            last = now.state();
        }
    }
    const std::vector<std::pair<State, double>> expected{
        {State::after, solvane::test::utc(2026, 12, 17, 17, 30)},
        {State::before, solvane::test::utc(2026, 12, 18)},
        {State::during, solvane::test::utc(2026, 12, 18, 9)},
        {State::after, solvane::test::utc(2026, 12, 18, 17, 30)},
        {State::off, solvane::test::utc(2026, 12, 19)},
        {State::before, solvane::test::utc(2026, 12, 21)},
        {State::during, solvane::test::utc(2026, 12, 21, 9)},
    };
    QCOMPARE(changes, expected);
    // One a minute, and the window's percents and changes of state that fall between minutes.
    QVERIFY2(wakeUps < 89 * 60 + 200, qPrintable(QString::number(wakeUps)));

    // Back to the day alone: the span's snapshot goes, the day's cadence comes back.
    clock.setSpan(std::nullopt);
    QVERIFY(!clock.spanSnapshot().get());
    QCOMPARE(rig.onlyPendingTimer().interval,
        solvane::core::nextUpdate(clock.snapshot().get(), rig.time.now, /*visible=*/false).interval);
}

namespace {
/// Records what it is told, and remembers it as told.
struct FakeAnnouncer final : solvane::core::MomentAnnouncer {
    std::vector<std::pair<std::string, double>> announced;
    std::vector<std::string> toldBefore;

    [[nodiscard]] bool told(const solvane::core::Moment& moment) const override
    {
        const std::string id = moment.id();
        return std::find(toldBefore.begin(), toldBefore.end(), id) != toldBefore.end()
            || std::any_of(announced.begin(), announced.end(), [&](const auto& a) { return a.first == id; });
    }
    void announce(const solvane::core::Moment& moment, double now) override
    {
        announced.emplace_back(moment.id(), now);
    }
};

/// A clock following 09:00-17:00 in a zone 10 s east of UTC, so that its moments fall between the
/// whole minutes of POSIX time: only the moments themselves can wake it there.
std::unique_ptr<DayClock> windowClock(Rig& rig, solvane::core::MomentAnnouncer* announcer)
{
    solvane::core::Span span;
    span.kind = solvane::core::Span::Kind::window;
    span.window = {9 * 60, 17 * 60, 0x7f};
    return std::make_unique<DayClock>(DayClock::Services{
        .now = [&rig] { return rig.time.read(); },
        .currentCalendar = [] { return std::make_unique<FixedOffsetCalendar>(10); },
        .scheduler = rig.scheduler,
        .defaultCenter = rig.defaultCenter,
        .workspaceCenter = rig.workspaceCenter,
        .preferences = rig.preferences,
        .loginItems = rig.loginItems,
        .span = span,
        .announcer = announcer,
    });
}
} // namespace

// Each chosen moment is told once, just after it comes (the clock wakes for it between its other
// wake-ups), and a wake from a suspend tells only the latest moment of the last two minutes.
void TestDayClock::announcesMoments()
{
    Rig rig;
    rig.preferences.texts
        = {{"notifyAt", "50"}, {"notifyBeforeEnd", "15"}, {"notifyAtStart", "true"}, {"dayWindow", "09:00-17:00"}};
    FakeAnnouncer announcer;
    rig.time.now = solvane::test::utc(2026, 12, 18, 8, 30);
    rig.clock = windowClock(rig, &announcer);
    while (rig.time.now < solvane::test::utc(2026, 12, 18, 17, 30)) {
        rig.elapse();
    }
    const std::string start
        = "window@" + std::to_string(static_cast<long long>(solvane::test::utc(2026, 12, 18, 8, 59, 50)));
    const std::vector<std::pair<std::string, double>> moments{
        {start + ":start:0", solvane::test::utc(2026, 12, 18, 8, 59, 50)},
        {start + ":at:50", solvane::test::utc(2026, 12, 18, 12, 59, 50)},
        {start + ":beforeEnd:15", solvane::test::utc(2026, 12, 18, 16, 44, 50)},
    };
    QCOMPARE(announcer.announced.size(), moments.size());
    for (std::size_t i = 0; i < moments.size(); ++i) {
        QCOMPARE(announcer.announced[i].first, moments[i].first);
        const double late = announcer.announced[i].second - moments[i].second;
        QVERIFY2(late >= 0 && late <= 0.05, qPrintable(QString::number(late)));
    }

    // The next day: asleep from 12:00 to 16:46 (the lead came a minute before), then woken.
    announcer.announced.clear();
    rig.time.now = solvane::test::utc(2026, 12, 19, 12);
    rig.clock->refresh();
    rig.time.now = solvane::test::utc(2026, 12, 19, 16, 45, 50);
    QCOMPARE(rig.workspaceCenter.notify(std::string(names::kWorkspaceDidWake)), 1);
    rig.scheduler.runPosted();
    QCOMPARE(announcer.announced.size(), std::size_t{1});
    QVERIFY(announcer.announced.front().first.ends_with(":beforeEnd:15"));
    // Told once: the next refresh tells nothing again.
    rig.clock->refresh();
    QCOMPARE(announcer.announced.size(), std::size_t{1});
}

// With no moment chosen, the clock wakes exactly as it does without notifications: the same
// intervals, one after another, through a whole work day.
void TestDayClock::momentsOffKeepTheWakeUps()
{
    const auto intervals = [](bool withAnnouncer) {
        Rig rig;
        rig.preferences.texts = {{"dayWindow", "09:00-17:00"}};
        FakeAnnouncer announcer;
        rig.time.now = solvane::test::utc(2026, 12, 18, 8, 30);
        rig.clock = windowClock(rig, withAnnouncer ? &announcer : nullptr);
        std::vector<double> armed;
        while (rig.time.now < solvane::test::utc(2026, 12, 18, 17, 30)) {
            armed.push_back(rig.onlyPendingTimer().interval);
            rig.elapse();
        }
        return armed;
    };
    const std::vector<double> without = intervals(false);
    QVERIFY(!without.empty());
    QCOMPARE(intervals(true), without);
}

// Runs without an application object or event loop. None is needed, because posted tasks run only
// when a test calls runPosted(). The moc include below is required because the Q_OBJECT class is
// defined in this source file.
QTEST_APPLESS_MAIN(TestDayClock)
#include "tst_dayclock.moc"
