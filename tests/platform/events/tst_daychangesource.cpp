// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The new-day timer: what it is armed for in real zones, what it reports when it fires, and
// re-arming after the clock or the zone moved; with a fake clock and timer, never a wait.

#include "FakeDayTimer.h"
#include "platform/events/DayChangeSource.h"
#include "platform/zone/ZoneCalendar.h"
#include "support/FixedDayCalendar.h"
#include "support/MetaTypes.h"
#include "support/Utc.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <optional>

using namespace std::chrono_literals;
using solvane::platform::DayChangeSource;
using solvane::platform::TimeZone;
using solvane::platform::ZoneCalendar;
using solvane::test::FakeDayTimer;
using solvane::test::FixedDayCalendar;
using solvane::test::utc;

namespace {
/// A day timer on a fake clock in a zone the test chooses.
class Fixture {
public:
    explicit Fixture(double start, QString startZone = QStringLiteral("Europe/Berlin"))
        : now(start),
          zone(std::move(startZone)),
          source([this] { return now; },
              [this]() -> std::unique_ptr<solvane::core::Calendar> {
                  if (fixedDay) {
                      return std::make_unique<FixedDayCalendar>(std::nullopt, fixedDayStart);
                  }
                  return std::make_unique<ZoneCalendar>(*TimeZone::named(zone.toStdString()));
              },
              std::make_unique<FakeDayTimer>(timer)),
          spy(&source, &DayChangeSource::dayChanged)
    {
    }

    double now;
    QString zone;
    /// When set, the calendar answers `fixedDayStart` as the next day start whatever it is asked.
    bool fixedDay = false;
    std::optional<double> fixedDayStart;
    std::shared_ptr<FakeDayTimer::State> timer = std::make_shared<FakeDayTimer::State>();
    DayChangeSource source;
    QSignalSpy spy;

    /// The interval the timer is armed for, in milliseconds; -1 when it is not armed.
    [[nodiscard]] qint64 armed() const { return timer->armed ? timer->armed->count() : -1; }
};
} // namespace

class TestDayChangeSource : public QObject {
    Q_OBJECT

private slots:
    void armedInterval_data();
    void armedInterval();
    void firing_data();
    void firing();
    void firedEarly();
    void rearmFollowsClockAndZone();
    void longWait();
    void unplaceable_data();
    void unplaceable();
    void qtTimer();
};

void TestDayChangeSource::armedInterval_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<double>("now");
    QTest::addColumn<qint64>("milliseconds");

    // Berlin is UTC+2 in summer, UTC+1 in winter.
    QTest::newRow("half a minute to midnight") << "Europe/Berlin" << utc(2024, 6, 15, 21, 59, 30) << 30'000LL;
    QTest::newRow("a fraction of a millisecond rounds up")
        << "Europe/Berlin" << utc(2024, 6, 15, 21, 59, 29.9996) << 30'001LL;
    QTest::newRow("half a second more") << "Europe/Berlin" << utc(2024, 6, 15, 21, 59, 29.5) << 30'500LL;
    QTest::newRow("at midnight: a whole day") << "Europe/Berlin" << utc(2024, 6, 15, 22) << 86'400'000LL;
    QTest::newRow("spring forward: an hour short") << "Europe/Berlin" << utc(2024, 3, 31, 0, 59, 30) << 75'630'000LL;
    QTest::newRow("spring forward, late evening") << "Europe/Berlin" << utc(2024, 3, 31, 21, 59, 30) << 30'000LL;
    QTest::newRow("fall back: an hour long") << "Europe/Berlin" << utc(2024, 10, 26, 22) << 90'000'000LL;
    QTest::newRow("fall back, in the repeated hour") << "Europe/Berlin" << utc(2024, 10, 27, 1, 30) << 77'400'000LL;
    // The clocks went from 00:00 to 01:00: the new day starts at 01:00, 30 s after 23:59:30.
    QTest::newRow("midnight skipped") << "America/Sao_Paulo" << utc(2018, 11, 4, 2, 59, 30) << 30'000LL;
    QTest::newRow("east of UTC") << "Asia/Kolkata" << utc(2024, 1, 1, 18, 29, 59.25) << 750LL;
}

void TestDayChangeSource::armedInterval()
{
    QFETCH(QString, zone);
    QFETCH(double, now);
    QFETCH(qint64, milliseconds);
    const Fixture fixture(now, zone);
    QCOMPARE(fixture.armed(), milliseconds);
    QCOMPARE(fixture.timer->arms, 1);
}

void TestDayChangeSource::firing_data()
{
    QTest::addColumn<double>("lateBy");
    QTest::addColumn<qint64>("nextInterval");

    QTest::newRow("on time") << 0.0 << 86'400'000LL;
    QTest::newRow("late") << 5.0 << 86'395'000LL;
    QTest::newRow("after sleeping through it") << 30'000.0 << 56'400'000LL;
}

