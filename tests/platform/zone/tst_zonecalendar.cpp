// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// Civil days of real zones of the tz database, and the day model over them.

#include "core/DaySnapshot.h"
#include "core/Duration.h"
#include "l10n/Catalog.h"
#include "l10n/DayTexts.h"
#include "platform/zone/ZoneCalendar.h"
#include "support/Exactly.h"
#include "support/Utc.h"

#include <QTest>

using solvane::core::DaySnapshot;
using solvane::platform::TimeZone;
using solvane::platform::ZoneCalendar;
using solvane::test::exactly;
using solvane::test::utc;

namespace {
ZoneCalendar calendarOf(const char* name)
{
    auto zone = TimeZone::named(name);
    if (!zone) {
        qFatal("zone %s is missing from the system tz database", name);
    }
    return ZoneCalendar(std::move(*zone));
}
} // namespace

class TestZoneCalendar : public QObject {
    Q_OBJECT

private slots:
    void dayBounds_data();
    void dayBounds();
    void snapshotsOnShiftDays_data();
    void snapshotsOnShiftDays();
    void unplaceable();
};

void TestZoneCalendar::dayBounds_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<double>("instant");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");

    QTest::newRow("UTC") << "UTC" << utc(2026, 12, 18, 12) << utc(2026, 12, 18) << utc(2026, 12, 19);
    QTest::newRow("UTC, last fraction of a second")
        << "UTC" << utc(2026, 12, 18, 23, 59, 59.999) << utc(2026, 12, 18) << utc(2026, 12, 19);
    QTest::newRow("New York, ordinary day")
        << "America/New_York" << utc(2026, 12, 18, 17) << utc(2026, 12, 18, 5) << utc(2026, 12, 19, 5);
    QTest::newRow("New York, 23 hours (clocks forward 02:00)")
        << "America/New_York" << utc(2026, 3, 8, 16) << utc(2026, 3, 8, 5) << utc(2026, 3, 9, 4);
    QTest::newRow("New York, 25 hours (clocks back 02:00)")
        << "America/New_York" << utc(2026, 11, 1, 17) << utc(2026, 11, 1, 4) << utc(2026, 11, 2, 5);
    QTest::newRow("Kathmandu, +05:45") << "Asia/Kathmandu" << utc(2026, 12, 18, 0) << utc(2026, 12, 17, 18, 15)
                                       << utc(2026, 12, 18, 18, 15);

    // After the last transition a zone file lists: its footer's rule, to the end of the range.
    QTest::newRow("New York 2038-07-01, daylight time by the rule")
        << "America/New_York" << utc(2038, 7, 1, 12) << utc(2038, 7, 1, 4) << utc(2038, 7, 2, 4);
    QTest::newRow("New York 2038-03-14, 23 hours")
        << "America/New_York" << utc(2038, 3, 14, 16) << utc(2038, 3, 14, 5) << utc(2038, 3, 15, 4);
    QTest::newRow("New York 2038-11-07, 25 hours")
        << "America/New_York" << utc(2038, 11, 7, 17) << utc(2038, 11, 7, 4) << utc(2038, 11, 8, 5);
    QTest::newRow("Sydney 2099-12-25, southern summer")
        << "Australia/Sydney" << utc(2099, 12, 25, 2) << utc(2099, 12, 24, 13) << utc(2099, 12, 25, 13);
    QTest::newRow("New York 9999-07-01, the last year placed")
        << "America/New_York" << utc(9999, 7, 1, 12) << utc(9999, 7, 1, 4) << utc(9999, 7, 2, 4);
    // The leap-second copy's times count leap seconds: 26 before 2016-12-31, one more at its end.
    QTest::newRow("right/UTC 2016-12-31, 86 401 seconds")
        << "right/UTC" << utc(2016, 12, 31, 12, 0, 26) << utc(2016, 12, 31, 0, 0, 26) << utc(2017, 1, 1, 0, 0, 27);

    // Midnight skipped: the day starts at 01:00, and ends at the next midnight, 23 hours on.
    QTest::newRow("São Paulo 2018-11-04, no midnight")
        << "America/Sao_Paulo" << utc(2018, 11, 5, 1, 59) << utc(2018, 11, 4, 3) << utc(2018, 11, 5, 2);
    QTest::newRow("Havana 2024-03-10, no midnight")
        << "America/Havana" << utc(2024, 3, 10, 12) << utc(2024, 3, 10, 5) << utc(2024, 3, 11, 4);
    QTest::newRow("Beirut 2019-03-31, no midnight")
        << "Asia/Beirut" << utc(2019, 3, 31, 12) << utc(2019, 3, 30, 22) << utc(2019, 3, 31, 21);
    QTest::newRow("the day before a skipped midnight ends where the clocks land")
        << "America/Sao_Paulo" << utc(2018, 11, 3, 12) << utc(2018, 11, 3, 3) << utc(2018, 11, 4, 3);
    // Apia skipped all of 2011-12-30: the 29th runs into the 31st.
    QTest::newRow("Apia 2011-12-29, the next date skipped")
        << "Pacific/Apia" << utc(2011, 12, 29, 22) << utc(2011, 12, 29, 10) << utc(2011, 12, 30, 10);

    // St. John's 2010-11-07: at 00:01 daylight time the clocks went back to 23:01 of the 6th, so
    // midnight came twice, at 02:30 and 03:30 UTC.
    QTest::newRow("St. John's, before the first midnight")
        << "America/St_Johns" << utc(2010, 11, 7, 2) << utc(2010, 11, 6, 2, 30) << utc(2010, 11, 7, 2, 30);
    QTest::newRow("St. John's, the minute of the 7th before the clocks go back")
        << "America/St_Johns" << utc(2010, 11, 7, 2, 30, 30) << utc(2010, 11, 7, 2, 30) << utc(2010, 11, 8, 3, 30);
    QTest::newRow("St. John's, the repeated hour of the 6th")
        << "America/St_Johns" << utc(2010, 11, 7, 3) << utc(2010, 11, 6, 2, 30) << utc(2010, 11, 7, 3, 30);
    QTest::newRow("St. John's, after the second midnight")
        << "America/St_Johns" << utc(2010, 11, 7, 4) << utc(2010, 11, 7, 2, 30) << utc(2010, 11, 8, 3, 30);
}

