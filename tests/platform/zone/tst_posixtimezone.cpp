// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// POSIX TZ rules: what they parse to, and that their days match the database zone they describe.

#include "platform/zone/ZoneCalendar.h"
#include "support/Exactly.h"
#include "support/Utc.h"

#include <QTest>

using solvane::platform::PosixTimeZone;
using solvane::platform::TimeZone;
using solvane::platform::ZoneCalendar;
using solvane::test::exactly;
using solvane::test::utc;

class TestPosixTimeZone : public QObject {
    Q_OBJECT

private slots:
    void rejects_data();
    void rejects();
    void offsets_data();
    void offsets();
    void localTimes();
    void daysMatchTheDatabase_data();
    void daysMatchTheDatabase();
};

void TestPosixTimeZone::rejects_data()
{
    QTest::addColumn<QString>("rule");
    // Several rules go just past a limit: month 0 and 13 (1 to 12 allowed), week 6 (1 to 5),
    // weekday 7 (0 to 6), J0 (from 1), day 366 (0 to 365) and a rule time of 168 hours (up to
    // 167). Others lack a part, such as an offset, a closing bracket or the second date, or have
    // text left over at the end.
    for (const char* rule :
        {"", "AB", "EST", "5", "EST+", "EST25", "EST5:60", "<AB>5", "<EST5", "<E!T>5", "EST5EDT,", "EST5EDT,M3.2.0",
            "EST5EDT,M13.2.0,M11.1.0", "EST5EDT,M3.6.0,M11.1.0", "EST5EDT,M3.2.7,M11.1.0", "EST5EDT,M0.2.0,M11.1.0",
            "EST5EDT,J0,J365", "EST5EDT,366,0", "EST5EDT,M3.2.0/168,M11.1.0", "EST5EDT,M3.2.0,M11.1.0x", "EST5 EDT"}) {
        // The rule doubles as the row's name, and the empty one gets a label so that it can be
        // recognised in the results.
        QTest::newRow(*rule ? rule : "(empty)") << QString::fromLatin1(rule);
    }
}

void TestPosixTimeZone::rejects()
{
    QFETCH(QString, rule);
    QVERIFY(!PosixTimeZone::parse(rule.toStdString()));
}

