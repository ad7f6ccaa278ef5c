// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// Daily windows, weeks, months and years in real zones of the tz database: days of 23 and 25
// hours, wall times skipped and repeated, days off, leap years, and the years after 2037 that the
// zone files leave to their rules.

#include "core/DaySnapshot.h"
#include "core/Span.h"
#include "core/SpanSnapshot.h"
#include "core/UpdateSchedule.h"
#include "platform/zone/ZoneCalendar.h"
#include "support/Exactly.h"
#include "support/SpanText.h"
#include "support/Utc.h"

#include <QTest>

#include <cmath>

using solvane::core::Span;
using solvane::core::SpanSnapshot;
using solvane::platform::ZoneCalendar;
using solvane::test::calendarOf;
using solvane::test::exactly;
using solvane::test::spanOf;
using solvane::test::utc;

namespace {

} // namespace

// Checks what SpanSnapshot reports for an instant, a zone calendar and a span: the state, the
// bounds, when the state ends, the percentage and the minutes left. Table rows give expected
// values worked out by hand, and a sweep through two whole years checks rules that hold whatever
// the span. Spans are written as text and turned into values by the support helpers, so the rows
// read like settings. Further tests feed a snapshot to nextUpdate to check the wait before the
// next refresh, try the text parsers on good and bad input, and build snapshots at instants no
// calendar can place.
class TestSpanSnapshot : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its rows by name: bounds_data() fills the table and bounds() then
    // runs once for each row. Rename both together, or QFETCH finds no data.
    void bounds_data();
    void bounds();
    void dayFromItsStart_data();
    void dayFromItsStart();
    void invariantsAcrossAYear_data();
    void invariantsAcrossAYear();
    void cadence_data();
    void cadence();
    void parsing_data();
    void parsing();
    // Has no _data slot, since it loops over its spans and instants itself.
    void unplaceable();
};

