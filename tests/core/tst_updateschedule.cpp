// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// How long the clock sleeps: the panel's sparse cadence and the popover's one-second cadence.

#include "core/UpdateSchedule.h"
#include "support/FixedDayCalendar.h"

#include <QTest>

#include <limits>

using solvane::core::DaySnapshot;
using solvane::core::nextUpdate;
using solvane::test::FixedDayCalendar;

namespace {
// 2026-12-18 00:00 UTC: a whole minute of POSIX time.
constexpr double kMidnight = 1'797'552'000.0;
constexpr double kHour = 3'600.0;
} // namespace

class TestUpdateSchedule : public QObject {
    Q_OBJECT

private slots:
    void hidden_data();
    void hidden();
    void visible();
    void withAMoment_data();
    void withAMoment();
};

void TestUpdateSchedule::hidden_data()
{
    QTest::addColumn<double>("dayStart");
    QTest::addColumn<double>("dayLength");
    // The snapshot is stored at `storedAt` and the timer armed at `now`.
    QTest::addColumn<double>("storedAt");
    QTest::addColumn<double>("now");
    QTest::addColumn<double>("interval");

    const double day = 24 * kHour;
    const double noon30 = kMidnight + 12 * kHour + 30;
    QTest::newRow("12:00:30: the minute comes before the percent") << kMidnight << day << noon30 << noon30 << 30.02;
    const double beforePercent = kMidnight + 864 - 0.01;
    QTest::newRow("0.01 s before a percent is raised to the minimum")
        << kMidnight << day << beforePercent << beforePercent << 0.05;
    const double lastHalfMinute = kMidnight + day - 30;
    QTest::newRow("23:59:30: the next percent is midnight")
        << kMidnight << day << lastHalfMinute << lastHalfMinute << 30.02;
    QTest::newRow("stale snapshot: the percent already passed")
        << kMidnight << day << kMidnight + 12 * kHour << kMidnight + 12 * kHour + 900 << 0.05;
    const double onMinute = kMidnight + 12 * kHour + 60;
    QTest::newRow("on a whole minute: the longest wait") << kMidnight << day << onMinute << onMinute << 60.02;
    // A day starting 50 s into a minute, so that percents and minutes do not line up: its
    // percents are 828, 864 or 900 s apart with 23, 24 or 25 hours.
    const double offset = kMidnight - 10;
    QTest::newRow("23-hour day: first percent at 828 s")
        << offset << 23 * kHour << offset + 800 << offset + 800 << 28.02;
    QTest::newRow("24-hour day: first percent at 864 s") << offset << day << offset + 850 << offset + 850 << 14.02;
    QTest::newRow("25-hour day: first percent at 900 s")
        << offset << 25 * kHour << offset + 890 << offset + 890 << 10.02;
    // The minutes left are the day's own, counted back from its end: before 1970 as after.
    QTest::newRow("before 1970") << -86'400.0 << day << -86'400.0 + 30 << -86'400.0 + 30 << 30.02;
    QTest::newRow("before 1970, 1 s into a minute") << -86'400.0 << day << -86'400.0 + 1 << -86'400.0 + 1 << 59.02;
    // A day from one local midnight to the next at an offset of -0:44:30 (Monrovia until 1972):
    // its minutes change at :30 of POSIX time's.
    const double monrovia = kMidnight + 2'670;
    QTest::newRow("an end at :30, 10 s before its minute")
        << monrovia << day << monrovia + 50 << monrovia + 50 << 10.02;
    QTest::newRow("an end at :30, on its minute") << monrovia << day << monrovia + 60 << monrovia + 60 << 60.02;
    QTest::newRow("stale snapshot: its minute already passed")
        << kMidnight << day << kMidnight + 12 * kHour + 30 << kMidnight + 12 * kHour + 95 << 0.05;
    QTest::newRow("not-a-number now") << kMidnight << day << kMidnight << std::numeric_limits<double>::quiet_NaN()
                                      << 0.05;
}

void TestUpdateSchedule::hidden()
{
    QFETCH(double, dayStart);
    QFETCH(double, dayLength);
    QFETCH(double, storedAt);
    QFETCH(double, now);
    QFETCH(double, interval);

    const FixedDayCalendar calendar(dayStart, dayStart + dayLength);
    const auto request = nextUpdate(DaySnapshot(storedAt, calendar), now, /*visible=*/false);
    QCOMPARE(request.interval, interval);
    QCOMPARE(request.tolerance, 0.05);
}

void TestUpdateSchedule::visible()
{
    const FixedDayCalendar calendar(kMidnight, kMidnight + 24 * kHour);
    for (const double now : {kMidnight, kMidnight + 863.99, kMidnight + 12 * kHour + 30, kMidnight + 86'399.5}) {
        const auto request = nextUpdate(DaySnapshot(now, calendar), now, /*visible=*/true);
        QCOMPARE(request.interval, 1.0);
        QCOMPARE(request.tolerance, 0.1);
    }
}

void TestUpdateSchedule::withAMoment_data()
{
    QTest::addColumn<double>("interval");
    QTest::addColumn<std::optional<double>>("untilMoment");
    QTest::addColumn<double>("expected");

    const std::optional<double> none;
    // Notifications off, or none to come: the request as the strip's schedule made it.
    QTest::newRow("no moment: unchanged") << 30.02 << none << 30.02;
    QTest::newRow("a moment after the refresh: unchanged") << 30.02 << std::optional(45.0) << 30.02;
    QTest::newRow("a moment before the refresh: just after it") << 30.02 << std::optional(12.5) << 12.52;
    QTest::newRow("a moment passed a hair ago: the minimum") << 30.02 << std::optional(-0.5) << 0.05;
    QTest::newRow("a moment while visible: before the second's refresh") << 1.0 << std::optional(0.5) << 0.52;
    QTest::newRow("not-a-number: unchanged")
        << 30.02 << std::optional(std::numeric_limits<double>::quiet_NaN()) << 30.02;
}

void TestUpdateSchedule::withAMoment()
{
    QFETCH(double, interval);
    QFETCH(std::optional<double>, untilMoment);
    QFETCH(double, expected);
    const double now = kMidnight + 12 * kHour;
    const std::optional<double> moment = untilMoment ? std::optional(now + *untilMoment) : std::nullopt;
    const auto request = solvane::core::withMoment({interval, 0.05}, moment, now);
    QCOMPARE(request.interval, expected);
    QCOMPARE(request.tolerance, 0.05);
}

QTEST_APPLESS_MAIN(TestUpdateSchedule)
#include "tst_updateschedule.moc"