void TestZoneCalendar::dayBounds()
{
    QFETCH(QString, zone);
    QFETCH(double, instant);
    QFETCH(double, start);
    QFETCH(double, end);

    const auto calendar = calendarOf(qPrintable(zone));
    QCOMPARE(exactly(calendar.startOfDay(instant).value_or(-1)), exactly(start));
    QCOMPARE(exactly(calendar.startOfNextDay(instant).value_or(-1)), exactly(end));
    // The day holds the instant: remaining time is never negative and never more than the day.
    QVERIFY(start <= instant && instant < end);
}

void TestZoneCalendar::snapshotsOnShiftDays_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<double>("instant");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<qint64>("percentage");
    QTest::addColumn<QString>("remainingText");

    QTest::newRow("23-hour day, local midnight")
        << "America/New_York" << utc(2026, 3, 8, 5) << 0.0 << 0LL << "23h remaining";
    QTest::newRow("23-hour day, local noon")
        << "America/New_York" << utc(2026, 3, 8, 16) << 0.4782608695652174 << 47LL << "12h remaining";
    QTest::newRow("25-hour day, local midnight")
        << "America/New_York" << utc(2026, 11, 1, 4) << 0.0 << 0LL << "25h remaining";
    QTest::newRow("25-hour day, local noon")
        << "America/New_York" << utc(2026, 11, 1, 17) << 0.52 << 52LL << "12h remaining";
    // With a day built by adding 24 hours to 01:00 this would read "1h 1m remaining".
    QTest::newRow("skipped midnight, 23:59") << "America/Sao_Paulo" << utc(2018, 11, 5, 1, 59)
                                             << (22 * 3600.0 + 59 * 60) / (23 * 3600.0) << 99LL << "1m remaining";
}

void TestZoneCalendar::snapshotsOnShiftDays()
{
    QFETCH(QString, zone);
    QFETCH(double, instant);
    const DaySnapshot snapshot(instant, calendarOf(qPrintable(zone)));
    QFETCH(double, fraction);
    QCOMPARE(exactly(snapshot.fraction()), exactly(fraction));
    QTEST(static_cast<qint64>(snapshot.percentage()), "percentage");
    QTEST(QString::fromStdString(solvane::l10n::remainingText(
              solvane::l10n::Catalog(), solvane::core::remainingTime(snapshot.remainingMinutes()))),
        "remainingText");
}

void TestZoneCalendar::unplaceable()
{
    // Days are placed from the year 0000 to 9999 (UTC): beyond, years no longer fit the date
    // library's 16 bits, and New York in September 33658 would read as standard time.
    const auto calendar = calendarOf("America/New_York");
    for (const double instant : {utc(0, 1, 1) - 0.5, utc(10000, 1, 1), 999'997'790'400.0, 1e13, -1e13}) {
        QVERIFY2(!calendar.startOfDay(instant), qPrintable(QString::number(instant, 'f')));
        QVERIFY(!calendar.startOfNextDay(instant));
    }
    // The edges of the range are still placed, with the invariant intact.
    for (const double instant : {utc(0, 1, 1), utc(9999, 12, 31, 23, 59, 59.5)}) {
        const auto start = calendar.startOfDay(instant);
        const auto end = calendar.startOfNextDay(instant);
        QVERIFY(start && end);
        QVERIFY(*start <= instant && instant < *end);
    }
}

QTEST_APPLESS_MAIN(TestZoneCalendar)
#include "tst_zonecalendar.moc"