// Expected instants are in UTC while the spans are in local time, so each row pins the offset in
// force at both ends. In the "before" and "off" rows start and end are those of the coming window;
// in the "after" rows they stay those of the window just finished.
void TestSpanSnapshot::bounds_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("span");
    QTest::addColumn<double>("instant");
    QTest::addColumn<QString>("state");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    // When the state itself changes, which need not be when the countdown ends. During a span it
    // is the end, before a window the start, and for "after" and "off" the local midnight at which
    // another state takes over.
    QTest::addColumn<double>("stateEnds");
    QTest::addColumn<qint64>("percentage");
    // Counts to the end during a span and to the next window's start in the other states. On
    // Friday evening the state ends at midnight, yet the minutes run on to Monday 09:00.
    QTest::addColumn<qint64>("minutes");

    // 2026-03-29, Paris: 02:00 CET becomes 03:00 CEST; 23 hours.
    QTest::newRow("Paris, 23-hour day, 00:00-12:00 is 11 hours")
        << "Europe/Paris"
        << "00:00-12:00" << utc(2026, 3, 29, 9) << "during" << utc(2026, 3, 28, 23) << utc(2026, 3, 29, 10)
        << utc(2026, 3, 29, 10) << qint64(90) << qint64(60);
    // The start becomes 03:00 CEST, 01:00 UTC, so the window lasts 7 hours. At 02:00 UTC one of
    // them is gone: 1/7 floors to 14 percent, with 360 minutes left.
    QTest::newRow("Paris, start in the skipped hour: from where the clocks land")
        << "Europe/Paris"
        << "02:30-10:00" << utc(2026, 3, 29, 2) << "during" << utc(2026, 3, 29, 1) << utc(2026, 3, 29, 8)
        << utc(2026, 3, 29, 8) << qint64(14) << qint64(360);
    // One minute before the jump the start is already the landing point, 01:00 UTC, and not a
    // 02:30 CET that would lie half an hour later.
    QTest::newRow("Paris, skipped hour, before the window")
        << "Europe/Paris"
        << "02:30-10:00" << utc(2026, 3, 29, 0, 59) << "before" << utc(2026, 3, 29, 1) << utc(2026, 3, 29, 8)
        << utc(2026, 3, 29, 1) << qint64(0) << qint64(1);
    // A window the clocks jump over is none that day: off, as on a day it does not run.
    QTest::newRow("Paris, a window wholly in the skipped hour is none: off until the next")
        << "Europe/Paris"
        << "02:10-02:50" << utc(2026, 3, 29, 1) << "off" << utc(2026, 3, 30, 0, 10) << utc(2026, 3, 30, 0, 50)
        << utc(2026, 3, 29, 22) << qint64(0) << qint64(1390);
    // 2026-03-08, New York: 02:00 EST becomes 03:00 EDT.
    QTest::newRow("New York, before a Sunday window the clocks jump over: off until next Sunday's")
        << "America/New_York"
        << "02:10-02:50 Sun" << utc(2026, 3, 8, 6, 30) << "off" << utc(2026, 3, 15, 6, 10) << utc(2026, 3, 15, 6, 50)
        << utc(2026, 3, 15, 4) << qint64(0) << qint64(10060);
    // At 03:00 EDT the clocks have just passed the window. The wait to 06:10 UTC the next Sunday
    // is seven days less 50 minutes, 10080 - 50 = 10030.
    QTest::newRow("New York, after a Sunday window the clocks jumped over: off, never during")
        << "America/New_York"
        << "02:10-02:50 Sun" << utc(2026, 3, 8, 7) << "off" << utc(2026, 3, 15, 6, 10) << utc(2026, 3, 15, 6, 50)
        << utc(2026, 3, 15, 4) << qint64(0) << qint64(10030);
    // Pacific/Apia went from 2011-12-29 23:59:59 (−10) to 2011-12-31 00:00 (+14): Friday the 30th
    // never was, and the next Friday's window is a week later.
    QTest::newRow("Apia, a window on the skipped Friday is none")
        << "Pacific/Apia"
        << "09:00-17:00 Fri" << utc(2011, 12, 29, 22) << "off" << utc(2012, 1, 5, 19) << utc(2012, 1, 6, 3)
        << utc(2012, 1, 5, 10) << qint64(0) << qint64(9900);
    // Thursday still ends at local midnight, 10:00 UTC, but the day that follows is Saturday at
    // +14. Its 09:00 is 19:00 UTC on the 30th, 15 hours or 900 minutes from 04:00 UTC.
    QTest::newRow("Apia, after Thursday's window: the next is Saturday's")
        << "Pacific/Apia"
        << "09:00-17:00 Thu,Fri,Sat" << utc(2011, 12, 30, 4) << "after" << utc(2011, 12, 29, 19) << utc(2011, 12, 30, 3)
        << utc(2011, 12, 30, 10) << qint64(100) << qint64(900);
    // 2026-10-25, Paris: 03:00 CEST becomes 02:00 CET; 25 hours.
    QTest::newRow("Paris, wrapping window on the night DST ends is 9 hours")
        << "Europe/Paris"
        << "22:00-06:00" << utc(2026, 10, 25, 0, 30) << "during" << utc(2026, 10, 24, 20) << utc(2026, 10, 25, 5)
        << utc(2026, 10, 25, 5) << qint64(50) << qint64(270);
    // The first 02:30 is still CEST, 00:30 UTC, which makes the window 390 minutes long. At 00:15
    // UTC 375 have passed, and 375/390 floors to 96 percent.
    QTest::newRow("Paris, end in the repeated hour: the first 02:30")
        << "Europe/Paris"
        << "20:00-02:30" << utc(2026, 10, 25, 0, 15) << "during" << utc(2026, 10, 24, 18) << utc(2026, 10, 25, 0, 30)
        << utc(2026, 10, 25, 0, 30) << qint64(96) << qint64(15);
    // The wall clock reads 02:15 again, but the window ended 45 minutes ago, so comparing wall
    // times alone would wrongly give "during". It belonged to the evening of the 24th, so the 25th
    // reports "before" its own 20:00, 17 hours 45 minutes away.
    QTest::newRow("Paris, the second 02:15 is after that window")
        << "Europe/Paris"
        << "20:00-02:30" << utc(2026, 10, 25, 1, 15) << "before" << utc(2026, 10, 25, 19) << utc(2026, 10, 26, 1, 30)
        << utc(2026, 10, 25, 19) << qint64(0) << qint64(1065);
    // 2026-11-01, New York: 02:00 EDT becomes 01:00 EST; 25 hours.
    QTest::newRow("New York, 25-hour day, 00:00-12:00 is 13 hours")
        << "America/New_York"
        << "00:00-12:00" << utc(2026, 11, 1, 12) << "during" << utc(2026, 11, 1, 4) << utc(2026, 11, 1, 17)
        << utc(2026, 11, 1, 17) << qint64(61) << qint64(300);
    // The end is the first 01:30, in EDT, so the window keeps its plain 3.5 hours. Three of them
    // have passed at 05:00 UTC: 3/3.5 floors to 85 percent.
    QTest::newRow("New York, wrapping window ends at the first 01:30")
        << "America/New_York"
        << "22:00-01:30" << utc(2026, 11, 1, 5) << "during" << utc(2026, 11, 1, 2) << utc(2026, 11, 1, 5, 30)
        << utc(2026, 11, 1, 5, 30) << qint64(85) << qint64(30);
    // 2026-03-08, New York: 02:00 EST becomes 03:00 EDT; 23 hours.
    QTest::newRow("New York, 23-hour day, 00:00-24:00 is 23 hours")
        << "America/New_York"
        << "00:00-24:00" << utc(2026, 3, 8, 16) << "during" << utc(2026, 3, 8, 5) << utc(2026, 3, 9, 4)
        << utc(2026, 3, 9, 4) << qint64(47) << qint64(720);

    // 2026-12-18 is a Friday.
    QTest::newRow("Mon-Fri, Friday morning: before")
        << "UTC"
        << "09:00-17:30 Mon-Fri" << utc(2026, 12, 18, 8) << "before" << utc(2026, 12, 18, 9)
        << utc(2026, 12, 18, 17, 30) << utc(2026, 12, 18, 9) << qint64(0) << qint64(60);
    // 180 of 510 minutes is 35.3 percent, floored to 35.
    QTest::newRow("Mon-Fri, Friday noon: during")
        << "UTC"
        << "09:00-17:30 Mon-Fri" << utc(2026, 12, 18, 12) << "during" << utc(2026, 12, 18, 9)
        << utc(2026, 12, 18, 17, 30) << utc(2026, 12, 18, 17, 30) << qint64(35) << qint64(330);
    // The state ends at Saturday's midnight, when "after" gives way to "off", while the wait is
    // the 63 hours to Monday 09:00, 3780 minutes.
    QTest::newRow("Mon-Fri, Friday evening: after until Saturday, the wait until Monday")
        << "UTC"
        << "09:00-17:30 Mon-Fri" << utc(2026, 12, 18, 18) << "after" << utc(2026, 12, 18, 9)
        << utc(2026, 12, 18, 17, 30) << utc(2026, 12, 19) << qint64(100) << qint64(3780);
    // A window holds its start but not its end, so 17:30 sharp is already "after" at 100 percent.
    QTest::newRow("Mon-Fri, at the end exactly: after")
        << "UTC"
        << "09:00-17:30 Mon-Fri" << utc(2026, 12, 18, 17, 30) << "after" << utc(2026, 12, 18, 9)
        << utc(2026, 12, 18, 17, 30) << utc(2026, 12, 19) << qint64(100) << qint64(3810);
    // Friday has a window of its own, so at midnight "after" turns into "before" and not "off".
    // The wait is the 15 hours to 09:00.
    QTest::newRow("Mon-Fri, Thursday evening: after until Friday, before its window")
        << "UTC"
        << "09:00-17:30 Mon-Fri" << utc(2026, 12, 17, 18) << "after" << utc(2026, 12, 17, 9)
        << utc(2026, 12, 17, 17, 30) << utc(2026, 12, 18) << qint64(100) << qint64(900);
    // The state ends at Monday 00:00, where "before" begins, 9 hours ahead of the window the 2700
    // minutes count to.
    QTest::newRow("Mon-Fri, Saturday: off until Monday begins, the wait until its window")
        << "UTC"
        << "09:00-17:30 Mon-Fri" << utc(2026, 12, 19, 12) << "off" << utc(2026, 12, 21, 9) << utc(2026, 12, 21, 17, 30)
        << utc(2026, 12, 21) << qint64(0) << qint64(2700);
    // The weekday set applies to the day a window starts, so Friday's runs on to Saturday 06:00
    // although Saturday is not in the set. At 03:00 five of eight hours have passed, 62.5 percent
    // floored to 62.
    QTest::newRow("Mon-Fri, Friday's night window runs into Saturday")
        << "UTC"
        << "22:00-06:00 Mon-Fri" << utc(2026, 12, 19, 3) << "during" << utc(2026, 12, 18, 22) << utc(2026, 12, 19, 6)
        << utc(2026, 12, 19, 6) << qint64(62) << qint64(180);
    // Once Friday's window has ended, Saturday counts as a day without one: the state is "off"
    // with the bounds of Monday's window, not "after" with those of Friday's.
    QTest::newRow("Mon-Fri, Saturday after Friday's night window: off")
        << "UTC"
        << "22:00-06:00 Mon-Fri" << utc(2026, 12, 19, 7) << "off" << utc(2026, 12, 21, 22) << utc(2026, 12, 22, 6)
        << utc(2026, 12, 21) << qint64(0) << qint64(3780);
    // The night window that ended at 06:00 started the day before, so at noon the day is still
    // waiting for its own at 22:00, 600 minutes away.
    QTest::newRow("night window, midday: before tonight's")
        << "UTC"
        << "22:00-06:00" << utc(2026, 12, 18, 12) << "before" << utc(2026, 12, 18, 22) << utc(2026, 12, 19, 6)
        << utc(2026, 12, 18, 22) << qint64(0) << qint64(600);

    // Friday noon is 4.5 days into a week begun on Monday the 14th: 4.5/7 floors to 64 percent,
    // and 2.5 days are 3600 minutes.
    QTest::newRow("week from Monday") << "UTC"
                                      << "week Mon" << utc(2026, 12, 18, 12) << "during" << utc(2026, 12, 14)
                                      << utc(2026, 12, 21) << utc(2026, 12, 21) << qint64(64) << qint64(3600);
    // The same instant as in the row above; the earlier first day puts it 5.5 days in, at 78
    // percent.
    QTest::newRow("week from Sunday") << "UTC"
                                      << "week Sun" << utc(2026, 12, 18, 12) << "during" << utc(2026, 12, 13)
                                      << utc(2026, 12, 20) << utc(2026, 12, 20) << qint64(78) << qint64(2160);
    // The first instant belongs to the new week: 0 percent and the full 7 * 1440 = 10080 minutes,
    // not the last moment of the old one.
    QTest::newRow("week from Monday, on Monday at midnight")
        << "UTC"
        << "week Mon" << utc(2026, 12, 14) << "during" << utc(2026, 12, 14) << utc(2026, 12, 21) << utc(2026, 12, 21)
        << qint64(0) << qint64(10080);
    // The week lasts 167 hours. At 16:00 UTC 11 have passed, 6 percent, and 156 hours or 9360
    // minutes remain.
    QTest::newRow("week from Sunday holding the 23-hour day, New York")
        << "America/New_York"
        << "week Sun" << utc(2026, 3, 8, 16) << "during" << utc(2026, 3, 8, 5) << utc(2026, 3, 15, 4)
        << utc(2026, 3, 15, 4) << qint64(6) << qint64(9360);
    // Noon on the 29th is 28.5 of 29 days, 98 percent; with a 28-day February the instant would
    // fall in March.
    QTest::newRow("February of a leap year: 29 days")
        << "UTC"
        << "month" << utc(2028, 2, 29, 12) << "during" << utc(2028, 2, 1) << utc(2028, 3, 1) << utc(2028, 3, 1)
        << qint64(98) << qint64(720);
    // Midnight on the 14th is 13 whole days in: 13/28 floors to 46 percent, with 15 days or 21600
    // minutes left.
    QTest::newRow("February of a common year: 28 days")
        << "UTC"
        << "month" << utc(2027, 2, 14) << "during" << utc(2027, 2, 1) << utc(2027, 3, 1) << utc(2027, 3, 1)
        << qint64(46) << qint64(21600);
    // The month starts at +2 and ends at +1, 745 hours in all. At noon UTC on the 31st 11 of them
    // remain, 660 minutes.
    QTest::newRow("October in Paris: a month of 31 days and an hour")
        << "Europe/Paris"
        << "month" << utc(2026, 10, 31, 12) << "during" << utc(2026, 9, 30, 22) << utc(2026, 10, 31, 23)
        << utc(2026, 10, 31, 23) << qint64(98) << qint64(660);
    // The hour lost in March comes back in October, so the year is 8760 hours. This instant is
    // 4379 hours in, just short of half, and shows that 49.99 percent floors to 49.
    QTest::newRow("year in Paris, both DST changes inside")
        << "Europe/Paris"
        << "year" << utc(2026, 7, 2, 10) << "during" << utc(2025, 12, 31, 23) << utc(2026, 12, 31, 23)
        << utc(2026, 12, 31, 23) << qint64(49) << qint64(262860);
    // The 17 hours left of 8784 put the year above 99.8 percent, which still floors to 99.
    QTest::newRow("leap year 2028 in New York")
        << "America/New_York"
        << "year" << utc(2028, 12, 31, 12) << "during" << utc(2028, 1, 1, 5) << utc(2029, 1, 1, 5) << utc(2029, 1, 1, 5)
        << qint64(99) << qint64(1020);

    // After 2037 the zone files leave the rest to their rules.
    QTest::newRow("New York 2038-03-14, start in the skipped hour")
        << "America/New_York"
        << "02:30-04:00" << utc(2038, 3, 14, 7, 30) << "during" << utc(2038, 3, 14, 7) << utc(2038, 3, 14, 8)
        << utc(2038, 3, 14, 8) << qint64(50) << qint64(30);
    // The counterpart of the 2026 row, with the same 9 hours and the same half, but its change of
    // clocks comes from the zone's rule and not from a listed transition.
    QTest::newRow("Paris 2040-10-28, wrapping window on the night DST ends")
        << "Europe/Paris"
        << "22:00-06:00" << utc(2040, 10, 28, 0, 30) << "during" << utc(2040, 10, 27, 20) << utc(2040, 10, 28, 5)
        << utc(2040, 10, 28, 5) << qint64(50) << qint64(270);
    // Twelve of 745 hours have passed, 1.6 percent floored to 1; the other 733 hours are 43980
    // minutes.
    QTest::newRow("Paris, October 2040: 31 days and an hour")
        << "Europe/Paris"
        << "month" << utc(2040, 10, 1, 10) << "during" << utc(2040, 9, 30, 22) << utc(2040, 10, 31, 23)
        << utc(2040, 10, 31, 23) << qint64(1) << qint64(43980);
    // The end is the first instant after year 9999, given as plain seconds since 1970. It must
    // still be reported as the bound of a year whose own instants can be placed.
    QTest::newRow("year 9999, the last placed")
        << "UTC"
        << "year" << utc(9999, 7, 2, 12) << "during" << utc(9999, 1, 1) << 253'402'300'800.0 << 253'402'300'800.0
        << qint64(50) << qint64(262800);
}