void TestPosixTimeZone::offsets_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<double>("instant");
    QTest::addColumn<int>("offsetMinutes");
    QTest::addColumn<QString>("abbreviation");

    // POSIX offsets count hours west of UTC, so their sign is the reverse of the usual one: -9
    // means nine hours east, 540 minutes.
    QTest::newRow("fixed, east") << "JST-9" << utc(2026, 7, 1) << 540 << "JST";
    // Angle brackets allow digits and signs in a name. The name is only a label; the offset comes
    // from -5:45, which is 5 * 60 + 45 = 345 minutes east.
    QTest::newRow("fixed, quoted, minutes") << "<+0545>-5:45" << utc(2026, 7, 1) << 345 << "+0545";
    QTest::newRow("US rule, winter") << "EST5EDT,M3.2.0,M11.1.0" << utc(2026, 1, 15) << -300 << "EST";
    QTest::newRow("US rule, summer") << "EST5EDT,M3.2.0,M11.1.0" << utc(2026, 7, 1) << -240 << "EDT";
    // The second Sunday of March 2026 is the 8th, and 02:00 EST is 07:00 UTC. One second earlier
    // is still standard time; the instant of the change, in the next row, already belongs to
    // daylight time.
    QTest::newRow("US rule, second before the change")
        << "EST5EDT,M3.2.0,M11.1.0" << utc(2026, 3, 8, 6, 59, 59) << -300 << "EST";
    QTest::newRow("US rule, at the change") << "EST5EDT,M3.2.0,M11.1.0" << utc(2026, 3, 8, 7) << -240 << "EDT";
    QTest::newRow("no rule takes the US rule") << "EST5EDT" << utc(2026, 7, 1) << -240 << "EDT";
    // Daylight time begins in October and ends in April, so within one calendar year the end comes
    // before the start, and January must count as daylight time: 600 + 60 = 660 minutes.
    QTest::newRow("southern, summer") << "AEST-10AEDT,M10.1.0,M4.1.0/3" << utc(2026, 1, 15) << 660 << "AEDT";
    QTest::newRow("southern, winter") << "AEST-10AEDT,M10.1.0,M4.1.0/3" << utc(2026, 7, 1) << 600 << "AEST";
    QTest::newRow("daylight time all year") << "EST5EDT4,0/0,J365/25" << utc(2026, 12, 31, 23) << -240 << "EDT";
    // glibc reckons each UTC year from its own two changes alone: the new UTC year's first hours
    // come before its start at 00:00 local standard time, and are standard time.
    QTest::newRow("daylight time all year, new year")
        << "EST5EDT4,0/0,J365/25" << utc(2027, 1, 1, 4, 30) << -300 << "EST";
    // Two hours east, 1 January 00:00 standard time is 31 December 22:00 UTC, so the change has
    // already happened by 00:30 UTC, unlike in the western case above.
    QTest::newRow("daylight time all year, east, new year")
        << "CCC-2DDD,0/0,365/25" << utc(2027, 1, 1, 0, 30) << 180 << "DDD";
    // Days without J count from 0, so day 365 does not exist in 2026 and falls on 1 January 2027.
    // The end must be carried over into the next year, not wrapped back to this one's start.
    QTest::newRow("daylight time past the end of the year, July")
        << "CCC-2DDD,0/0,365/25" << utc(2026, 7, 1) << 180 << "DDD";
    // Jn never counts 29 February: J60 is 1 March in every year.
    QTest::newRow("Julian day in a leap year, before") << "XST0XDT,J60/0,J300" << utc(2028, 2, 29, 23) << 0 << "XST";
    QTest::newRow("Julian day in a leap year, after") << "XST0XDT,J60/0,J300" << utc(2028, 3, 1, 0) << 60 << "XDT";
    // The zero-based form does count 29 February: 31 days of January and 28 of February make 59,
    // so day 59 is the 29th in a leap year.
    QTest::newRow("zero-based day in a leap year") << "XST0XDT,59/0,300" << utc(2028, 2, 29, 0) << 60 << "XDT";
    // The last Sunday of March 2026 is the 29th, and a time of -1 hour moves the change back to
    // Saturday the 28th at 23:00.
    QTest::newRow("negative rule time") << "XST0XDT,M3.5.0/-1,M10.5.0" << utc(2026, 3, 28, 23) << 60 << "XDT";
}

void TestPosixTimeZone::offsets()
{
    QFETCH(QString, rule);
    QFETCH(double, instant);
    const auto zone = PosixTimeZone::parse(rule.toStdString());
    QVERIFY(zone);
    const auto info = zone->info(date::sys_seconds{std::chrono::seconds{static_cast<long long>(instant)}});
    QTEST(static_cast<int>(info.offset.count() / 60), "offsetMinutes");
    QTEST(QString::fromStdString(info.abbrev), "abbreviation");
    // The period returned must contain the instant, with its begin included and its end excluded.
    QVERIFY(info.begin.time_since_epoch().count() <= static_cast<long long>(instant));
    QVERIFY(static_cast<long long>(instant) < info.end.time_since_epoch().count());
}

void TestPosixTimeZone::localTimes()
{
    using namespace date;
    using std::chrono::hours;
    using std::chrono::minutes;
    const auto zone = PosixTimeZone::parse("EST5EDT,M3.2.0,M11.1.0");
    QVERIFY(zone);
    const auto at
        = [&](local_days day, hours h, minutes m = minutes{0}) { return zone->info(local_seconds{day} + h + m); };

    const auto plain = at(local_days{2026_y / July / 1}, hours{12});
    QCOMPARE(plain.result, local_info::unique);
    QCOMPARE(plain.first.offset.count(), -4 * 3600);

    // Clocks jump from 02:00 to 03:00, so 02:30 never occurs. The first period is the one before
    // the jump and the second the one after it, and the first ends at the jump itself.
    const auto gap = at(local_days{2026_y / March / 8}, hours{2}, minutes{30});
    QCOMPARE(gap.result, local_info::nonexistent);
    QCOMPARE(gap.first.offset.count(), -5 * 3600);
    QCOMPARE(gap.second.offset.count(), -4 * 3600);
    QCOMPARE(exactly(static_cast<double>(gap.first.end.time_since_epoch().count())), exactly(utc(2026, 3, 8, 7)));

    // 01:30 occurs twice on 1 November, at 05:30 UTC in daylight time and at 06:30 UTC in standard
    // time; the earlier one has to come first.
    const auto repeated = at(local_days{2026_y / November / 1}, hours{1}, minutes{30});
    QCOMPARE(repeated.result, local_info::ambiguous);
    QCOMPARE(repeated.first.offset.count(), -4 * 3600);
    QCOMPARE(repeated.second.offset.count(), -5 * 3600);
}

