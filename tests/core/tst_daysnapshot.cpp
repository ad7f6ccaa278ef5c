// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The day model's arithmetic over a calendar of one known day.

#include "core/DaySnapshot.h"
#include "support/Exactly.h"
#include "support/FixedDayCalendar.h"

#include <QTest>

#include <limits>

using solvane::core::DaySnapshot;
using solvane::test::exactly;
using solvane::test::FixedDayCalendar;

namespace {
// 2026-12-18 00:00 UTC; any whole second would do.
constexpr double kMidnight = 1'797'552'000.0;
// Day lengths and elapsed times are built from this in seconds, the unit the snapshot takes its
// instants in.
constexpr double kHour = 3'600.0;
constexpr double kInf = std::numeric_limits<double>::infinity();
// Any comparison with it is false, so a fraction that came out as NaN would fail the range check
// in verifyInvariants().
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Called at the end of the data-driven position tests, whatever the row. A failing QVERIFY returns
// from this helper only: the test is marked failed, but the caller carries on with its next
// statement.
void verifyInvariants(const DaySnapshot& snapshot)
{
    QVERIFY(snapshot.fraction() >= 0.0 && snapshot.fraction() <= 1.0);
    // The upper bound is 99, not 100, although the fraction may reach 1.0: a finished day still
    // reads 99.
    QVERIFY(snapshot.percentage() >= 0 && snapshot.percentage() <= 99);
    QVERIFY(snapshot.remainingMinutes() >= 0);
}
} // namespace

class TestDaySnapshot : public QObject {
    Q_OBJECT

private slots:
    void positionInDay_data();
    void positionInDay();
    void calendarCannotAnswer_data();
    void calendarCannotAnswer();
    void equality();
};

void TestDaySnapshot::positionInDay_data()
{
    QTest::addColumn<double>("dayLength");
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<qint64>("percentage");
    QTest::addColumn<qint64>("remainingMinutes");

    const double day = 24 * kHour;
    QTest::newRow("midnight") << day << 0.0 << 0.0 << 0LL << 1440LL;
    QTest::newRow("one second before midnight") << day << day - 1 << 86'399.0 / 86'400.0 << 99LL << 1LL;
    QTest::newRow("half a second before midnight") << day << day - 0.5 << 86'399.5 / 86'400.0 << 99LL << 1LL;
    QTest::newRow("noon") << day << 12 * kHour << 0.5 << 50LL << 720LL;
    QTest::newRow("13:35:00") << day << 48'900.0 << 0.5659722222222222 << 56LL << 625LL;
    QTest::newRow("23:15:30 rounds the minutes up") << day << 83'730.0 << 83'730.0 / 86'400.0 << 96LL << 45LL;
    // Exactly on a whole percent the product in double precision falls short, and floor takes the
    // percent below; a moment later (1/64 s, exact in binary) it is reached.
    QTest::newRow("06:57:36 is 29 % yet reads 28") << day << 25'056.0 << 0.29 << 28LL << 1023LL;
    QTest::newRow("57 % reads 56") << day << 49'248.0 << 0.57 << 56LL << 620LL;
    QTest::newRow("58 % reads 57") << day << 50'112.0 << 0.58 << 57LL << 605LL;
    QTest::newRow("29 % a moment later") << day << 25'056.015625 << 25'056.015625 / 86'400.0 << 29LL << 1023LL;
    QTest::newRow("57 % a moment later") << day << 49'248.015625 << 49'248.015625 / 86'400.0 << 57LL << 620LL;
    QTest::newRow("58 % a moment later") << day << 50'112.015625 << 50'112.015625 / 86'400.0 << 58LL << 605LL;
    // Daylight-saving days: the fraction runs over the real hours of the day.
    QTest::newRow("23-hour day, midnight") << 23 * kHour << 0.0 << 0.0 << 0LL << 1380LL;
    QTest::newRow("23-hour day, 11 h in") << 23 * kHour << 11 * kHour << 0.4782608695652174 << 47LL << 720LL;
    QTest::newRow("25-hour day, midnight") << 25 * kHour << 0.0 << 0.0 << 0LL << 1500LL;
    QTest::newRow("25-hour day, 13 h in") << 25 * kHour << 13 * kHour << 0.52 << 52LL << 720LL;
    // A calendar whose day does not hold the instant: clamped, never outside the invariants.
    QTest::newRow("before the day") << day << -10.0 << 0.0 << 0LL << 1441LL;
    QTest::newRow("after the day") << day << day + 90 << 1.0 << 99LL << 0LL;
    QTest::newRow("at the end") << day << day << 1.0 << 99LL << 0LL;
}