// The columns carry the same names and types as those of bounds_data(), because dayFromItsStart()
// runs bounds() on these rows and QFETCH looks columns up by name.
void TestSpanSnapshot::dayFromItsStart_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("span");
    QTest::addColumn<double>("instant");
    QTest::addColumn<QString>("state");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<double>("stateEnds");
    QTest::addColumn<qint64>("percentage");
    QTest::addColumn<qint64>("minutes");

    // Such days follow one another without a gap, so the state is "during" in every row and ends
    // where the day does; the end is therefore passed once and used for both columns.
    const auto row = [](const char* name, const char* zone, const char* span, double instant, double start, double end,
                         qint64 percentage, qint64 minutes) {
        QTest::newRow(name) << zone << span << instant << "during" << start << end << end << percentage << minutes;
    };
    // 2026-03-08, New York: 02:00 EST becomes 03:00 EDT at 07:00 UTC; 02:30 never shows.
    row("New York, start in the skipped hour: the day before ends where the clocks land", "America/New_York",
        "day 02:30", utc(2026, 3, 8, 6, 59, 59), utc(2026, 3, 7, 7, 30), utc(2026, 3, 8, 7), 99, 1);
    // The late start shortens only this day: the next 02:30 exists, at 06:30 UTC, which leaves
    // 23.5 hours or 1410 minutes.
    row("New York, start in the skipped hour: from where the clocks land, 23.5 hours", "America/New_York", "day 02:30",
        utc(2026, 3, 8, 7), utc(2026, 3, 8, 7), utc(2026, 3, 9, 6, 30), 0, 1410);
    // Nine of 23.5 hours have passed, 38 percent, with 14.5 hours or 870 minutes to go.
    row("New York, start in the skipped hour, at noon", "America/New_York", "day 02:30", utc(2026, 3, 8, 16),
        utc(2026, 3, 8, 7), utc(2026, 3, 9, 6, 30), 38, 870);
    // 2026-11-01, New York: 02:00 EDT becomes 01:00 EST at 06:00 UTC; 01:30 shows twice.
    row("New York, just before a repeated start: the day before", "America/New_York", "day 01:30",
        utc(2026, 11, 1, 5, 29, 59), utc(2026, 10, 31, 5, 30), utc(2026, 11, 1, 5, 30), 99, 1);
    // From the first 01:30, at 05:30 UTC, to the next day's in EST, at 06:30 UTC, is 25 hours or
    // 1500 minutes.
    row("New York, a repeated start: the first 01:30, a 25-hour day", "America/New_York", "day 01:30",
        utc(2026, 11, 1, 5, 30), utc(2026, 11, 1, 5, 30), utc(2026, 11, 2, 6, 30), 0, 1500);
    // The second 01:30 must not start another day: it is hour 1 of 25, 4 percent.
    row("New York, the second 01:30 is an hour into the day", "America/New_York", "day 01:30", utc(2026, 11, 1, 6, 30),
        utc(2026, 11, 1, 5, 30), utc(2026, 11, 2, 6, 30), 4, 1440);
    // Lord Howe Island moves its clocks by 30 minutes: 2026-10-04 02:00 (+10:30) becomes 02:30
    // (+11) at 15:30 UTC the day before; 2026-04-05 02:00 (+11) becomes 01:30 (+10:30) at 15:00 UTC.
    row("Lord Howe, just before a skipped start: the day before, 23h 45m", "Australia/Lord_Howe", "day 02:15",
        utc(2026, 10, 3, 15, 29), utc(2026, 10, 2, 15, 45), utc(2026, 10, 3, 15, 30), 99, 1);
    // The clocks land on 02:30, a quarter of an hour past the wanted 02:15, so the day runs 23
    // hours 45 minutes, 1425 minutes, to the next 02:15.
    row("Lord Howe, a skipped start: from where the clocks land", "Australia/Lord_Howe", "day 02:15",
        utc(2026, 10, 3, 15, 30), utc(2026, 10, 3, 15, 30), utc(2026, 10, 4, 15, 15), 0, 1425);
    // Only 01:30 to 02:00 repeats, so 02:15 comes once, at 15:45 UTC, and the extra half hour
    // falls to the day before it.
    row("Lord Howe, the day that holds the half hour repeated: 24h 30m", "Australia/Lord_Howe", "day 02:15",
        utc(2026, 4, 4, 15, 44), utc(2026, 4, 3, 15, 15), utc(2026, 4, 4, 15, 45), 99, 1);
    // The start shows twice, at 14:45 and 15:15 UTC. The first one ends the old day, and a minute
    // before it the old day still holds.
    row("Lord Howe, just before a repeated start: the day before", "Australia/Lord_Howe", "day 01:45",
        utc(2026, 4, 4, 14, 44), utc(2026, 4, 3, 14, 45), utc(2026, 4, 4, 14, 45), 99, 1);
    // The wall clock is back before 01:45, yet the day that began 15 minutes earlier goes on: 15
    // of 1470 minutes is 1 percent.
    row("Lord Howe, the second 01:30 is in the day of the first 01:45", "Australia/Lord_Howe", "day 01:45",
        utc(2026, 4, 4, 15), utc(2026, 4, 4, 14, 45), utc(2026, 4, 5, 15, 15), 1, 1455);
    // 2026-03-29, Berlin: 02:00 CET becomes 03:00 CEST at 01:00 UTC; 2026-10-25, 03:00 CEST becomes
    // 02:00 CET at 01:00 UTC. A day from 04:00 holds the change that night.
    row("Berlin, 23-hour day from 04:00", "Europe/Berlin", "day 04:00", utc(2026, 3, 28, 12), utc(2026, 3, 28, 3),
        utc(2026, 3, 29, 2), 39, 840);
    // One second left counts as a whole minute: the minutes round up while the percentage rounds
    // down.
    row("Berlin, a second before 04:00: still the day before", "Europe/Berlin", "day 04:00",
        utc(2026, 3, 29, 1, 59, 59), utc(2026, 3, 28, 3), utc(2026, 3, 29, 2), 99, 1);
    // The jump at 01:00 UTC fell in the day before, so this one has its full 24 hours, both ends
    // in CEST.
    row("Berlin, at 04:00: the next day begins", "Europe/Berlin", "day 04:00", utc(2026, 3, 29, 2), utc(2026, 3, 29, 2),
        utc(2026, 3, 30, 2), 0, 1440);
    // The day starts at 04:00 CEST and ends at 04:00 CET. At 02:30 UTC 24.5 of 25 hours have
    // passed, 98 percent.
    row("Berlin, 25-hour day from 04:00", "Europe/Berlin", "day 04:00", utc(2026, 10, 25, 2, 30), utc(2026, 10, 24, 2),
        utc(2026, 10, 25, 3), 98, 30);
    // The date is the 18th, but the day began at 04:00 on the 17th: 22 of 24 hours are gone, 91
    // percent.
    row("Berlin, 02:00 belongs to yesterday's day", "Europe/Berlin", "day 04:00", utc(2026, 12, 18, 1),
        utc(2026, 12, 17, 3), utc(2026, 12, 18, 3), 91, 120);
    // Apia skipped 2011-12-30 whole: the day of the 29th runs to 04:00 on the 31st, 24 hours.
    row("Apia, the skipped date starts no day", "Pacific/Apia", "day 04:00", utc(2011, 12, 30, 12),
        utc(2011, 12, 29, 14), utc(2011, 12, 30, 14), 91, 120);
    // The same instant that ends the day in the row above starts this one, so the two meet with
    // neither gap nor overlap.
    row("Apia, the 31st's day from its 04:00", "Pacific/Apia", "day 04:00", utc(2011, 12, 30, 14),
        utc(2011, 12, 30, 14), utc(2011, 12, 31, 14), 0, 1440);
    // From midnight, the calendar day, 23 hours where it is.
    row("New York, from 00:00: the calendar day", "America/New_York", "day 00:00", utc(2026, 3, 8, 16),
        utc(2026, 3, 8, 5), utc(2026, 3, 9, 4), 47, 720);
    // After 2037 the zone files leave the rest to their rules.
    row("Berlin 2040-03-25, 23-hour day from 04:00", "Europe/Berlin", "day 04:00", utc(2040, 3, 24, 12),
        utc(2040, 3, 24, 3), utc(2040, 3, 25, 2), 39, 840);
}

