// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The Qt scheduler: order of tasks and timers on the event loop, cancellation, and intervals in
// milliseconds. Only zero-length timers run here: nothing waits on the wall clock.

#include "platform/scheduling/QtScheduler.h"

#include <QCoreApplication>
#include <QTest>

#include <limits>

using solvane::platform::QtScheduler;
using solvane::platform::timerMilliseconds;

class TestQtScheduler : public QObject {
    Q_OBJECT

private slots:
    void milliseconds_data();
    void milliseconds();
    void postedTasksRunLaterInOrder();
    void cancelledTimersNeverFire();
    void actionMayArmTheNextTimer();
};

void TestQtScheduler::milliseconds_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("milliseconds");
    // 30.02 has no exact binary form; an error in the product must not be rounded up to 30'021.
    QTest::newRow("hidden minute") << 30.02 << 30'020;
    QTest::newRow("minimum") << 0.05 << 50;
    // 0.0501 s is 50.1 ms; cutting it to 50 would fire before the time asked for.
    QTest::newRow("rounded up, never early") << 0.0501 << 51;
    QTest::newRow("one second") << 1.0 << 1000;
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("negative") << -3.0 << 0;
    // NaN fails every ordered comparison, so a test for negative values alone would not catch it.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
    // 1e12 s is 1e15 ms, far beyond int, so the result stops at the largest int.
    QTest::newRow("too long for int") << 1e12 << std::numeric_limits<int>::max();
}

void TestQtScheduler::milliseconds()
{
    QFETCH(double, seconds);
    QTEST(timerMilliseconds(seconds), "milliseconds");
}

void TestQtScheduler::postedTasksRunLaterInOrder()
{
    QtScheduler scheduler;
    QStringList log;
    scheduler.post([&] { log << "first"; });
    scheduler.post([&] {
        log << "second";
        scheduler.post([&] { log << "posted by second"; });
    });
    // Logged before the event loop gets to run; a post() that ran its task at once would put
    // "first" ahead of it.
    log << "caller";
    QTRY_COMPARE(log.size(), 4);
    QCOMPARE(log, (QStringList{"caller", "first", "second", "posted by second"}));
}

void TestQtScheduler::cancelledTimersNeverFire()
{
    QtScheduler scheduler;
    QStringList log;
    const auto cancelled = scheduler.arm(0, 0, [&] { log << "cancelled"; });
    const auto kept = scheduler.arm(0, 0, [&] { log << "kept"; });
    QVERIFY(cancelled != 0 && kept != 0 && cancelled != kept);
    scheduler.cancel(cancelled);
    // Spins the event loop until the log matches. Had the cancelled timer fired too, the log would
    // hold an extra entry.
    QTRY_COMPARE(log, QStringList{"kept"});
    // Cancelling a fired or unknown timer is harmless.
    scheduler.cancel(kept);
    scheduler.cancel(12'345);
    // Gives a timer wrongly left active another chance to fire before the log is compared again.
    QCoreApplication::processEvents();
    QCOMPARE(log, QStringList{"kept"});
}

void TestQtScheduler::actionMayArmTheNextTimer()
{
    QtScheduler scheduler;
    int fired = 0;
    // Captures itself by reference in order to arm itself again, so it must live until the last
    // timer has fired. Runs one and two arm a successor, run three does not.
    std::function<void()> again = [&] {
        if (++fired < 3) {
            scheduler.arm(0, 0, again);
        }
    };
    scheduler.arm(0, 0, again);
    QTRY_COMPARE(fired, 3);
}

QTEST_GUILESS_MAIN(TestQtScheduler)
#include "tst_qtscheduler.moc"