void TestDaySnapshot::positionInDay()
{
    QFETCH(double, dayLength);
    QFETCH(double, elapsed);
    const FixedDayCalendar calendar(kMidnight, kMidnight + dayLength);
    const DaySnapshot snapshot(kMidnight + elapsed, calendar);

    QCOMPARE(exactly(snapshot.start()), exactly(kMidnight));
    QCOMPARE(exactly(snapshot.end()), exactly(kMidnight + dayLength));
    QFETCH(double, fraction);
    QCOMPARE(exactly(snapshot.fraction()), exactly(fraction));
    QTEST(static_cast<qint64>(snapshot.percentage()), "percentage");
    QTEST(static_cast<qint64>(snapshot.remainingMinutes()), "remainingMinutes");
    verifyInvariants(snapshot);
}

// `placed` and `ends` say whether the calendar knows a start and an end. `start` and `end` are the
// values expected from the snapshot, and also feed the calendar when it has an answer.
void TestDaySnapshot::calendarCannotAnswer_data()
{
    QTest::addColumn<double>("instant");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<qint64>("remainingMinutes");

    const double noon = kMidnight + 12 * kHour;
    // No end: a nominal 24-hour day from the start the calendar did give.
    QTest::newRow("no end") << noon << true << false << kMidnight << kMidnight + 86'400 << 0.5 << 720LL;
    // Not placed at all: the day collapses onto the instant.
    QTest::newRow("not placed") << noon << false << false << noon << noon << 0.0 << 0LL;
    // Elapsed time and length are both zero here; the fraction must be 0.0, not the NaN of 0 / 0.
    QTest::newRow("day of no length") << kMidnight << true << true << kMidnight << kMidnight << 0.0 << 0LL;
    // Not finite: the calendar is never asked.
    QTest::newRow("not a number") << kNaN << true << true << 0.0 << 0.0 << 0.0 << 0LL;
    // The sign decides the fraction: an instant after everything counts as a day fully elapsed,
    // one before everything as not begun. Both bounds are 0.
    QTest::newRow("+infinity") << kInf << true << true << 0.0 << 0.0 << 1.0 << 0LL;
    QTest::newRow("-infinity") << -kInf << true << true << 0.0 << 0.0 << 0.0 << 0LL;
    // Far beyond the 64-bit range of minutes: saturates instead of overflowing.
    QTest::newRow("huge day") << 0.0 << true << true << 0.0 << 1e300 << 0.0 << std::numeric_limits<qint64>::max();
}

void TestDaySnapshot::calendarCannotAnswer()
{
    QFETCH(double, instant);
    QFETCH(bool, placed);
    QFETCH(bool, ends);
    QFETCH(double, start);
    QFETCH(double, end);

    // For an instant that is not finite the calendar gets kMidnight while the row expects a start
    // of 0, so a snapshot that took the calendar's start would fail.
    const FixedDayCalendar calendar(placed ? std::optional(std::isfinite(instant) ? start : kMidnight) : std::nullopt,
        ends ? std::optional(end) : std::nullopt);
    const DaySnapshot snapshot(instant, calendar);

    QCOMPARE(exactly(snapshot.start()), exactly(start));
    QCOMPARE(exactly(snapshot.end()), exactly(end));
    QFETCH(double, fraction);
    QCOMPARE(exactly(snapshot.fraction()), exactly(fraction));
    QTEST(static_cast<qint64>(snapshot.remainingMinutes()), "remainingMinutes");
    // The rows have no percentage column; its range is checked here alone.
    verifyInvariants(snapshot);
    // Equal to itself even where the instant was not a number.
    QVERIFY(snapshot == DaySnapshot(instant, calendar));
}

void TestDaySnapshot::equality()
{
    const FixedDayCalendar calendar(kMidnight, kMidnight + 86'400);
    const double instant = kMidnight + 12 * kHour + 30;
    QVERIFY(DaySnapshot(instant, calendar) == DaySnapshot(instant, calendar));
    // Same minute and percent; only the fraction tells them apart.
    const DaySnapshot a(instant, calendar);
    // At 12:00:30 and 12:00:31 there are 719.5 and about 719.48 minutes left, both raised to 720,
    // and both instants read 50 %. The fractions differ by 1/86,400.
    const DaySnapshot b(instant + 1, calendar);
    QCOMPARE(a.percentage(), b.percentage());
    QCOMPARE(a.remainingMinutes(), b.remainingMinutes());
    QVERIFY(a != b);
}

// No application object is created. The .moc include below is needed because the Q_OBJECT class is
// declared in a .cpp file.
QTEST_APPLESS_MAIN(TestDaySnapshot)
#include "tst_daysnapshot.moc"