// Runs the checks of bounds() on the current row first, then adds those that only a day with a
// chosen start has to meet.
void TestSpanSnapshot::dayFromItsStart()
{
    bounds();
    QFETCH(QString, zone);
    QFETCH(QString, span);
    QFETCH(double, instant);
    // Its percentage floors, never 100, like the calendar day's; from midnight it is that day.
    const ZoneCalendar calendar = calendarOf(zone);
    const SpanSnapshot snapshot(instant, calendar, spanOf(span));
    QVERIFY(snapshot.percentage() <= 99);
    // Only a start at minute 0 makes the span the calendar day, so just those rows are held
    // against DaySnapshot, a second computation of the same bounds.
    if (spanOf(span).dayStartMinute == 0) {
        const solvane::core::DaySnapshot day(instant, calendar);
        QCOMPARE(exactly(snapshot.start()), exactly(day.start()));
        QCOMPARE(exactly(snapshot.end()), exactly(day.end()));
    }
}

// Also called by dayFromItsStart(), so a column fetched here has to exist in both tables.
void TestSpanSnapshot::bounds()
{
    QFETCH(QString, zone);
    QFETCH(QString, span);
    QFETCH(double, instant);
    QFETCH(QString, state);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(double, stateEnds);
    QFETCH(qint64, percentage);
    QFETCH(qint64, minutes);

    const ZoneCalendar calendar = calendarOf(zone);
    const SpanSnapshot snapshot(instant, calendar, spanOf(span));
    QCOMPARE(QString::fromUtf8(solvane::core::stateName(snapshot.state())), state);
    // Compares the text that exactly() gives, since QCOMPARE on two doubles is fuzzy and would let
    // a tiny difference pass.
    QCOMPARE(exactly(snapshot.start()), exactly(start));
    QCOMPARE(exactly(snapshot.end()), exactly(end));
    QCOMPARE(exactly(snapshot.stateEnds()), exactly(stateEnds));
    QCOMPARE(snapshot.percentage(), percentage);
    QCOMPARE(snapshot.remainingMinutes(), minutes);
}