void TestDayChangeSource::firing()
{
    QFETCH(double, lateBy);
    const double midnight = utc(2024, 6, 15, 22);
    Fixture fixture(midnight - 30);
    QCOMPARE(fixture.source.nextDayStart(), std::optional<double>(midnight));

    fixture.now = midnight + lateBy;
    fixture.timer->fire();
    QCOMPARE(fixture.spy.count(), 1);
    QTEST(fixture.armed(), "nextInterval");
    QCOMPARE(fixture.source.nextDayStart(), std::optional<double>(midnight + 86'400));
}

void TestDayChangeSource::firedEarly()
{
    // The timer's clock ran ahead of the wall clock: no new day yet, so only the rest is armed.
    const double midnight = utc(2024, 6, 15, 22);
    Fixture fixture(midnight - 30);
    fixture.now = midnight - 0.0004;
    fixture.timer->fire();
    QCOMPARE(fixture.spy.count(), 0);
    QCOMPARE(fixture.armed(), 1);

    fixture.now = midnight;
    fixture.timer->fire();
    QCOMPARE(fixture.spy.count(), 1);
}

void TestDayChangeSource::rearmFollowsClockAndZone()
{
    Fixture fixture(utc(2024, 6, 15, 21, 59, 30));
    QCOMPARE(fixture.armed(), 30'000);

    // The clock was set back an hour: midnight is an hour further.
    fixture.now -= 3'600;
    fixture.source.rearm();
    QCOMPARE(fixture.armed(), 3'630'000);

    // The zone is now Tokyo (UTC+9), where it is 05:59:30 of the next day.
    fixture.zone = QStringLiteral("Asia/Tokyo");
    fixture.source.rearm();
    QCOMPARE(fixture.armed(), (18 * 3'600 + 30) * 1'000);
    QCOMPARE(fixture.timer->arms, 3);
    QCOMPARE(fixture.spy.count(), 0);
}

void TestDayChangeSource::longWait()
{
    // A day start further than a timer can wait is reached in steps, and reported only at the end.
    const double start = utc(2024, 6, 1);
    Fixture fixture(start);
    fixture.fixedDay = true;
    fixture.fixedDayStart = start + 40 * 86'400.0;
    fixture.source.rearm();
    QCOMPARE(fixture.armed(), DayChangeSource::kLongestInterval.count());

    fixture.now = start + static_cast<double>(DayChangeSource::kLongestInterval.count()) / 1000;
    fixture.timer->fire();
    QCOMPARE(fixture.spy.count(), 0);
    QCOMPARE(fixture.armed(), 40LL * 86'400'000 - DayChangeSource::kLongestInterval.count());
    fixture.now = start + 40 * 86'400.0;
    fixture.timer->fire();
    QCOMPARE(fixture.spy.count(), 1);
}

void TestDayChangeSource::unplaceable_data()
{
    QTest::addColumn<std::optional<double>>("nextDayStart");

    QTest::newRow("no answer") << std::optional<double>();
    // A start that is not ahead would make a timer that fires and re-arms without end.
    QTest::newRow("now") << std::optional<double>(utc(2024, 5, 31, 22));
    QTest::newRow("in the past") << std::optional<double>(utc(2024, 5, 31));
}

void TestDayChangeSource::unplaceable()
{
    QFETCH(std::optional<double>, nextDayStart);
    Fixture fixture(utc(2024, 5, 31, 22)); // midnight in Berlin
    QCOMPARE(fixture.armed(), 86'400'000);
    fixture.fixedDay = true;
    fixture.fixedDayStart = nextDayStart;
    fixture.source.rearm();
    QCOMPARE(fixture.armed(), -1);
    QCOMPARE(fixture.source.nextDayStart(), std::optional<double>());

    // It comes back once the calendar answers again.
    fixture.fixedDay = false;
    fixture.source.rearm();
    QCOMPARE(fixture.armed(), 86'400'000);
}

void TestDayChangeSource::qtTimer()
{
    // The real timer: arming again replaces the action, cancelling drops it. A timer of no length
    // fires at the next turn of the event loop.
    const auto timer = DayChangeSource::qtTimer();
    QStringList fired;
    timer->arm(1h, [&] { fired << QStringLiteral("replaced"); });
    timer->arm(0ms, [&] { fired << QStringLiteral("armed"); });
    QTRY_COMPARE(fired, QStringList{QStringLiteral("armed")});

    timer->arm(0ms, [&] { fired << QStringLiteral("cancelled"); });
    timer->cancel();
    timer->arm(0ms, [&] { fired << QStringLiteral("last"); });
    QTRY_COMPARE(fired, (QStringList{QStringLiteral("armed"), QStringLiteral("last")}));
}

QTEST_GUILESS_MAIN(TestDayChangeSource)
#include "tst_daychangesource.moc"