void TestPosixTimeZone::daysMatchTheDatabase_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<int>("fromYear");
    // Each starting year has to be one from which the database zone already follows the rule, or
    // older changes would be compared with dates the rule does not describe.
    QTest::newRow("New York") << "EST5EDT,M3.2.0,M11.1.0"
                              << "America/New_York" << 2008;
    QTest::newRow("Paris") << "CET-1CEST,M3.5.0,M10.5.0/3"
                           << "Europe/Paris" << 1997;
    QTest::newRow("Sydney") << "AEST-10AEDT,M10.1.0,M4.1.0/3"
                            << "Australia/Sydney" << 2009;
    // 24:00 on Saturday is the midnight into Sunday. In September the clock jumps there from 00:00
    // to 01:00, so that day has no midnight and starts at 01:00.
    QTest::newRow("Santiago") << "<-04>4<-03>,M9.1.6/24,M4.1.6/24"
                              << "America/Santiago" << 2023;
    // Both changes come at the same UTC time of day: 2:45 less 12:45 and 3:45 less 13:45 each give
    // 14:00 UTC on the day before.
    QTest::newRow("Chatham") << "<+1245>-12:45<+1345>,M9.5.0/2:45,M4.1.0/3:45"
                             << "Pacific/Chatham" << 2008;
}

void TestPosixTimeZone::daysMatchTheDatabase()
{
    QFETCH(QString, rule);
    QFETCH(QString, zone);
    QFETCH(int, fromYear);
    const ZoneCalendar posix(*TimeZone::fromRule(rule.toStdString()));
    const auto databaseZone = *TimeZone::named(zone.toStdString());
    const ZoneCalendar database(databaseZone);
    // Around every transition up to where the system's compiled data lists them one by one: the
    // seconds either side and the days before and after, where a wrong rule date or rule time
    // would show. (Beyond, the zone file's footer is this very rule.)
    auto info = databaseZone.info(date::sys_seconds{std::chrono::seconds{static_cast<long long>(utc(fromYear, 1, 1))}});
    int transitions = 0;
    while (info.end < date::sys_days{date::year{2037} / 12 / 1}) {
        const auto at = static_cast<double>(info.end.time_since_epoch().count());
        // The offsets are in seconds. The 0.5 checks that an instant between whole seconds falls
        // on the right side of the change.
        for (const double delta : {-86'400.0 * 1.5, -3'601.0, -1.0, 0.0, 0.5, 3'600.0, 86'400.0 * 1.5}) {
            const double instant = at + delta;
            // The two fallbacks differ on purpose: if both calendars returned nothing, -1 against
            // -2 still fails, where equal fallbacks would pass unnoticed.
            QCOMPARE(
                exactly(posix.startOfDay(instant).value_or(-1)), exactly(database.startOfDay(instant).value_or(-2)));
            QCOMPARE(exactly(posix.startOfNextDay(instant).value_or(-1)),
                exactly(database.startOfNextDay(instant).value_or(-2)));
        }
        // A period's end is the first second of the next one, so looking it up moves on by exactly
        // one transition.
        info = databaseZone.info(info.end);
        ++transitions;
    }
    // Guards against a loop that hardly ran and so compared nothing. The shortest row, Santiago
    // from 2023 through 2037, has two changes a year, 30 in all.
    QVERIFY(transitions > 20);
}

QTEST_APPLESS_MAIN(TestPosixTimeZone)
#include "tst_posixtimezone.moc"