// Crosses 4 zones with 10 spans, 40 rows. The spans include starts and ends at hours the clocks
// skip or repeat, a night window on some weekdays, and days that begin just before midnight.
void TestSpanSnapshot::invariantsAcrossAYear_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("span");
    for (const char* zone : {"Europe/Paris", "America/New_York", "Australia/Lord_Howe", "America/Sao_Paulo"}) {
        for (const char* span : {"00:00-12:00", "02:30-03:30", "22:00-06:00 Mon-Fri", "01:00-01:30 Sat,Sun", "week",
                 "month", "year", "day 04:00", "day 02:15", "day 23:45"}) {
            QTest::addRow("%s, %s", zone, span) << zone << span;
        }
    }
}

void TestSpanSnapshot::invariantsAcrossAYear()
{
    QFETCH(QString, zone);
    QFETCH(QString, span);
    const ZoneCalendar calendar = calendarOf(zone);
    const Span chosen = spanOf(span);
    // Every hour and 7 seconds through 2026 and a leap year after 2037, changes of the clocks
    // included: the invariants hold, and the state changes no earlier than announced.
    for (const int year : {2026, 2044}) {
        // Starts empty in each year, so the first sample of 2044 is not compared with the last of
        // 2026.
        std::optional<SpanSnapshot> previous;
        // The 7 seconds move each sample within the hour, so the sweep does not keep hitting the
        // same minute and second: after 514 steps it is 3598 seconds further on. That gives 8743
        // samples in 2026.
        for (double t = utc(year, 1, 1); t < utc(year + 1, 1, 1); t += 3607.0) {
            const SpanSnapshot snapshot(t, calendar, chosen);
            // Both comparisons are false for NaN, so this catches a division by an empty span too.
            QVERIFY(snapshot.fraction() >= 0.0 && snapshot.fraction() <= 1.0);
            QVERIFY(snapshot.remainingMinutes() >= 0);
            QVERIFY(snapshot.stateEnds() >= t);
            QVERIFY(snapshot.start() <= snapshot.end());
            if (snapshot.state() == SpanSnapshot::State::during) {
                // The start is inside and the end is not, so where one span follows another an
                // instant belongs to just one of them.
                QVERIFY2(snapshot.start() <= t && t < snapshot.end(), qPrintable(exactly(t)));
                QVERIFY(snapshot.percentage() <= 99);
            } else {
                // "before" and "off" both stand at 0; only a finished window shows 100.
                QCOMPARE(snapshot.percentage(), snapshot.state() == SpanSnapshot::State::after ? 100 : 0);
            }
            // A change of state comes no earlier than the previous snapshot announced it.
            if (previous && previous->state() != snapshot.state()) {
                // Works in one direction only: stateEnds may pass without a change of state, as
                // when one week follows another and both are "during".
                QVERIFY2(previous->stateEnds() <= t, qPrintable(exactly(t)));
            }
            previous = snapshot;
        }
    }
}

// Each interval is the wait to the nearest change plus 0.02 seconds, so that the update falls just
// after the change and not just before it.
void TestSpanSnapshot::cadence_data()
{
    QTest::addColumn<QString>("span");
    QTest::addColumn<double>("now");
    QTest::addColumn<double>("interval");

    // 09:00-17:30 is 510 minutes: a percent every 306 s.
    QTest::newRow("during: the next minute first") << "09:00-17:30" << utc(2026, 12, 18, 9, 0, 30) << 30.02;
    // 305 seconds in, the next percent is 1 second away and the next minute 55, so the percent
    // decides.
    QTest::newRow("during: the next percent first") << "09:00-17:30" << utc(2026, 12, 18, 9, 5, 5) << 1.02; // 306 s in
    QTest::newRow("during, the last percent: the end") << "09:00-17:30" << utc(2026, 12, 18, 17, 29, 59.5) << 0.52;
    QTest::newRow("before: the start") << "09:00-17:30" << utc(2026, 12, 18, 8, 59, 59.5) << 0.52;
    QTest::newRow("after: the next minute") << "09:00-17:30" << utc(2026, 12, 18, 20, 0, 15) << 45.02;
    // A percent of this year is 3.65 days, so the minute, 50 seconds away, comes first.
    QTest::newRow("year: the minute, not the percent") << "year" << utc(2026, 6, 1, 0, 0, 10) << 50.02;
    // 3.65 days after New Year is January 4 at 15:36:00, which is also a whole minute, so both
    // changes fall due half a second from now.
    QTest::newRow("year, just before a percent") << "year" << utc(2026, 1, 4, 15, 36, 0) - 0.5 << 0.52;
}

void TestSpanSnapshot::cadence()
{
    QFETCH(QString, span);
    QFETCH(double, now);
    QFETCH(double, interval);
    const ZoneCalendar calendar = calendarOf("UTC");
    const SpanSnapshot snapshot(now, calendar, spanOf(span));
    const auto request = solvane::core::nextUpdate(snapshot, now, /*visible=*/false);
    QCOMPARE(request.interval, interval);
    QCOMPARE(request.tolerance, 0.05);
    // While visible the interval is 1 second in every row, even those whose next change is only
    // half a second away.
    QCOMPARE(solvane::core::nextUpdate(snapshot, now, /*visible=*/true).interval, 1.0);
}

// The kind column picks the parser in parsing(), and the rows say only whether the text is
// accepted, not what value it gives.
void TestSpanSnapshot::parsing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    QTest::newRow("window") << "window"
                            << "09:00-17:30" << true;
    // An end earlier than the start is no error: it means the next day.
    QTest::newRow("window past midnight") << "window"
                                          << "22:00-06:00" << true;
    QTest::newRow("window to the end of the day") << "window"
                                                  << "18:00-24:00" << true;
    // An equal start and end could mean nothing or a whole day, so it is refused.
    QTest::newRow("window of no length") << "window"
                                         << "09:00-09:00" << false;
    QTest::newRow("window of a whole day, to 24:00") << "window"
                                                     << "00:00-24:00" << true;
    // 24:00 and 00:00 differ as an end: the whole day has to be written 00:00-24:00, as in the row
    // above.
    QTest::newRow("window from midnight to midnight") << "window"
                                                      << "00:00-00:00" << false;
    // 24:00 is accepted as an end only; as a start it would be the next day's 00:00.
    QTest::newRow("window starting at 24:00") << "window"
                                              << "24:00-06:00" << false;
    QTest::newRow("window, one-digit hour") << "window"
                                            << "9:00-17:30" << false;
    QTest::newRow("window, 60 minutes") << "window"
                                        << "09:60-17:30" << false;
    QTest::newRow("window, 25 hours") << "window"
                                      << "09:00-25:00" << false;
    QTest::newRow("window, no end") << "window"
                                    << "09:00" << false;
    QTest::newRow("window, spaces") << "window"
                                    << "09:00 - 17:30" << false;
    QTest::newRow("days, range") << "days"
                                 << "Mon-Fri" << true;
    QTest::newRow("days, list, any case") << "days"
                                          << "mon,WED,Fri" << true;
    // A range may run over the end of the week, here from Friday through Sunday to Monday.
    QTest::newRow("days, range past Sunday") << "days"
                                             << "Fri-Mon" << true;
    QTest::newRow("days, empty") << "days"
                                 << "" << false;
    QTest::newRow("days, trailing comma") << "days"
                                          << "Mon," << false;
    QTest::newRow("days, full names") << "days"
                                      << "Monday-Friday" << false;
    QTest::newRow("span, week") << "span"
                                << "week" << true;
    // Kinds of span are matched by case, unlike the names of days above.
    QTest::newRow("span, capitalised") << "span"
                                       << "Week" << false;
    QTest::newRow("span, window is not one") << "span"
                                             << "window" << false;
}

// The parsers return a variant, and holding the value type means the text was accepted.
void TestSpanSnapshot::parsing()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const std::string value = text.toStdString();
    bool parsed = false;
    if (kind == "window") {
        parsed = std::holds_alternative<solvane::core::DailyWindow>(solvane::core::parseWindow(value));
    } else if (kind == "days") {
        parsed = std::holds_alternative<solvane::core::WeekdaySet>(solvane::core::parseWeekdays(value));
    } else {
        // Takes any kind other than "window" and "days", so a mistyped kind in a new row would
        // land here.
        parsed = std::holds_alternative<Span::Kind>(solvane::core::parseSpanKind(value));
    }
    QCOMPARE(parsed, valid);
}

// At an instant the calendar cannot place, a snapshot still has to give usable numbers: an empty
// span, a fraction from 0 to 1 and no minutes left.
void TestSpanSnapshot::unplaceable()
{
    const ZoneCalendar calendar = calendarOf("Europe/Paris");
    for (const char* span : {"09:00-17:30 Mon-Fri", "week", "month", "year"}) {
        // NaN and both infinities, then the nearest misses: kPlaceableEnd is itself already
        // outside, and the last value lies one second before the first placeable instant.
        for (const double instant :
            {std::nan(""), -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
                ZoneCalendar::kPlaceableEnd, ZoneCalendar::kFirstPlaceable - 1}) {
            const SpanSnapshot snapshot(instant, calendar, spanOf(span));
            QCOMPARE(snapshot.start(), snapshot.end());
            QVERIFY(snapshot.fraction() >= 0.0 && snapshot.fraction() <= 1.0);
            QCOMPARE(snapshot.remainingMinutes(), 0);
        }
    }
}

// Makes a main() without an application object, as nothing here needs an event loop. The moc file
// is included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(TestSpanSnapshot)
#include "tst_spansnapshot.moc"
